/*
 * Streams the dictionary with QXmlStreamReader, keeping the current entry's number and the depth
 * below it. This lets only the first <w> directly inside an entry be taken as its word.
 */
#include "datos/diccionario_strong.h"

#include <QIODevice>
#include <QXmlStreamReader>
#include <stdexcept>

namespace {

// "H776" gives 776; anything else 0.
int NumeroEntrada(QStringView sId) {
  if (!sId.startsWith(u'H')) return 0;
  bool bNumero = false;
  // "H776" gives 776; "H" alone or "Hx" fail toInt and give 0.
  const int nNumero = sId.mid(1).toInt(&bNumero);
  return bNumero ? nNumero : 0;
}

}  // namespace

std::unordered_map<int, LemaHebreo> gLeerDiccionarioStrong(QIODevice& dispositivo) {
  std::unordered_map<int, LemaHebreo> diccionario;
  QXmlStreamReader xml(&dispositivo);
  int nEntrada = 0;       // the entry the reader is inside, 0 outside any
  int nProfundidad = 0;   // of the reader below that entry
  bool bConPalabra = false;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      if (nEntrada == 0 && xml.name() == u"entry") {
        nEntrada = NumeroEntrada(xml.attributes().value(QLatin1String("id")));
        nProfundidad = 0;
        bConPalabra = false;
        // An entry with no usable number is skipped whole, so nothing inside it is read.
        if (nEntrada == 0) xml.skipCurrentElement();
        continue;
      }
      ++nProfundidad;
      // Only the entry's own word: the <w src="..."> inside its text are references.
      if (nEntrada != 0 && nProfundidad == 1 && !bConPalabra && xml.name() == u"w") {
        bConPalabra = true;
        LemaHebreo lema;
        lema.sTransliteracion = xml.attributes().value(QLatin1String("xlit")).toString().trimmed();
        // readElementText consumes the element's end tag, so that EndElement never reaches the
        // loop; the depth is lowered by hand on the next line.
        lema.sHebreo = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        --nProfundidad;
        if (!lema.sHebreo.isEmpty()) diccionario[nEntrada] = std::move(lema);
      }
    } else if (token == QXmlStreamReader::EndElement && nEntrada != 0) {
      // An end at depth 0 is the entry's own end.
      if (nProfundidad == 0) nEntrada = 0;
      else --nProfundidad;
    }
  }
  if (xml.hasError()) {
    throw std::runtime_error("diccionario de Strong mal formado (línea " + std::to_string(xml.lineNumber()) +
                             "): " + xml.errorString().toStdString());
  }
  // An empty result, even from well-formed XML, is treated as a failure.
  if (diccionario.empty()) throw std::runtime_error("el diccionario de Strong no trae ninguna entrada");
  return diccionario;
}
