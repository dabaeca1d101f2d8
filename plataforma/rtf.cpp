#include "rtf.h"

#include <QColor>
#include <QFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "rtf_lexico.h"
#include "rtf_paginas.h"

namespace {

// Bounds that keep a hostile file from taking the program with it; real pages stay far below.
constexpr size_t cnProfundidadMaxima = 256;  // deeper groups are read but not shown
constexpr int64_t cnCaracteresMaximos = 4'000'000;
constexpr int cnParrafosMaximos = 200'000;
constexpr size_t cnFuentesMaximas = 1024;
constexpr size_t cnColoresMaximos = 1024;
constexpr int cnTabuladoresMaximos = 64;
constexpr int cnLargoNombreFuente = 128;
constexpr int cnTwipsMaximos = 31680;  // 22 inches: any larger indent or spacing is damage
constexpr qint64 cnTamanoMaximoFichero = 64 * 1024 * 1024;
// Qt lays a paragraph out in a time that grows with the square of its longest run of
// characters it cannot break a line in, and with the square of its number of tabs: one line of
// a million letters, or a paragraph of 200,000 tabs, would freeze the program for minutes. A
// longer run goes on in a new block that looks like the next line of the same paragraph, and
// the tabs of a paragraph beyond the bound show as spaces. Real pages stay far below both.
constexpr int cnRachaMaxima = 2000;  // characters without white space between them
constexpr int cnTabuladoresPorParrafo = 256;
constexpr double cdTwipsPorPixel = 15.0;

struct Caracter {
  bool bNegrita = false, bCursiva = false, bSubrayado = false, bTachado = false;
  bool bOculto = false, bMayusculas = false;
  int nVertical = 0;       // 1 superscript, -1 subscript
  int nMediosPuntos = 24;  // \fs counts half-points; 12 pt unless the page says otherwise
  int nFuente = -1;        // number in the font table
  int nColor = 0, nFondo = 0;

