// The Christian-to-Jewish date converter window.
#pragma once

// Shows the converter, modeless; when it is already open it comes to the front unchanged.
void gMostrarFechas();
