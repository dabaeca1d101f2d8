// The stamp of a prepared data folder: what the folder was made from, then every file the
// preparation wrote with its size. A folder whose stamp matches the sources of now and whose
// files are all there, whole, needs no new preparation.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

constexpr const char* csFicheroSello = "SELLO.TXT";

// One line per file: its path, its size and its modification time ("falta" when missing).
std::string gsDescribirFicheros(const QStringList& ficheros);

// Writes the stamp into the folder: the header, then every file below the folder.
void gEscribirSello(const QString& sCarpeta, const std::string& sCabecera);

// True when the folder's stamp has exactly this header and every file it lists is there
// with the listed size.
bool gbCarpetaAlDia(const QString& sCarpeta, const std::string& sCabecera);