  auto clave() const {
    return std::tie(bNegrita, bCursiva, bSubrayado, bTachado, bOculto, bMayusculas, nVertical, nMediosPuntos,
                    nFuente, nColor, nFondo);
  }
  bool operator==(const Caracter& o) const { return clave() == o.clave(); }
  bool operator!=(const Caracter& o) const { return !(*this == o); }
};

enum class Alineacion { PorDefecto, Izquierda, Derecha, Centro, Justificada };

struct Parrafo {
  Alineacion alineacion = Alineacion::PorDefecto;
  int nIzquierda = 0, nDerecha = 0, nPrimeraLinea = 0, nAntes = 0, nDespues = 0;  // twips
  bool bDerechaAIzquierda = false;
  std::vector<std::pair<int, QTextOption::TabType>> tabuladores;  // \tx: twips from the left margin
  QTextOption::TabType tipoTabulador = QTextOption::LeftTab;  // of the next \tx
};

enum class Destino { Texto, Saltar, Upr, TablaFuentes, TablaColores };

struct Grupo {
  Caracter car;
  Parrafo par;
  Destino destino = Destino::Texto;
  int nUc = 1;  // bytes of fallback after each \uN
};

struct Fuente {
  QString sNombre;
  int nPagina = 0;  // 0: the document's code page
  bool bSimbolos = false;  // \fcharset2: a symbol font, whose 0xB7 is the list bullet
};

enum class Accion {
  Saltar, TablaFuentes, TablaColores, Upr, Ud,
  Ansi, Mac, PaginaDocumento, FuenteDefecto, TabulacionDefecto, Uc, Unicode, Binario,
  Parrafo, Linea, Tabulador, Caracter, Pard, Plain,
  Alinear, Izquierda, Derecha, PrimeraLinea, Antes, Despues, DerechaAIzquierda, IzquierdaADerecha,
  PosicionTab, TipoTab,
  Negrita, Cursiva, Subrayado, SinSubrayado, Tachado, Oculto, Mayusculas, Superindice, Subindice, SinIndice,
  Tamano, Fuente, Color, Fondo,
};

struct Entrada {
  Accion accion;
  int nValor = 0;  // the character of Accion::Caracter, the alignment, the tab type
};

const std::unordered_map<std::string_view, Entrada>& palabras() {
  static const auto* tabla = [] {
    auto* t = new std::unordered_map<std::string_view, Entrada>{
        {"fonttbl", {Accion::TablaFuentes}}, {"colortbl", {Accion::TablaColores}},
        {"upr", {Accion::Upr}}, {"ud", {Accion::Ud}},
        {"ansi", {Accion::Ansi}}, {"mac", {Accion::Mac}}, {"ansicpg", {Accion::PaginaDocumento}},
        {"deff", {Accion::FuenteDefecto}}, {"deftab", {Accion::TabulacionDefecto}}, {"uc", {Accion::Uc}}, {"u", {Accion::Unicode}},
        {"bin", {Accion::Binario}},
        {"par", {Accion::Parrafo}}, {"sect", {Accion::Parrafo}}, {"page", {Accion::Parrafo}},
        {"row", {Accion::Parrafo}}, {"nestrow", {Accion::Parrafo}},
        {"line", {Accion::Linea}}, {"tab", {Accion::Tabulador}}, {"cell", {Accion::Tabulador}},
        {"nestcell", {Accion::Tabulador}},
        {"pard", {Accion::Pard}}, {"plain", {Accion::Plain}},
        {"ql", {Accion::Alinear, int(Alineacion::Izquierda)}}, {"qr", {Accion::Alinear, int(Alineacion::Derecha)}},
        {"qc", {Accion::Alinear, int(Alineacion::Centro)}}, {"qj", {Accion::Alinear, int(Alineacion::Justificada)}},
        {"li", {Accion::Izquierda}}, {"ri", {Accion::Derecha}}, {"fi", {Accion::PrimeraLinea}},
        {"sb", {Accion::Antes}}, {"sa", {Accion::Despues}},
        {"rtlpar", {Accion::DerechaAIzquierda}}, {"ltrpar", {Accion::IzquierdaADerecha}},
        {"tx", {Accion::PosicionTab}}, {"tqr", {Accion::TipoTab, QTextOption::RightTab}},
        {"tqc", {Accion::TipoTab, QTextOption::CenterTab}}, {"tqdec", {Accion::TipoTab, QTextOption::DelimiterTab}},
        {"b", {Accion::Negrita}}, {"i", {Accion::Cursiva}}, {"ulnone", {Accion::SinSubrayado}},
        {"strike", {Accion::Tachado}}, {"striked", {Accion::Tachado}}, {"v", {Accion::Oculto}},
        {"caps", {Accion::Mayusculas}}, {"scaps", {Accion::Mayusculas}},
        {"super", {Accion::Superindice}}, {"sub", {Accion::Subindice}}, {"nosupersub", {Accion::SinIndice}},
        {"fs", {Accion::Tamano}}, {"f", {Accion::Fuente}}, {"cf", {Accion::Color}},
        {"cb", {Accion::Fondo}}, {"highlight", {Accion::Fondo}},
        {"emdash", {Accion::Caracter, 0x2014}}, {"endash", {Accion::Caracter, 0x2013}},
        {"emspace", {Accion::Caracter, 0x2003}}, {"enspace", {Accion::Caracter, 0x2002}},
        {"qmspace", {Accion::Caracter, 0x2005}}, {"bullet", {Accion::Caracter, 0x2022}},
        {"lquote", {Accion::Caracter, 0x2018}}, {"rquote", {Accion::Caracter, 0x2019}},
        {"ldblquote", {Accion::Caracter, 0x201C}}, {"rdblquote", {Accion::Caracter, 0x201D}},
        {"zwj", {Accion::Caracter, 0x200D}}, {"zwnj", {Accion::Caracter, 0x200C}},
        {"ltrmark", {Accion::Caracter, 0x200E}}, {"rtlmark", {Accion::Caracter, 0x200F}},
    };
    for (const char* s : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
                          "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",
                          "ulwave"})
      t->emplace(s, Entrada{Accion::Subrayado});
    // Destinations whose contents are not part of the page.
    for (const char* s :
         {"stylesheet", "info", "pict", "object", "objdata", "objclass", "header", "headerl", "headerr", "headerf",
          "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor", "fldinst",
          "xe", "tc", "txe", "rxe", "bkmkstart", "bkmkend", "listtable", "listoverridetable", "revtbl", "rsidtbl",
          "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "filetbl", "generator",
          "author", "operator", "title", "subject", "keywords", "comment", "doccomm", "company", "creatim",
          "revtim", "printim", "buptim", "pgdsctbl", "mmathPr", "nonshppict", "shppict", "shp", "do", "pn",
          "pntxta", "pntxtb", "userprops", "template", "private", "ftnsep", "ftnsepc", "ftncn", "aftnsep",
          "aftnsepc", "aftncn", "background", "datafield", "fldtype"})
      t->emplace(s, Entrada{Accion::Saltar});
    return t;
  }();
  return *tabla;
}

