// The rich-text reader: what a page shows, with which formats, and what damaged input gives.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>

#include "plataforma/rtf.h"

namespace fs = std::filesystem;

namespace {

// The text of every paragraph, joined with "\n"; line breaks stay U+2028, no-break spaces stay.
QString texto(const QTextDocument& doc) {
  QStringList lineas;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) lineas << b.text();
  return lineas.join('\n');
}

QString leer(const QByteArray& rtf) {
  QTextDocument doc;
  EXPECT_TRUE(gbLeerRtf(rtf, doc)) << rtf.left(200).constData();
  return texto(doc);
}

// The character format of the first fragment whose text contains the word.
QTextCharFormat formatoDe(const QTextDocument& doc, const QString& sPalabra) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().text().contains(sPalabra)) return it.fragment().charFormat();
  ADD_FAILURE() << "no fragment holds " << sPalabra.toStdString();
  return {};
}

QTextBlockFormat parrafoDe(const QTextDocument& doc, const QString& sPalabra) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.text().contains(sPalabra)) return b.blockFormat();
  ADD_FAILURE() << "no paragraph holds " << sPalabra.toStdString();
  return {};
}

QString u(const char16_t* s) { return QString::fromUtf16(s); }

TEST(LectorRtf, TextoVisible) {
  const struct {
    const char* rtf;
    QString esperado;
  } casos[] = {
      {R"({\rtf1 Hola\par mundo})", "Hola\nmundo"},
      {"{\\rtf1 a\\\nb\\\r\nc}", "a\nb\nc"},                    // backslash + line end is \par
      {"{\\rtf1 a\r\nb\nc}", "abc"},                            // bare line ends are not text
      {R"({\rtf1 a\line b})", u(u"a\u2028b")},
      {R"({\rtf1 a\tab b})", "a\tb"},
      {R"({\rtf1 \\ \{ \}})", "\\ { }"},
      {R"({\rtf1 a\~b\_c\-d})", u(u"a\u00A0b\u2011cd")},
      {R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})", u(u"\u2014\u2013\u2022\u2018\u2019\u201C\u201D")},
      {R"({\rtf1 a\cell b\cell\row c})", "a\tb\t\nc"},
      // Unknown control words and destinations never show.
      {R"({\rtf1 \foo Hola \bar12 mundo\baz-3})", "Hola mundo"},
      {R"({\rtf1{\*\generator Riched20 10.0;}{\*\unknown{\x y}z}Hola})", "Hola"},
      {R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}}Hola})", "Hola"},
      {R"({\rtf1 a{\pict\pngblip 89504e47}b})", "ab"},
      {R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt enlace}}})", "enlace"},
      {R"({\rtf1 a{\fldinst PAGE}b})", "ab"},
      {R"({\rtf1 a{\v oculto}b\v c\v0 d})", "abd"},
      {R"({\rtf1{\upr{ansi}{\*\ud{uni}}}})", "uni"},
      {R"({\rtf1 a\bin3 {}\b})", "ab"},                          // binary data is skipped raw
      {R"({\rtf1 a{\pict\bin4 }}}x}b})", "ab"},
      {R"({\rtf1 a}b)", "a"},                                    // nothing after the outer group
      {"  \r\n{\\rtf1 a}", "a"},
      // Escapes in the document's code page, or in the page of the current font.
      {R"({\rtf1\ansi\ansicpg1252 Espa\'f1a \'bfqu\'e9? \'80 \'93x\'94})", u(u"España ¿qué? € \u201Cx\u201D")},
      {R"({\rtf1\ansi\ansicpg1255 \'e0\'e1\'fa \'ea\'ed \'a4})", u(u"\u05D0\u05D1\u05EA \u05DA\u05DD \u20AA")},
      {R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset177 David;}}\f0\'e0{\f1\'e0}\'e0})", u(u"à\u05D0à")},
      {R"({\rtf1\ansi{\fonttbl{\f0\cpg1255 X;}}\f0\'f9})", u(u"\u05E9")},
      {R"({\rtf1\ansicpg1251 \'c0})", u(u"\u0410")},
      {"{\\rtf1\\ansicpg1252 \xf1}", u(u"ñ")},                   // 8-bit text bytes too
      {R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}{\pntext\f1\'b7\tab}\f0\'b7})", u(u"\u2022\t\u00B7")},
      {R"({\rtf1\ansicpg99999 \'f1})", u(u"ñ")},                 // an unknown page reads as 1252
      {R"({\rtf1\ansicpg1252 \'81\'9fx})", u(u"\uFFFD\u0178x")},  // an unused byte is no character
      // \uN and its fallback.
      {R"({\rtf1 \u1488?\u1489?})", u(u"\u05D0\u05D1")},
      {R"({\rtf1\uc0 \u1488\u1489 x})", u(u"\u05D0\u05D1x")},
      {R"({\rtf1\uc2 \u1488\'e0\'e0x})", u(u"\u05D0x")},
      {R"({\rtf1\uc2 \u1488\b x})", u(u"\u05D0")},               // a control word counts as one
      {R"({\rtf1 {\uc3\u1488}x})", u(u"\u05D0x")},               // the fallback ends with its group
      {R"({\rtf1 \u-4064?})", u(u"\uF020")},
      {R"({\rtf1 \u-10179?\u-8704?})", u(u"\U0001F600")},
      {R"({\rtf1 \u-10179?x})", u(u"\uFFFDx")},                  // a lone half of a pair
      {R"({\rtf1 \u-8704?x})", u(u"\uFFFDx")},
      {R"({\rtf1 \u8233?\u65532?\u0?\u7?x})", "x"},              // structure and control characters
  };
  for (const auto& c : casos) EXPECT_EQ(leer(c.rtf), c.esperado) << c.rtf;
}

