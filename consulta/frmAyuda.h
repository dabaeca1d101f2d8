// The help window: six topic pages, and the start-up page of a first run.
#pragma once

#include <cstdint>
#include <functional>

class QWidget;

// Shows help topic nTema (0 to 5). bSU: the start-up mode of a first run; bDesdeFuera: called
// from another window (the window's own topic list passes false).
void MostrarAyuda(int16_t nTema, bool bSU, bool bDesdeFuera);

// Tests: what loading the main window hidden and showing it do; empty functions restore
// gpCargarPrincipal and gMostrarPrincipal.
void gFijarPrincipalDeAyuda(std::function<QWidget*()> fCargar, std::function<void()> fMostrar);