int limitar(int n, int nMin, int nMax) { return std::clamp(n, nMin, nMax); }

// Where Qt may end a line: white space, but for the no-break spaces.
bool esBlanco(char16_t c) { return c != 0x00A0 && c != 0x2007 && c != 0x202F && QChar::isSpace(c); }

class LectorRtf {
 public:
  LectorRtf(const QByteArray& datos, QTextDocument& documento)
      : lexico(datos.constData(), static_cast<size_t>(datos.size())), doc(documento), cursor(&documento) {}

  void leer();

 private:
  Grupo& grupo() { return pila.back(); }
  void abrirGrupo();
  void cerrarGrupo();
  void palabra(const TokenRtf& t);
  void palabraDeTexto(const Entrada& e, const TokenRtf& t);
  void palabraDeFuentes(const TokenRtf& t);
  void palabraDeColores(const TokenRtf& t);
  void simbolo(uint8_t c);
  void byteDeTexto(uint8_t b);
  void unicode(int32_t n);
  void emitir(char16_t c);
  void anadir(char16_t c);
  void volcar();
  void finParrafo();
  void cerrarBloque(bool bSigue);
  void terminarFuente();
  int paginaActual() const;
  bool fuenteSimbolos() const;
  QTextCharFormat formatoCaracter(const Caracter& c) const;
  QTextBlockFormat formatoParrafo(const Parrafo& p) const;
  QTextBlockFormat formatoBloque(Parrafo p, bool bSigue) const;

  LexicoRtf lexico;
  QTextDocument& doc;
  QTextCursor cursor;
  std::vector<Grupo> pila;
  size_t nExceso = 0;  // groups open beyond the depth bound
  bool bAsterisco = false;
  int nSaltarRespaldo = 0;  // fallback characters of the last \uN still to skip
  char16_t cAltoPendiente = 0;
  QString sPendiente;
  Caracter carPendiente;
  Grupo ultimo;  // the state when the outermost group closed
  int64_t nCaracteres = 0;
  int nParrafos = 1;  // blocks of the document
  bool bLleno = false;
  int nRacha = 0;        // characters since the last white space of the paragraph
  int nTabuladores = 0;  // tabs of the current paragraph
  bool bContinuacion = false;  // the current block goes on with the paragraph of the one before

  int nPaginaDocumento = 1252;
  int nTabulacionDefecto = 720;  // twips between the tab stops a paragraph does not set
  int nFuenteDefecto = -1;
  std::map<int, Fuente> fuentes;
  bool bFuenteEnCurso = false;
  int nFuenteEnCurso = 0;
  Fuente fuenteEnCurso;
  std::vector<std::optional<QColor>> colores;
  int nRojo = 0, nVerde = 0, nAzul = 0;
  bool bColorEnCurso = false;
};

