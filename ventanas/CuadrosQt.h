// The program's message boxes, shown with QMessageBox.
#pragma once

void gInstalarCuadrosQt();
