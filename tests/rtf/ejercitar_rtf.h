// One input through the reader and the document layout, as the fuzz target and the corpus
// test both run it: whatever the bytes, this must return, in bounded time and memory.
#pragma once

#include <QByteArray>
#include <QTextDocument>

#include "plataforma/rtf.h"

inline void gEjercitarRtf(const QByteArray& datos) {
  QTextDocument doc;
  if (!gbLeerRtf(datos, doc)) return;
  doc.setTextWidth(500);
  (void)doc.size();  // lays the whole page out
  (void)doc.toPlainText();
}