void LectorRtf::leer() {
  cursor.beginEditBlock();
  bool bTerminado = false;
  while (!bTerminado && !bLleno) {
    const TokenRtf t = lexico.siguiente();
    switch (t.tipo) {
      case TokenRtf::Fin:
        bTerminado = true;
        break;
      case TokenRtf::AbreGrupo:
        abrirGrupo();
        break;
      case TokenRtf::CierraGrupo:
        cerrarGrupo();
        bTerminado = pila.empty();
        break;
      default:
        if (pila.empty() || nExceso > 0) {
          if (t.tipo == TokenRtf::Palabra && t.palabra() == "bin" && t.bParametro) lexico.saltarBytes(t.nParametro);
          break;
        }
        if (t.tipo == TokenRtf::Texto && (t.nByte == '\r' || t.nByte == '\n')) break;  // line ends are not text
        if (nSaltarRespaldo > 0) {
          --nSaltarRespaldo;
          if (t.tipo == TokenRtf::Palabra && t.palabra() == "bin" && t.bParametro) lexico.saltarBytes(t.nParametro);
          break;
        }
        if (t.tipo == TokenRtf::Palabra) {
          palabra(t);
        } else if (t.tipo == TokenRtf::Simbolo) {
          simbolo(t.nByte);
        } else {
          bAsterisco = false;
          byteDeTexto(t.nByte);
        }
    }
  }
  volcar();
  const Grupo& fin = pila.empty() ? ultimo : pila.back();
  cursor.setBlockFormat(formatoBloque(fin.par, false));
  cursor.endEditBlock();
  QTextOption opcion = doc.defaultTextOption();
  opcion.setTabStopDistance(nTabulacionDefecto / cdTwipsPorPixel);
  doc.setDefaultTextOption(opcion);
}

void LectorRtf::abrirGrupo() {
  nSaltarRespaldo = 0;
  bAsterisco = false;
  if (nExceso > 0 || pila.size() >= cnProfundidadMaxima) {
    ++nExceso;
    return;
  }
  if (pila.empty()) {
    pila.emplace_back();
    return;
  }
  pila.push_back(pila.back());
}

void LectorRtf::cerrarGrupo() {
  nSaltarRespaldo = 0;
  bAsterisco = false;
  if (nExceso > 0) {
    --nExceso;
    return;
  }
  if (pila.empty()) return;
  if (grupo().destino == Destino::TablaFuentes) terminarFuente();
  if (pila.size() == 1) ultimo = pila.back();
  pila.pop_back();
}

void LectorRtf::palabra(const TokenRtf& t) {
  const auto it = palabras().find(t.palabra());
  const bool bConocida = !t.bNombreLargo && it != palabras().end();
  const Accion accion = bConocida ? it->second.accion : Accion::Saltar;
  if (accion == Accion::Binario) {
    if (t.bParametro) lexico.saltarBytes(t.nParametro);
    return;
  }
  Grupo& g = grupo();
  if (bAsterisco) {
    // \* marks a destination a reader may ignore: all of them are, but the Unicode text of \upr.
    bAsterisco = false;
    if (accion == Accion::Ud && pila.size() >= 2 && pila[pila.size() - 2].destino == Destino::Upr)
      g.destino = Destino::Texto;
    else
      g.destino = Destino::Saltar;
    return;
  }
  switch (g.destino) {
    case Destino::Saltar:
    case Destino::Upr:
      return;
    case Destino::TablaFuentes:
      palabraDeFuentes(t);
      return;
    case Destino::TablaColores:
      palabraDeColores(t);
      return;
    case Destino::Texto:
      if (bConocida) palabraDeTexto(it->second, t);
      return;
  }
}