TEST(LectorRtf, NoEsRtf) {
  for (const char* s : {"", "Hola", "{\\rt", "{rtf1 a}", "\\rtf1"}) {
    QTextDocument doc;
    doc.setPlainText("anterior");
    EXPECT_FALSE(gbLeerRtf(s, doc)) << s;
    EXPECT_TRUE(doc.isEmpty()) << s;
  }
}

TEST(LectorRtf, FormatoDeCaracteres) {
  QTextDocument doc;
  ASSERT_TRUE(gbLeerRtf(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman{\*\panose 02}Times New Roman;}})"
                        R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
                        R"(normal {\b negrita {\i cursiva}} {\ul subrayado\ulnone sin}{\uldb doble} )"
                        R"({\fs40 grande}{\f1 times}{\cf1 rojo}{\cf2\highlight1 azul}{\cf9 fuera}{\cf0 auto} )"
                        R"({\strike tachado}{\super sup}{\sub abajo}{\b\i\plain llano}{\b\b0 apagado}})",
                        doc));
  EXPECT_EQ(texto(doc), "normal negrita cursiva subrayadosindoble grandetimesrojoazulfueraauto tachadosupabajollanoapagado");
  const auto normal = formatoDe(doc, "normal");
  EXPECT_EQ(normal.fontWeight(), QFont::Normal);
  EXPECT_FALSE(normal.fontItalic());
  EXPECT_DOUBLE_EQ(normal.fontPointSize(), 12.0);
  EXPECT_EQ(normal.fontFamilies().toStringList(), QStringList{"Arial"});
  EXPECT_FALSE(normal.hasProperty(QTextFormat::ForegroundBrush));
  EXPECT_EQ(formatoDe(doc, "negrita").fontWeight(), QFont::Bold);
  EXPECT_FALSE(formatoDe(doc, "negrita").fontItalic());
  EXPECT_EQ(formatoDe(doc, "cursiva").fontWeight(), QFont::Bold);
  EXPECT_TRUE(formatoDe(doc, "cursiva").fontItalic());
  EXPECT_TRUE(formatoDe(doc, "subrayado").fontUnderline());
  EXPECT_FALSE(formatoDe(doc, "sin").fontUnderline());
  EXPECT_TRUE(formatoDe(doc, "doble").fontUnderline());
  EXPECT_DOUBLE_EQ(formatoDe(doc, "grande").fontPointSize(), 20.0);
  EXPECT_EQ(formatoDe(doc, "times").fontFamilies().toStringList(), QStringList{"Times New Roman"});
  EXPECT_EQ(formatoDe(doc, "rojo").foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(formatoDe(doc, "azul").foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(formatoDe(doc, "azul").background().color(), QColor(255, 0, 0));
  EXPECT_FALSE(formatoDe(doc, "fuera").hasProperty(QTextFormat::ForegroundBrush));
  EXPECT_FALSE(formatoDe(doc, "auto").hasProperty(QTextFormat::ForegroundBrush));
  EXPECT_TRUE(formatoDe(doc, "tachado").fontStrikeOut());
  EXPECT_EQ(formatoDe(doc, "sup").verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(formatoDe(doc, "abajo").verticalAlignment(), QTextCharFormat::AlignSubScript);
  EXPECT_EQ(formatoDe(doc, "llano").fontWeight(), QFont::Normal);
  EXPECT_FALSE(formatoDe(doc, "llano").fontItalic());
  EXPECT_EQ(formatoDe(doc, "llano").fontFamilies().toStringList(), QStringList{"Arial"});
  EXPECT_EQ(formatoDe(doc, "apagado").fontWeight(), QFont::Normal);
}

TEST(LectorRtf, FormatoDeParrafos) {
  QTextDocument doc;
  ASSERT_TRUE(gbLeerRtf(R"({\rtf1 \qc centro\par \qr derecha\par \pard izquierda\par \qj justo\par )"
                        R"(\pard\ql\li1440\ri300\fi-150\sb60\sa120 sangria\par )"
                        R"(\pard\rtlpar hebreo\par \pard\tqr\tx6000\tx1500 tabs\par )"
                        R"({\qc dentro\par}fuera\par \pard\qc sin par final})",
                        doc));
  EXPECT_EQ(parrafoDe(doc, "centro").alignment(), Qt::AlignHCenter);
  EXPECT_EQ(parrafoDe(doc, "derecha").alignment(), Qt::AlignRight | Qt::AlignAbsolute);
  EXPECT_EQ(parrafoDe(doc, "izquierda").alignment(), Qt::AlignLeft);
  EXPECT_EQ(parrafoDe(doc, "justo").alignment(), Qt::AlignJustify);
  const auto s = parrafoDe(doc, "sangria");
  EXPECT_EQ(s.alignment(), Qt::AlignLeft | Qt::AlignAbsolute);
  EXPECT_DOUBLE_EQ(s.leftMargin(), 96.0);  // twips at 15 a pixel
  EXPECT_DOUBLE_EQ(s.rightMargin(), 20.0);
  EXPECT_DOUBLE_EQ(s.textIndent(), -10.0);
  EXPECT_DOUBLE_EQ(s.topMargin(), 4.0);
  EXPECT_DOUBLE_EQ(s.bottomMargin(), 8.0);
  EXPECT_EQ(parrafoDe(doc, "hebreo").layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(parrafoDe(doc, "hebreo").leftMargin(), 0.0);  // \pard cleared the indents
  const auto tabs = parrafoDe(doc, "tabs").tabPositions();
  ASSERT_EQ(tabs.size(), 2);
  EXPECT_DOUBLE_EQ(tabs[0].position, 100.0);
  EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
  EXPECT_DOUBLE_EQ(tabs[1].position, 400.0);
  EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
  EXPECT_EQ(parrafoDe(doc, "dentro").alignment(), Qt::AlignHCenter);
  // Stops count from where the first line starts; a hanging indent is a stop of its own.
  const struct {
    const char* rtf;
    QList<qreal> posiciones;
  } casos[] = {
      {R"({\rtf1\li720\tx1440\tx600 a})", {48.0}},
      {R"({\rtf1\li720\fi-240\tx1440 a})", {16.0, 64.0}},
      {R"({\rtf1\li720\fi-240\tx600\tx1440 a})", {8.0, 64.0}},
      {R"({\rtf1\li720\fi240 a})", {}},
  };
  for (const auto& c : casos) {
    QTextDocument d;
    ASSERT_TRUE(gbLeerRtf(c.rtf, d));
    QList<qreal> posiciones;
    for (const auto& tab : d.begin().blockFormat().tabPositions()) posiciones << tab.position;
    EXPECT_EQ(posiciones, c.posiciones) << c.rtf;
  }
  EXPECT_EQ(parrafoDe(doc, "fuera").alignment(), Qt::AlignLeft);  // the group took \qc with it
  EXPECT_EQ(parrafoDe(doc, "sin par final").alignment(), Qt::AlignHCenter);
  EXPECT_DOUBLE_EQ(doc.defaultTextOption().tabStopDistance(), 48.0);  // half an inch unless \deftab says

  ASSERT_TRUE(gbLeerRtf(R"({\rtf1\deftab360 a\tab b})", doc));
  EXPECT_DOUBLE_EQ(doc.defaultTextOption().tabStopDistance(), 24.0);
  ASSERT_TRUE(gbLeerRtf(R"({\rtf1\deftab0 a\tab b})", doc));
  EXPECT_DOUBLE_EQ(doc.defaultTextOption().tabStopDistance(), 1.0);
}

// Damaged or hostile input: at worst a partial page, in time and memory in proportion to it.
TEST(LectorRtf, EntradaDanada) {
  const QByteArray mucho(10 * 1024 * 1024, 'x');
  const QByteArray cifras(10 * 1024 * 1024, '9');
  const QByteArray abre(1000000, '{'), cierra(1000000, '}');
  const struct {
    QByteArray rtf;
    QString esperado;
  } casos[] = {
      {R"({\rtf1 a{\b b)", "ab"},                                   // groups never closed
      {R"({\rtf1 a}}}}b{)", "a"},
      {"{\\rtf1 a\\" + mucho + " b}", "ab"},                        // a 10 MB control word
      {"{\\rtf1 a\\fs" + cifras + " b\\u" + cifras + "?c\\u-" + cifras + "?d}", "abcd"},
      {"{\\rtf1 a" + abre + "x" + cierra + "b}", "ab"},             // a million nested groups
      {"{\\rtf1 a" + abre + "x", "a"},
      {R"({\rtf1 a{\u99999?\u-99999?\uc2147483647\u65?bcd}e})", "aAe"},
      {R"({\rtf1 a\fs-5 b\fs0 c\li2147483647 d\fi-2147483648 e\f-2147483648 f\cf99999 g\cf-1 h\highlight-7 i})",
       "abcdefghi"},
      {R"({\rtf1 a\bin-5 b\bin99999999999 c})", "ab"},
      {R"({\rtf1 a\'zz b\'4)", "azz b"},
      {R"({\rtf1 a\'4g\')", "ag"},
      {R"({\rtf1 a\)", "a"},
      {QByteArray("{\\rtf1 a\0b\x01\x1f" "c}", 14), "abc"},
      {R"({\rtf1{\fonttbl{\f0\fcharset177)", ""},
      {R"({\rtf1{\colortbl\red999\green-4\blue)", ""},
      {R"({\rtf1 \*a\*\*\* b})", "a b"},
  };
  for (const auto& c : casos) EXPECT_EQ(leer(c.rtf), c.esperado) << c.rtf.left(60).constData();
}

TEST(LectorRtf, TablasEnormes) {
  QByteArray fuentes = "{\\rtf1{\\fonttbl";
  QByteArray colores = "{\\colortbl";
  QByteArray tabs = "\\pard";
  for (int i = 0; i < 100000; ++i) {
    fuentes += "{\\f" + QByteArray::number(i) + " F" + QByteArray::number(i) + ";}";
    colores += "\\red1\\green2\\blue3;";
    tabs += "\\tx" + QByteArray::number(i + 1);
  }
  QTextDocument doc;
  ASSERT_TRUE(gbLeerRtf(fuentes + "}" + colores + "}" + tabs + "\\f5\\cf7 x\\par}", doc));
  EXPECT_EQ(texto(doc), "x\n");
  EXPECT_EQ(formatoDe(doc, "x").fontFamilies().toStringList(), QStringList{"F5"});
  EXPECT_EQ(formatoDe(doc, "x").foreground().color(), QColor(1, 2, 3));
  EXPECT_EQ(parrafoDe(doc, "x").tabPositions().size(), 64);
}

TEST(LectorRtf, LimitesDeTamano) {
  QByteArray parrafos = "{\\rtf1 ";
  for (int i = 0; i < 300000; ++i) parrafos += "\\par ";
  QTextDocument doc;
  ASSERT_TRUE(gbLeerRtf(parrafos + "}", doc));
  EXPECT_LE(doc.blockCount(), 200000);
  EXPECT_GT(doc.blockCount(), 100000);

  ASSERT_TRUE(gbLeerRtf("{\\rtf1 " + QByteArray(6'000'000, 'a') + "}", doc));
  EXPECT_EQ(doc.characterCount() - doc.blockCount(), 4'000'000);  // the run goes on in 2000 blocks
}

// What a damaged page hands to Qt's layout, whose time grows with the square of a block's
// longest run without white space and of its number of tabs.
struct Bloques {
  int nRacha = 0;        // the longest run without white space in one block
  int nTabuladores = 0;  // the most tabs in one block
  QString sSeguido;      // the text of every block, nothing between them
};

Bloques medir(const QTextDocument& doc) {
  Bloques r;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    int nRacha = 0;
    for (const QChar c : b.text()) {
      if (c.isLowSurrogate()) continue;
      nRacha = c.isSpace() && c != QChar(0xA0) ? 0 : nRacha + 1;
      r.nRacha = std::max(r.nRacha, nRacha);
    }
    r.nTabuladores = std::max(r.nTabuladores, static_cast<int>(b.text().count('\t')));
    r.sSeguido += b.text();
  }
  return r;
}

TEST(LectorRtf, PaginasQueQtTardariaEnColocar) {
  const QByteArray hex = [] {
    QByteArray s;
    for (int i = 0; i < 1 << 20; ++i) s += "0123456789abcdef"[i % 16];
    return s;
  }();
  const QByteArray palabra(250'000, 'x');
  const QByteArray tabs = QByteArray("\\tab ").repeated(200'000);
  const QString sTabsComoQuedan = QString(256, '\t') + QString(200'000 - 256, ' ');
  const QString sEmoji = u(u"\U0001F600");
  const struct {
    const char* sCaso;
    QByteArray rtf;
    QString esperado;  // the text of all blocks, nothing between them
    int nBloques;
    int nTabuladores;
  } casos[] = {
      {"un millón de cifras", "{\\rtf1 " + hex + "}", QString::fromLatin1(hex), 525, 0},
      {"una palabra de 250.000 letras entre otras",
       "{\\rtf1\\pard\\li360\\fi-360\\sa120\\qj Antes " + palabra + " despu\\'e9s\\par Otro\\par}",
       "Antes " + QString::fromLatin1(palabra) + u(u" despuésOtro"), 127, 0},
      {"200.000 tabuladores", "{\\rtf1\\pard\\tx1800\\tqr\\tx6200 " + tabs + "\\par}", sTabsComoQuedan, 2, 256},
      {"tabuladores en párrafos cortos", "{\\rtf1 " + QByteArray("a\\tab b\\tab c\\par ").repeated(100'000) + "}",
       QString("a\tb\tc").repeated(100'000), 100'001, 2},
      // Bounds: 2000 characters stay on one line, the 2001st goes on the next.
      {"2000 letras", "{\\rtf1 " + QByteArray(2000, 'a') + "}", QString(2000, 'a'), 1, 0},
      {"2001 letras", "{\\rtf1 " + QByteArray(2001, 'a') + "}", QString(2001, 'a'), 2, 0},
      {"256 tabuladores", "{\\rtf1 " + QByteArray("\\tab ").repeated(256) + "}", QString(256, '\t'), 1, 256},
      {"257 tabuladores", "{\\rtf1 " + QByteArray("\\tab ").repeated(257) + "}", QString(256, '\t') + ' ', 1, 256},
      {"tabuladores de un párrafo partido",
       "{\\rtf1 " + QByteArray("\\tab ").repeated(200) + QByteArray(3000, 'a') + QByteArray("\\tab ").repeated(100) + "}",
       QString(200, '\t') + QString(3000, 'a') + QString(56, '\t') + QString(44, ' '), 2, 200},
      // The run counts across formats; a space or a line break ends it, a no-break space does not.
      {"formatos", "{\\rtf1 {\\b " + QByteArray(1500, 'a') + "}{\\i " + QByteArray(1500, 'b') + "}}",
       QString(1500, 'a') + QString(1500, 'b'), 2, 0},
      {"espacios", "{\\rtf1 " + (QByteArray(1999, 'a') + ' ').repeated(100) + "}",
       QString(QString(1999, 'a') + ' ').repeated(100), 1, 0},
      {"saltos de línea", "{\\rtf1 " + (QByteArray(1999, 'a') + "\\line ").repeated(100) + "}",
       QString(QString(1999, 'a') + QChar(0x2028)).repeated(100), 1, 0},
      {"espacio duro", "{\\rtf1 " + QByteArray(1500, 'a') + "\\~" + QByteArray(1500, 'a') + "}",
       QString(1500, 'a') + QChar(0xA0) + QString(1500, 'a'), 2, 0},
      {"texto oculto", "{\\rtf1 " + QByteArray(1500, 'a') + "{\\v " + QByteArray(5000, 'v') + "}" +
       QByteArray(500, 'a') + "}", QString(2000, 'a'), 1, 0},
      // A pair of surrogates is one character, never split.
      {"pares", "{\\rtf1 " + QByteArray("\\u-10179?\\u-8704?").repeated(2500) + "}", sEmoji.repeated(2500), 2, 0},
  };
  for (const auto& c : casos) {
    QTextDocument doc;
    ASSERT_TRUE(gbLeerRtf(c.rtf, doc)) << c.sCaso;
    const Bloques b = medir(doc);
    EXPECT_LE(b.nRacha, 2000) << c.sCaso;
    EXPECT_EQ(b.nTabuladores, c.nTabuladores) << c.sCaso;
    EXPECT_EQ(doc.blockCount(), c.nBloques) << c.sCaso;
    EXPECT_TRUE(b.sSeguido == c.esperado) << c.sCaso << ": " << b.sSeguido.left(80).toStdString();
  }
}

// The blocks of a broken paragraph look like the lines of one: the paragraph's alignment,
// margins and direction on every block, its spacing before and its first-line indent only on
// the first, its spacing after only on the last.
TEST(LectorRtf, PartesDeUnParrafoLargo) {
  QTextDocument doc;
  ASSERT_TRUE(gbLeerRtf("{\\rtf1\\pard\\qc\\rtlpar\\li720\\ri360\\fi-360\\sb240\\sa120\\tx1800 Antes\\par " +
                            QByteArray(5000, 'x') + "\\par Despu\\'e9s\\par}",
                        doc));
  ASSERT_EQ(doc.blockCount(), 6);  // Antes, three parts, Después, and the empty last paragraph
  const QTextBlock antes = doc.begin();
  QTextBlock b = antes.next();
  for (int i = 0; i < 3; ++i, b = b.next()) {
    const QTextBlockFormat f = b.blockFormat();
    EXPECT_EQ(b.text(), QString(i < 2 ? 2000 : 1000, 'x')) << i;
    EXPECT_EQ(f.alignment(), antes.blockFormat().alignment()) << i;
    EXPECT_EQ(f.layoutDirection(), Qt::RightToLeft) << i;
    EXPECT_EQ(f.leftMargin(), 48) << i;
    EXPECT_EQ(f.rightMargin(), 24) << i;
    EXPECT_EQ(f.textIndent(), i == 0 ? -24 : 0) << i;
    EXPECT_EQ(f.topMargin(), i == 0 ? 16 : 0) << i;
    EXPECT_EQ(f.bottomMargin(), i == 2 ? 8 : 0) << i;
    // The stops placed for where each part's first line starts; the hanging indent is a stop of
    // the first part only.
    QList<qreal> paradas;
    for (const auto& t : f.tabPositions()) paradas << t.position;
    EXPECT_EQ(paradas, (i == 0 ? QList<qreal>{24, 96} : QList<qreal>{72})) << i;
  }
  EXPECT_EQ(b.text(), u(u"Después"));
  EXPECT_EQ(b.blockFormat(), antes.blockFormat());  // the next paragraph as any other
}

TEST(LectorRtf, Fichero) {
  const fs::path carpeta = fs::temp_directory_path() / ("zv_rtf_" + std::to_string(::getpid()));
  fs::create_directories(carpeta);
  const std::string sRuta = (carpeta / "LEXICO_Ñ.RTF").string();
  std::ofstream(sRuta, std::ios::binary) << R"({\rtf1\ansi\ansicpg1252 \'d1u})";
  QTextDocument doc;
  EXPECT_TRUE(gbCargarRtf(sRuta, doc));
  EXPECT_EQ(texto(doc), u(u"Ñu"));
  EXPECT_FALSE(gbCargarRtf((carpeta / "NO_ESTA.RTF").string(), doc));
  EXPECT_TRUE(doc.isEmpty());
  EXPECT_FALSE(gbCargarRtf(carpeta.string(), doc));  // a folder
  EXPECT_TRUE(doc.isEmpty());
  fs::remove_all(carpeta);
}

// A page is read into the memory it fills, not into room for the largest page the reader
// accepts: with the address space the program may still take bounded far below that size, a
// small page loads.
TEST(LectorRtf, FicheroLeidoEnLaMemoriaQueOcupa) {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
  GTEST_SKIP() << "the address sanitizer reserves address space of its own";
#else
  const fs::path carpeta = fs::temp_directory_path() / ("zv_rtf_memoria_" + std::to_string(::getpid()));
  fs::create_directories(carpeta);
  const std::string sRuta = (carpeta / "AYUDA.RTF").string();
  std::ofstream(sRuta, std::ios::binary) << R"({\rtf1\ansi\ansicpg1252 P\'e1gina})";
  QTextDocument doc;
  ASSERT_TRUE(gbCargarRtf(sRuta, doc));  // what a first load sets up once is in place
  long nPaginas = 0;
  std::ifstream("/proc/self/statm") >> nPaginas;
  ASSERT_GT(nPaginas, 0);
  rlimit antes{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &antes), 0);
  rlimit limite = antes;
  constexpr rlim_t cnHolgura = 24 * 1024 * 1024;
  limite.rlim_cur = std::min(antes.rlim_max, static_cast<rlim_t>(nPaginas) * sysconf(_SC_PAGESIZE) + cnHolgura);
  ASSERT_EQ(setrlimit(RLIMIT_AS, &limite), 0);
  bool bLeido = false;
  try {
    bLeido = gbCargarRtf(sRuta, doc);
  } catch (const std::bad_alloc&) {
  }
  ASSERT_EQ(setrlimit(RLIMIT_AS, &antes), 0);
  EXPECT_TRUE(bLeido);
  EXPECT_EQ(texto(doc), u(u"Página"));
  fs::remove_all(carpeta);
#endif
}

}  // namespace
