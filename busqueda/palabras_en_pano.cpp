#include "busqueda/basBusquedas.h"