// Inside the font table: {\fN\fcharsetN ... Name;}
void LectorRtf::palabraDeFuentes(const TokenRtf& t) {
  if (!t.bParametro) return;
  const std::string_view s = t.palabra();
  if (s == "f") {
    terminarFuente();
    bFuenteEnCurso = true;
    nFuenteEnCurso = t.nParametro;
    fuenteEnCurso = Fuente();
  } else if (s == "fcharset") {
    fuenteEnCurso.nPagina = gnPaginaDeJuegoCaracteres(t.nParametro);
    fuenteEnCurso.bSimbolos = t.nParametro == 2;
  } else if (s == "cpg") {
    fuenteEnCurso.nPagina = t.nParametro;
  } else if (s == "u" && bFuenteEnCurso) {
    unicode(t.nParametro);
  }
}

// Inside the colour table: \redN\greenN\blueN; per entry, an empty entry for "automatic".
void LectorRtf::palabraDeColores(const TokenRtf& t) {
  const std::string_view s = t.palabra();
  const int n = limitar(t.nParametro, 0, 255);
  if (s == "red") nRojo = n;
  else if (s == "green") nVerde = n;
  else if (s == "blue") nAzul = n;
  else return;
  bColorEnCurso = true;
}

void LectorRtf::palabraDeTexto(const Entrada& e, const TokenRtf& t) {
  Grupo& g = grupo();
  Caracter& c = g.car;
  Parrafo& p = g.par;
  const int n = t.nParametro;
  const bool bActivo = !t.bParametro || n != 0;  // \b on, \b0 off
  const int nTwips = limitar(n, -cnTwipsMaximos, cnTwipsMaximos);
  switch (e.accion) {
    case Accion::Saltar: g.destino = Destino::Saltar; break;
    case Accion::TablaFuentes: g.destino = Destino::TablaFuentes; break;
    case Accion::TablaColores: g.destino = Destino::TablaColores; break;
    case Accion::Upr: g.destino = Destino::Upr; break;
    case Accion::Ud: break;
    case Accion::Ansi: nPaginaDocumento = 1252; break;
    case Accion::Mac: nPaginaDocumento = 10000; break;
    case Accion::PaginaDocumento: if (t.bParametro) nPaginaDocumento = n; break;
    case Accion::FuenteDefecto:
      if (t.bParametro) {
        nFuenteDefecto = n;
        if (c.nFuente < 0) c.nFuente = n;
      }
      break;
    case Accion::TabulacionDefecto: if (t.bParametro) nTabulacionDefecto = limitar(n, 15, cnTwipsMaximos); break;
    case Accion::Uc: if (t.bParametro) g.nUc = limitar(n, 0, 255); break;
    case Accion::Unicode: if (t.bParametro) unicode(n); break;
    case Accion::Binario: break;
    case Accion::Parrafo: finParrafo(); break;
    case Accion::Linea: emitir(0x2028); break;
    case Accion::Tabulador: emitir('\t'); break;
    case Accion::Caracter: emitir(static_cast<char16_t>(e.nValor)); break;
    case Accion::Pard: p = Parrafo(); break;
    case Accion::Plain: c = Caracter(); c.nFuente = nFuenteDefecto; break;
    case Accion::Alinear: p.alineacion = static_cast<Alineacion>(e.nValor); break;
    case Accion::Izquierda: p.nIzquierda = nTwips; break;
    case Accion::Derecha: p.nDerecha = nTwips; break;
    case Accion::PrimeraLinea: p.nPrimeraLinea = nTwips; break;
    case Accion::Antes: p.nAntes = limitar(nTwips, 0, cnTwipsMaximos); break;
    case Accion::Despues: p.nDespues = limitar(nTwips, 0, cnTwipsMaximos); break;
    case Accion::DerechaAIzquierda: p.bDerechaAIzquierda = true; break;
    case Accion::IzquierdaADerecha: p.bDerechaAIzquierda = false; break;
    case Accion::PosicionTab:
      if (t.bParametro && int(p.tabuladores.size()) < cnTabuladoresMaximos)
        p.tabuladores.emplace_back(limitar(n, 0, cnTwipsMaximos), p.tipoTabulador);
      p.tipoTabulador = QTextOption::LeftTab;
      break;
    case Accion::TipoTab: p.tipoTabulador = static_cast<QTextOption::TabType>(e.nValor); break;
    case Accion::Negrita: c.bNegrita = bActivo; break;
    case Accion::Cursiva: c.bCursiva = bActivo; break;
    case Accion::Subrayado: c.bSubrayado = bActivo; break;
    case Accion::SinSubrayado: c.bSubrayado = false; break;
    case Accion::Tachado: c.bTachado = bActivo; break;
    case Accion::Oculto: c.bOculto = bActivo; break;
    case Accion::Mayusculas: c.bMayusculas = bActivo; break;
    case Accion::Superindice: c.nVertical = 1; break;
    case Accion::Subindice: c.nVertical = -1; break;
    case Accion::SinIndice: c.nVertical = 0; break;
    case Accion::Tamano: if (t.bParametro) c.nMediosPuntos = limitar(n, 2, 400); break;
    case Accion::Fuente: if (t.bParametro) c.nFuente = n; break;
    case Accion::Color: c.nColor = t.bParametro ? n : 0; break;
    case Accion::Fondo: c.nFondo = t.bParametro ? n : 0; break;
  }
}

