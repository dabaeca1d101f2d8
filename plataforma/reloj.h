// The clock the searches read for their elapsed time and time left.
#pragma once

#include <cstdint>
#include <functional>

// Whole seconds of the wall clock (the boundaries crossed are what an elapsed time counts).
int64_t glSegundosReloj();
// Tests set a clock of their own; an empty function restores the real one.
void gFijarReloj(std::function<int64_t()> fReloj);
