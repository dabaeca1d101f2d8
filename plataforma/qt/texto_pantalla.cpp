/*
 * Converts between the program's 8-bit texts and Qt strings: codes 0xE0 to 0xFA map by offset onto
 * the Hebrew letters from U+05D0, every other byte goes through Windows-1252, and the reverse path
 * drops the direction marks before undoing both mappings.
 */
#include "plataforma/qt/texto_pantalla.h"

#include "plataforma/windows1252.h"

namespace {
constexpr unsigned char ccAlef = 0xE0;
constexpr unsigned char ccTav = 0xFA;
constexpr char16_t ccAlefUnicode = u'\u05D0';
}  // namespace

QChar gcLetraAPantalla(unsigned char cCodigo) {
  // Example: code 0xE3 gives U+05D0 + 3, which is U+05D3.
  if (cCodigo >= ccAlef && cCodigo <= ccTav) return QChar(static_cast<char16_t>(ccAlefUnicode + (cCodigo - ccAlef)));
  return gsDesdeWindows1252(std::string(1, static_cast<char>(cCodigo))).at(0);
}

QString gsHebreoAPantalla(const std::string& sTexto) {
  QString sPantalla;
  // Two extra places for the override and pop marks around the letters.
  sPantalla.reserve(static_cast<qsizetype>(sTexto.size()) + 2);
  sPantalla += QChar(ccInicioIzquierdaADerecha);
  for (const char c : sTexto) sPantalla += gcLetraAPantalla(static_cast<unsigned char>(c));
  sPantalla += QChar(ccFinIzquierdaADerecha);
  return sPantalla;
}

QString gsLatinoAPantalla(const std::string& sTexto) { return gsDesdeWindows1252(sTexto); }

std::string gsPantallaAPrograma(const QString& sTexto) {
  std::string sPrograma;
  sPrograma.reserve(static_cast<size_t>(sTexto.size()));
  for (const QChar c : sTexto) {
    const char16_t u = c.unicode();
    if (u == ccInicioIzquierdaADerecha || u == ccFinIzquierdaADerecha || u == ccInicioAislado || u == ccFinAislado)
      continue;
    // This range holds exactly the images of 0xE0 to 0xFA, so the round trip restores each code.
    if (u >= ccAlefUnicode && u <= ccAlefUnicode + (ccTav - ccAlef)) {
      sPrograma += static_cast<char>(ccAlef + (u - ccAlefUnicode));
    } else {
      sPrograma += gsAWindows1252(QString(c));
    }
  }
  return sPrograma;
}