void LectorRtf::simbolo(uint8_t c) {
  if (c == '*') {
    bAsterisco = true;
    return;
  }
  bAsterisco = false;
  if (grupo().destino != Destino::Texto) return;
  switch (c) {
    case '\\': case '{': case '}': emitir(c); break;
    case '~': emitir(0x00A0); break;
    case '_': emitir(0x2011); break;
    case '\r': case '\n': finParrafo(); break;
    case '\t': emitir('\t'); break;
    default: break;  // \- optional hyphen, \: index subentry, and the unknown symbols
  }
}

void LectorRtf::byteDeTexto(uint8_t b) {
  switch (grupo().destino) {
    case Destino::Texto:
      if (b == '\t')
        emitir('\t');
      else if (b == 0xB7 && fuenteSimbolos())
        emitir(0x2022);
      else if (b >= 0x20)
        emitir(gcCaracterDePagina(paginaActual(), b));
      return;
    case Destino::TablaFuentes:
      if (b == ';') {
        terminarFuente();
      } else if (bFuenteEnCurso && b >= 0x20 && fuenteEnCurso.sNombre.size() < cnLargoNombreFuente) {
        const int nPagina = fuenteEnCurso.nPagina ? fuenteEnCurso.nPagina : nPaginaDocumento;
        fuenteEnCurso.sNombre.append(QChar(gcCaracterDePagina(nPagina, b)));
      }
      return;
    case Destino::TablaColores:
      if (b == ';') {
        if (colores.size() < cnColoresMaximos)
          colores.push_back(bColorEnCurso ? std::optional<QColor>(QColor(nRojo, nVerde, nAzul)) : std::nullopt);
        nRojo = nVerde = nAzul = 0;
        bColorEnCurso = false;
      }
      return;
    default:
      return;
  }
}

void LectorRtf::unicode(int32_t n) {
  nSaltarRespaldo = grupo().nUc;
  if (n < 0) n += 65536;
  if (n < 0 || n > 0xFFFF) return;
  if (grupo().destino == Destino::TablaFuentes) {
    if (n >= 0x20 && fuenteEnCurso.sNombre.size() < cnLargoNombreFuente)
      fuenteEnCurso.sNombre.append(QChar(static_cast<char16_t>(n)));
    return;
  }
  emitir(static_cast<char16_t>(n));
}

