/*
 * Builds the theme word lists that the theme search reads: the theme names for display and, in
 * gsTemas, each theme's words in group 1, with their Spanish form in slot 1 and their Hebrew
 * transliteration in slot 2. gRellenarTemas must run before anything reads gsTemas. It empties
 * every slot, copies the table in, and then derives each Hebrew form from its Spanish form. The
 * theme search later writes slot 3, the form altered by the search type. In the table, "DA\xD1"
 * "ADO" is split because the hex escape would otherwise also swallow the hex digits A and D that
 * follow it.
 */
#include "busqueda/basBusquedas.h"

#include "plataforma/recortar.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"

// Indexed from 1 like the themes of gsTemas: entry 0 is an empty placeholder so that
// csNombresTemas[t] names theme t.
const char* const csNombresTemas[cnTemas + 1] = {
    "", "Catástrofes", "Conspiraciones", "Destino", "Economía", "Familia", "Política", "Religión", "Salud",
    "Vida sentimental"};

namespace {

// Slots of a word's forms in gsTemas[t][grupo][w]. Only group 1 is filled from the table.
constexpr size_t cnFormaEspanol = 1;
constexpr size_t cnFormaHebreo = 2;
constexpr size_t cnGrupo = 1;

// The words of each theme in their fixed order: a word's place is the number written into
// the results, so the order may never change. Ñ is the Windows-1252 byte 0xD1.
const char* const ksPalabrasTemas[cnTemas][cnPalabrasTema] = {
    // Catástrofes
    {"ACCIDENTE", "DESGRACIA", "CALAMIDAD", "SINIESTRO", "PERDIDA", "EPIDEMIA", "CASTIGO", "APLAZAR",
     "INFORTUNIO", "DESVENTURA", "ADVERSIDAD", "FATALIDAD", "TRAGEDIA", "PERCANCE", "DA\xD1" "ADO", "LESION",
     "LEVEDAD", "POSTERGAR", "EXPLOSION", "ATENTADO", "A SALVO", "CULPABLE", "ASALTO", "ATRACO", "DEMORAR",
     "CRIMEN", "TESTIGO", "MUERTE"},
    // Conspiraciones
    {"SILENCIO", "APLAZAR", "VERDAD", "COMPLOT", "POSTERGAR", "TRAICION", "CONJURA", "INTRIGA", "MENTIRA",
     "FALSEDAD", "OCULTAR", "DEMORAR", "FALSEAR", "INCIERTO", "SINARQUIA", "MAGNICIDIO"},
    // Destino
    {"BRILLO", "OSCURIDAD", "LARGA VIDA", "ALTO FIN", "SIN META", "SIGNOS", "POSTERGAR", "CAMINO", "SENDERO",
     "ELEVACION", "FATALIDAD", "PORVENIR", "SOMBRA", "FORTUNA", "APLAZAR", "SUERTE", "HONORES", "FELICIDAD",
     "TRANQUILIDAD", "EN ORDEN", "EQUILIBRIO", "DEMORAR", "BIENESTAR"},
    // Economía
    {"CANTIDAD", "DINERO", "DEMORAR", "SORTEO", "AZAROSO", "BENEFICIO", "BENEFICIAR", "SUERTE", "RIQUEZA",
     "VALORES", "POSTERGAR", "NEGOCIO", "ARRUINAR", "APLAZAR", "TRABAJO", "MEJORAR", "MALA SUERTE",
     "DESPIDO", "EMPEORAR", "PERDER", "ASCENSO", "CAMBIO", "TRIUNFO"},
    // Familia
    {"INDEPENDENCIA", "CONVULSION", "POSTERGAR", "TRANQUILIDAD", "FELICIDAD", "BIENESTAR", "EXITOSO",
     "SIN HIJOS", "DEMORAR", "CON HIJOS", "PROBLEMA", "CUIDADO", "COMPA\xD1" "IA", "APLAZAR", "MALESTAR",
     "INFLUENCIA", "SEGURIDAD", "PELIGRO"},
    // Política
    {"PUESTO", "PELIGRO", "APLAZAR", "JUDICIAL", "JUICIO", "GRAN PODER", "CAPACIDAD", "DEMORAR",
     "DESTITUCION", "NOMBRAMIENTO", "DIFICULTAD", "DERROTA", "POSTERGAR", "VICTORIA", "ASTUCIA"},
    // Religión
    {"PRUEBA", "PAZ PROFUNDA", "DEMORAR", "ESPIRITUAL", "APERTURA", "CONVERSION", "VISION", "CRISIS",
     "PERDIDA", "CREENCIA", "FE A PRUEBA", "POSTERGAR", "ESCUCHAR", "PALABRA", "REVELAR", "REVELACION",
     "SABIDURIA", "APLAZAR", "CON DIOS", "CONTRA DIOS", "COLERA", "PERDON", "CASTIGO", "CAMINO", "SENDERO"},
    // Salud
    {"PROBLEMA", "ENFERMEDAD", "GRAVEDAD", "APLAZAR", "LEVEDAD", "SANACION", "CURACION", "DOLORES",
     "POSTERGAR", "INFECCION", "TRASTORNO", "DESORDEN", "FUERZA", "ANIMAR", "AFECCION", "DEMORAR", "ENERGIA",
     "INMUNIDAD", "VOLUNTAD", "COMPLICACION"},
    // Vida sentimental
    {"ENAMORAMIENTO", "ROMANCE", "APLAZAR", "FRIALDAD", "SOLEDAD", "ANTIPATIA", "ENEMISTAD", "DESAMOR",
     "RUPTURA", "PADECIMIENTO", "FELICIDAD", "AMISTAD", "GALANTEO", "DEMORAR", "CORTEJO", "COMPA\xD1" "IA",
     "TERNURA", "AFECTO", "EMOCION", "CARI\xD1" "O", "POSTERGAR", "FIDELIDAD", "AVENTURA", "NOVEDAD",
     "PASION", "INFIDELIDAD", "SEXUALIDAD"},
};

}  // namespace

void gRellenarTemas() {
  // Every slot is cleared first, including groups and forms that the table never reaches, so a
  // second fill keeps nothing of the first.
  for (auto& tema : gsTemas)
    for (auto& grupo : tema)
      for (auto& palabra : grupo) palabra.fill("");

  // The table counts from 0 and gsTemas from 1, hence t - 1 and w - 1. A theme with fewer words
  // than cnPalabrasTema has null pointers in its remaining cells, because aggregate initialisation
  // zero-fills them. The test skips those cells and leaves their Spanish form empty.
  for (size_t t = 1; t <= cnTemas; ++t)
    for (size_t w = 1; w <= cnPalabrasTema; ++w)
      if (const char* sPalabra = ksPalabrasTemas[t - 1][w - 1]) gsTemas[t][cnGrupo][w][cnFormaEspanol] = sPalabra;

  // Spaces go before the transliteration, so only the last letter of a whole entry can take
  // a final form ("SIN META" keeps an ordinary nun).
  for (size_t t = 1; t <= cnTemas; ++t)
    for (size_t w = 1; w <= cnPalabrasTema; ++w) {
      auto& formas = gsTemas[t][cnGrupo][w];
      // The Hebrew form is trimmed after transliteration and is built only from slot 1, so it
      // always matches the Spanish form just written.
      formas[cnFormaHebreo] = gsRecortar(gsDeEspanolAHebreo(gsQuitarEspacios(formas[cnFormaEspanol])));
    }
}
