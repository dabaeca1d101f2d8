/*
 * Reads one book's OSIS XML in a single forward pass. gLeerLibroOsis adds a verse entry at each
 * verse start tag, LeerReferencia fills in its chapter and verse from the osisID, and LeerPalabra
 * collects the letters of each word inside it, which are appended to the verse text with one space
 * between words. gcCodigoLetra maps each Hebrew letter to a one-byte code and drops everything
 * else, and gsLetrasDelLibro joins the verse texts back into one letter string without spaces.
 */
#include "datos/texto_hebreo.h"

#include <QIODevice>
#include <QXmlStreamReader>
#include <stdexcept>

namespace {

// "Gen.12.3" gives chapter 12, verse 3.
void LeerReferencia(const QString& sOsisId, Versiculo& versiculo) {
  const QStringList partes = sOsisId.split('.');
  if (partes.size() != 3) throw std::runtime_error("referencia de versículo no válida: " + sOsisId.toStdString());
  // A part that is not a number gives 0 from toInt rather than an error.
  versiculo.nCapitulo = partes[1].toInt();
  versiculo.nVersiculo = partes[2].toInt();
}

// The letters of the <w> element the reader stands on; leaves the reader on its end tag.
std::string LeerPalabra(QXmlStreamReader& xml) {
  std::string sPalabra;
  // Depth starts at 1 for the word element itself; each nested start tag adds one and each end tag
  // takes one away, so the loop stops on the word's own end tag.
  int nProfundidad = 1;
  while (nProfundidad > 0 && !xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        // skipCurrentElement also consumes the note's end tag, so the depth is left unchanged.
        if (xml.name() == u"note") xml.skipCurrentElement();
        else ++nProfundidad;  // a large letter's <seg> stays part of the word
        break;
      case QXmlStreamReader::EndElement:
        --nProfundidad;
        break;
      case QXmlStreamReader::Characters:
        for (const QChar c : xml.text()) {
          if (const unsigned char cCodigo = gcCodigoLetra(c.unicode())) sPalabra += static_cast<char>(cCodigo);
        }
        break;
      default:
        break;
    }
  }
  return sPalabra;
}

}  // namespace

unsigned char gcCodigoLetra(char16_t cCaracter) {
  if (cCaracter < u'\u05D0' || cCaracter > u'\u05EA') return 0;
  // Alef U+05D0 gives 0xE0 and tav U+05EA gives 0xFA, and the 27 letters keep their Unicode order
  // in between.
  return static_cast<unsigned char>(cCaracter - u'\u05D0' + 0xE0);
}

Libro gLeerLibroOsis(QIODevice& dispositivo) {
  Libro libro;
  QXmlStreamReader xml(&dispositivo);
  bool bEnVersiculo = false;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      if (xml.name() == u"note") {
        xml.skipCurrentElement();
      } else if (xml.name() == u"verse") {
        libro.emplace_back();
        LeerReferencia(xml.attributes().value(QLatin1String("osisID")).toString(), libro.back());
        bEnVersiculo = true;
      } else if (xml.name() == u"w" && bEnVersiculo) {
        const std::string sPalabra = LeerPalabra(xml);
        // A word that yields no letters adds neither text nor a space.
        if (sPalabra.empty()) continue;
        std::string& sTexto = libro.back().sTexto;
        if (!sTexto.empty()) sTexto += ' ';
        sTexto += sPalabra;
      }
    } else if (token == QXmlStreamReader::EndElement && xml.name() == u"verse") {
      bEnVersiculo = false;
    }
  }
  // On malformed XML, atEnd ends the loop early, and the error is only reported here, after the
  // loop.
  if (xml.hasError()) {
    throw std::runtime_error("XML no válido (línea " + std::to_string(xml.lineNumber()) +
                             "): " + xml.errorString().toStdString());
  }
  return libro;
}

std::string gsLetrasDelLibro(const Libro& libro) {
  std::string sLetras;
  for (const Versiculo& versiculo : libro) {
    for (const char c : versiculo.sTexto) {
      if (c != ' ') sLetras += c;
    }
  }
  return sLetras;
}