// One character of page text in the current character format.
void LectorRtf::emitir(char16_t c) {
  if (bLleno) return;
  const Caracter& car = grupo().car;
  if (car.bOculto) return;
  // Characters the document model reads as structure (paragraph and frame marks, objects)
  // and control characters other than the tab never reach it.
  if ((c < 0x20 && c != '\t') || c == 0x2029 || c == 0xFFFC || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFE ||
      c == 0xFFFF)
    return;
  if (c == '\t' && ++nTabuladores > cnTabuladoresPorParrafo) c = ' ';
  // A surrogate pair counts once, and is never split.
  if (esBlanco(c)) {
    nRacha = 0;
  } else if (!QChar::isLowSurrogate(c) && ++nRacha > cnRachaMaxima) {
    cerrarBloque(true);
    if (bLleno) return;
    nRacha = 1;
  }
  if (!sPendiente.isEmpty() && car != carPendiente) volcar();
  carPendiente = car;
  // Surrogates are kept only in pairs.
  if (QChar::isHighSurrogate(c)) {
    if (cAltoPendiente) anadir(0xFFFD);
    cAltoPendiente = c;
    return;
  }
  if (QChar::isLowSurrogate(c)) {
    if (!cAltoPendiente) {
      anadir(0xFFFD);
      return;
    }
    anadir(cAltoPendiente);
    cAltoPendiente = 0;
    anadir(c);
    return;
  }
  if (cAltoPendiente) {
    anadir(0xFFFD);
    cAltoPendiente = 0;
  }
  anadir(c);
}

void LectorRtf::anadir(char16_t c) {
  if (++nCaracteres > cnCaracteresMaximos) {
    bLleno = true;
    return;
  }
  sPendiente.append(QChar(c));
}

void LectorRtf::volcar() {
  if (cAltoPendiente && !bLleno) anadir(0xFFFD);
  cAltoPendiente = 0;
  if (sPendiente.isEmpty()) return;
  cursor.insertText(sPendiente, formatoCaracter(carPendiente));
  sPendiente.clear();
}

void LectorRtf::finParrafo() {
  if (bLleno) return;
  nRacha = 0;
  nTabuladores = 0;
  cerrarBloque(false);
}

// Ends the current block; with bSigue the paragraph goes on in the next block.
void LectorRtf::cerrarBloque(bool bSigue) {
  volcar();
  cursor.setBlockFormat(formatoBloque(grupo().par, bSigue));
  bContinuacion = bSigue;
  if (++nParrafos > cnParrafosMaximos) {
    bLleno = true;
    return;
  }
  // The new block takes the current character format, so an empty line has its height.
  cursor.insertBlock(QTextBlockFormat(), formatoCaracter(grupo().car));
}

void LectorRtf::terminarFuente() {
  if (!bFuenteEnCurso) return;
  bFuenteEnCurso = false;
  fuenteEnCurso.sNombre = fuenteEnCurso.sNombre.trimmed();
  if (fuentes.size() < cnFuentesMaximas || fuentes.count(nFuenteEnCurso))
    fuentes[nFuenteEnCurso] = fuenteEnCurso;
}

int LectorRtf::paginaActual() const {
  const auto it = fuentes.find(pila.back().car.nFuente);
  return it != fuentes.end() && it->second.nPagina ? it->second.nPagina : nPaginaDocumento;
}

bool LectorRtf::fuenteSimbolos() const {
  const auto it = fuentes.find(pila.back().car.nFuente);
  return it != fuentes.end() && it->second.bSimbolos;
}

QTextCharFormat LectorRtf::formatoCaracter(const Caracter& c) const {
  QTextCharFormat f;
  f.setFontWeight(c.bNegrita ? QFont::Bold : QFont::Normal);
  f.setFontItalic(c.bCursiva);
  f.setFontUnderline(c.bSubrayado);
  f.setFontStrikeOut(c.bTachado);
  f.setFontPointSize(c.nMediosPuntos / 2.0);
  if (c.bMayusculas) f.setFontCapitalization(QFont::AllUppercase);
  if (c.nVertical) f.setVerticalAlignment(c.nVertical > 0 ? QTextCharFormat::AlignSuperScript
                                                          : QTextCharFormat::AlignSubScript);
  const auto fuente = fuentes.find(c.nFuente);
  if (fuente != fuentes.end() && !fuente->second.sNombre.isEmpty())
    f.setFontFamilies(QStringList{fuente->second.sNombre});
  const auto color = [this](int n) -> std::optional<QColor> {
    return n >= 0 && size_t(n) < colores.size() ? colores[n] : std::nullopt;
  };
  if (const auto frente = color(c.nColor)) f.setForeground(*frente);
  if (const auto fondo = color(c.nFondo)) f.setBackground(*fondo);
  return f;
}

