// The Hebrew letters taken from the OSIS text: only the written consonants of the words.
#include <gtest/gtest.h>

#include <QBuffer>
#include <stdexcept>

#include "datos/texto_hebreo.h"

namespace {

// Letter codes of a Hebrew text written without points: alef 0xE0 .. tav 0xFA, spaces kept.
std::string Codigos(std::u16string_view sHebreo) {
  std::string sCodigos;
  for (const char16_t c : sHebreo) sCodigos += c == u' ' ? ' ' : static_cast<char>(c - u'\u05D0' + 0xE0);
  return sCodigos;
}

Libro Leer(const char* sXml) {
  QByteArray xml(sXml);
  QBuffer buffer(&xml);
  buffer.open(QIODevice::ReadOnly);
  return gLeerLibroOsis(buffer);
}

// Every trap of the source in two short chapters.
constexpr const char* csOsis = R"(<?xml version="1.0" encoding="utf-8"?>
<osis xmlns="http://www.bibletechnologies.net/2003/OSIS/namespace">
  <osisText osisIDWork="OSHB">
    <header><work osisWork="OSHB"><title>תנ״ך</title></work></header>
    <div type="book" osisID="Gen">
      <chapter osisID="Gen.1">
        <verse osisID="Gen.1.1">
          <w lemma="b/7225" morph="HR/Ncfsa" id="01xeN">בְּ/רֵאשִׁ֖ית</w>
          <w lemma="5921 a">עַל</w><seg type="x-maqqef">־</seg><w lemma="6440">פְּנֵ֣י</w>
          <w lemma="3318">הוצא</w><note type="variant"><catchWord>הוצא</catchWord><rdg type="x-qere"><w lemma="3318">הַיְצֵ֣א</w></rdg></note>
          <w lemma="1512">גָּח֜<seg type="x-large">וֹ</seg>ן</w>
          <note n="5">Large letter(s). Shown as large letters.</note>
          <w lemma="259">אֶחָֽד</w><seg type="x-sof-pasuq">׃</seg>
          <seg type="x-pe">פ</seg>
        </verse>
        <verse osisID="Gen.1.2">
          <w lemma="c/7901">וַ/יִּשְׁכַּב֙</w><note type="alternative"><catchWord>וַ/יִּשְׁכַּב֙</catchWord><rdg type="x-accent">וַ/יִּשְׁכַּ֕ב</rdg></note>
          <w lemma="3068">יְהוָ֣ה</w><seg type="x-paseq">׀</seg>
          <note>KJV:Gen.1.3</note>
          <note n="8">Inverted nun in the text.</note>
          <seg type="x-reversednun">׆</seg>
          <seg type="x-samekh">ס</seg>
        </verse>
      </chapter>
      <chapter osisID="Gen.12">
        <verse osisID="Gen.12.20"><w>ךםןףץ</w><w>֑</w></verse>
      </chapter>
    </div>
  </osisText>
</osis>
)";

TEST(TextoHebreo, SoloLasConsonantesEscritasDeLasPalabras) {
  const Libro libro = Leer(csOsis);
  ASSERT_EQ(libro.size(), 3u);
  // Ketiv, not qere; no note; the large vav kept; maqaf, sof pasuq, pe and samekh dropped.
  EXPECT_EQ(libro[0].sTexto, Codigos(u"בראשית על פני הוצא גחון אחד"));
  // No alternative accentuation, paseq or inverted nun; a word without letters is no word.
  EXPECT_EQ(libro[1].sTexto, Codigos(u"וישכב יהוה"));
  EXPECT_EQ(libro[2].sTexto, "\xEA\xED\xEF\xF3\xF5");  // final forms keep their own codes
  EXPECT_EQ((std::pair{libro[2].nCapitulo, libro[2].nVersiculo}), (std::pair{12, 20}));
  EXPECT_EQ(gsLetrasDelLibro(libro), Codigos(u"בראשיתעלפניהוצאגחוןאחדוישכביהוהךםןףץ"));
}

TEST(TextoHebreo, CodigosDeLetra) {
  const std::pair<char16_t, unsigned> aCasos[] = {
      {u'א', 0xE0}, {u'ך', 0xEA}, {u'כ', 0xEB}, {u'ץ', 0xF5}, {u'צ', 0xF6}, {u'ת', 0xFA},
      {u'\u05BC', 0}, {u'\u05BE', 0}, {u'\u05C3', 0}, {u'\u05C6', 0}, {u'/', 0}, {u'\u05F3', 0}};
  for (const auto& [c, nCodigo] : aCasos) EXPECT_EQ(gcCodigoLetra(c), nCodigo) << std::hex << int(c);
}

TEST(TextoHebreo, XmlRotoEsUnError) {
  EXPECT_THROW(Leer("<osis><verse osisID=\"Gen.1.1\"><w>א</verse></osis>"), std::runtime_error);
}

}  // namespace
