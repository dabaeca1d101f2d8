/*
 * Sets the fixed colours of the result grid: one for the first search term and ten more at places
 * 1 to 10 of glColores.
 */
#include "hebreo/basVariables.h"
#include "resultados/basResultados.h"

void gRellenarColores() {
  glColorTermino = glRGB(255, 255, 0);
  // Place 0 of glColores is never set here.
  glColores[1] = glRGB(0, 255, 0);
  glColores[2] = glRGB(0, 255, 255);
  glColores[3] = glRGB(255, 128, 255);
  glColores[4] = glRGB(255, 158, 0);
  glColores[5] = glRGB(192, 192, 0);
  glColores[6] = glRGB(192, 128, 255);
  glColores[7] = glRGB(0, 192, 0);
  glColores[8] = glRGB(0, 128, 255);
  glColores[9] = glRGB(255, 64, 64);
  glColores[10] = glRGB(0, 192, 192);
}