QTextBlockFormat LectorRtf::formatoParrafo(const Parrafo& p) const {
  QTextBlockFormat f;
  switch (p.alineacion) {
    // Without an alignment a paragraph starts at its own side; an explicit left or right is
    // the side on the screen, whatever the paragraph's direction.
    case Alineacion::PorDefecto: f.setAlignment(Qt::AlignLeft); break;
    case Alineacion::Izquierda: f.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
    case Alineacion::Derecha: f.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
    case Alineacion::Centro: f.setAlignment(Qt::AlignHCenter); break;
    case Alineacion::Justificada: f.setAlignment(Qt::AlignJustify); break;
  }
  f.setLayoutDirection(p.bDerechaAIzquierda ? Qt::RightToLeft : Qt::LeftToRight);
  f.setLeftMargin(p.nIzquierda / cdTwipsPorPixel);
  f.setRightMargin(p.nDerecha / cdTwipsPorPixel);
  f.setTextIndent(p.nPrimeraLinea / cdTwipsPorPixel);
  f.setTopMargin(p.nAntes / cdTwipsPorPixel);
  f.setBottomMargin(p.nDespues / cdTwipsPorPixel);
  // The page measures tab stops from the left margin, Qt from where the line starts: the
  // stops are placed for the first line. A hanging indent is itself a stop, unless a stop
  // lies before it.
  const int nInicio = p.nIzquierda + p.nPrimeraLinea;
  QList<QTextOption::Tab> tabs;
  bool bAntesDeSangria = false;
  for (const auto& [nTwips, tipo] : p.tabuladores) {
    if (nTwips <= nInicio) continue;
    tabs.append(QTextOption::Tab((nTwips - nInicio) / cdTwipsPorPixel, tipo));
    bAntesDeSangria = bAntesDeSangria || nTwips <= p.nIzquierda;
  }
  if (p.nPrimeraLinea < 0 && !bAntesDeSangria)
    tabs.append(QTextOption::Tab(-p.nPrimeraLinea / cdTwipsPorPixel, QTextOption::LeftTab));
  if (!tabs.isEmpty()) {
    std::sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
    f.setTabPositions(tabs);
  }
  return f;
}

// The blocks of one paragraph read as its lines: no spacing between them, the first-line
// indent (and the tab stops placed for it) only on the first.
QTextBlockFormat LectorRtf::formatoBloque(Parrafo p, bool bSigue) const {
  if (bContinuacion) {
    p.nPrimeraLinea = 0;
    p.nAntes = 0;
  }
  if (bSigue) p.nDespues = 0;
  return formatoParrafo(p);
}

bool esRtf(const QByteArray& datos) {
  qsizetype i = 0;
  while (i < datos.size() && (datos[i] == ' ' || datos[i] == '\t' || datos[i] == '\r' || datos[i] == '\n')) ++i;
  return datos.mid(i, 5) == "{\\rtf";
}

}  // namespace

bool gbLeerRtf(const QByteArray& datos, QTextDocument& documento) {
  documento.clear();
  if (!esRtf(datos)) return false;
  const bool bDeshacer = documento.isUndoRedoEnabled();
  documento.setUndoRedoEnabled(false);
  LectorRtf(datos, documento).leer();
  documento.setUndoRedoEnabled(bDeshacer);
  return true;
}

bool gbCargarRtf(const std::string& sRuta, QTextDocument& documento) {
  QFile f(QString::fromStdString(sRuta));
  if (!f.open(QIODevice::ReadOnly) || f.size() > cnTamanoMaximoFichero) {
    documento.clear();
    return false;
  }
  return gbLeerRtf(f.read(f.size()), documento);
}
