// The open files of the program, by number, in place of the platform's numbered files.
//
// A file opened for reading is held whole in memory: the letter text is 305 KB and the
// searches read it one byte at a time, so every read must be a memory read. Any part of the
// program may close every open file at once (a drawing does before it reads the text for
// itself); a read through a number closed meanwhile fails with a run-time error and never
// touches freed memory. Code that keeps the contents (gDatosFichero) keeps them alive, and
// must ask gbFicheroAbierto() after each yield before it goes on reading.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using ContenidoFichero = std::shared_ptr<const std::vector<uint8_t>>;

// Opens a file for reading; throws ErrorEjecucion 53 when it is missing, 75 when it cannot
// be read, each naming it. Only its first lMaximo bytes are held, for a reader that bounds
// what it takes from a file.
int16_t gnAbrirFichero(const std::string& sRuta, int64_t lMaximo = INT64_MAX);
// A data file, whose format bounds its length: one of more than lMaximo bytes is damaged, and
// refused before anything is read (ErrorEjecucion 321 naming it); otherwise as above.
int16_t gnAbrirDatos(const std::string& sRuta, int64_t lMaximo);
// The same, read into pBufer's storage when nothing else holds it (a new buffer otherwise,
// left in pBufer): a caller that opens the same files again and again keeps its memory.
int16_t gnAbrirDatos(const std::string& sRuta, int64_t lMaximo, std::shared_ptr<std::vector<uint8_t>>& pBufer);
bool gbFicheroAbierto(int16_t nFichero);
// The whole contents; throws ErrorEjecucion 52 when the number is not open.
ContenidoFichero gDatosFichero(int16_t nFichero);
// Byte at the 1-based position; 52 when not open, 62 past the end.
uint8_t gnLeerByte(int16_t nFichero, int64_t lPosicion);
// Length in bytes of an open file; 52 when not open.
int64_t glLongitudFichero(int16_t nFichero);
// Closing a number that is not open is not an error.
void gCerrarFichero(int16_t nFichero);
void gCerrarTodosLosFicheros();

// Length of a file by path; throws ErrorEjecucion 53, naming it, when it is missing.
int64_t glLongitudRuta(const std::string& sRuta);

// Writes every byte to the open descriptor fd, going on after interrupted and partial writes.
// Returns 0, or the error number of the write that failed (EIO for one that wrote nothing).
int gnEscribirTodo(int fd, const std::string& sBytes);
