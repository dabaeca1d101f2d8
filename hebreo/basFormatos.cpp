/*
 * Provides the Hebrew letter services, the message boxes, conversions that do not throw, and a
 * directory lookup. Most character services run their body through servicioDeTexto. It wraps the
 * body in gbEjecutarPaso and rejects texts over 32767 characters with an overflow error. When the
 * user cancels the error box, the caller gets its own input back. Letters are single-byte codes
 * from 0xE0 alef to 0xFA tav, and each final form sits one code below its ordinary form (kKafFinal
 * 0xEA, kKaf 0xEB). The year numerals report through gbEjecutarPaso directly and give the empty
 * text on failure.
 */
#include "hebreo/basFormatos.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>

#include "hebreo/basConstantes.h"
#include "hebreo/basVariables.h"
#include "hebreo/ejecutar_paso.h"
#include "plataforma/ceder.h"
#include "plataforma/recortar.h"

namespace {

constexpr size_t cnMaxCaracteres = 32767;

// The services count character positions with 16-bit integers.
void comprobarLongitud(const std::string& sTexto) {
  if (sTexto.size() > cnMaxCaracteres) throw ErrorEjecucion(errores::cnDesbordamiento, "Desbordamiento");
}

// Runs a character-by-character service under the error convention: its input is the
// failure value.
template <class Cuerpo>
std::string servicioDeTexto(const char* sNombre, const std::string& sTexto, Cuerpo&& fCuerpo) {
  std::string sResultado;
  const bool bBien = gbEjecutarPaso(sNombre, [&] {
    // The result is cleared on every attempt, so a Retry after a partial run does not append to
    // the output of the failed one.
    sResultado.clear();
    comprobarLongitud(sTexto);
    fCuerpo(sResultado);
  });
  // On failure the input itself is returned, not an empty text, so a caller always gets something
  // to show.
  return bBien ? sResultado : sTexto;
}

constexpr unsigned char kAlef = 0xE0, kBet = 0xE1, kGimel = 0xE2, kDalet = 0xE3, kHe = 0xE4, kVav = 0xE5,
                        kZayin = 0xE6, kHet = 0xE7, kTet = 0xE8, kYod = 0xE9, kKafFinal = 0xEA, kKaf = 0xEB,
                        kLamed = 0xEC, kMemFinal = 0xED, kMem = 0xEE, kNunFinal = 0xEF, kNun = 0xF0,
                        kSamekh = 0xF1, kAyin = 0xF2, kPeFinal = 0xF3, kPe = 0xF4, kTsadiFinal = 0xF5,
                        kTsadi = 0xF6, kQof = 0xF7, kResh = 0xF8, kShin = 0xF9, kTav = 0xFA;
constexpr unsigned char kEnie = 0xD1;  // Ñ in Windows-1252

bool esFinal(unsigned char c) {
  return c == kKafFinal || c == kMemFinal || c == kNunFinal || c == kPeFinal || c == kTsadiFinal;
}

// Latin form of each letter code, 0xE0 to 0xFA.
const char* const ksFormasLatinas[27] = {"A", "B", "G", "D", "H", "V", "Z", "J", "T", "I", "K", "K", "L", "M",
                                         "M", "N", "N", "S", "O", "P", "P", "TS", "TS", "Q", "R", "SH", "T"};

}  // namespace

std::string gsQuitarEspacios(const std::string& sTexto) {
  return servicioDeTexto("gsQuitarEspacios", sTexto, [&](std::string& r) {
    for (char c : sTexto) {
      gCederEventos();
      if (c != ' ') r += c;
    }
  });
}

std::string gsInvertirTexto(const std::string& sTexto) {
  return servicioDeTexto("gsInvertirTexto", sTexto, [&](std::string& r) {
    r.reserve(sTexto.size());
    for (auto it = sTexto.rbegin(); it != sTexto.rend(); ++it) {
      gCederEventos();
      r += *it;
    }
  });
}

std::string gsQuitarSofits(const std::string& sTexto) {
  return servicioDeTexto("gsQuitarSofits", sTexto, [&](std::string& r) {
    r.reserve(sTexto.size());
    for (char c : sTexto) {
      gCederEventos();
      const auto u = static_cast<unsigned char>(c);
      // A final form becomes its ordinary form by adding one (0xED mem final gives 0xEE mem);
      // every other byte passes unchanged.
      r += static_cast<char>(esFinal(u) ? u + 1 : u);
    }
  });
}

// The letters are read from last to first, so the Latin comes out in the reverse of the stored
// order. Tsadi and shin give two Latin letters each, a blank stays a blank, and any byte outside
// 0xE0..0xFA is dropped. Example: the codes E0 E1 give "BA".
std::string gsDeHebreoAEspanol(const std::string& sTexto) {
  return servicioDeTexto("gsDeHebreoAEspanol", sTexto, [&](std::string& r) {
    for (auto it = sTexto.rbegin(); it != sTexto.rend(); ++it) {
      gCederEventos();
      const auto u = static_cast<unsigned char>(*it);
      if (u == ' ')
        r += ' ';
      else if (u >= kAlef && u <= kTav)
        r += ksFormasLatinas[u - kAlef];
    }
  });
}

std::string gsDeEspanolAHebreo(const std::string& sTexto) {
  return servicioDeTexto("gsDeEspanolAHebreo", sTexto, [&](std::string& r) {
    const size_t n = sTexto.size();
    for (size_t i = 0; i < n; ++i) {
      gCederEventos();
      const auto c = static_cast<unsigned char>(sTexto[i]);
      const bool bUltima = i + 1 == n;
      const char siguiente = bUltima ? '\0' : sTexto[i + 1];
      // A letter takes its final form when it is the last character or comes before a blank.
      // Example: "MN" gives mem, then nun final.
      const bool bFinDePalabra = bUltima || siguiente == ' ';
      // Letters of this character, in display order, put in front of the result.
      std::string sLetras;
      // It assigns a single code rather than appending, so each character yields at most one
      // letter unless a case sets sLetras directly.
      auto letra = [&](unsigned char h) { sLetras = static_cast<char>(h); };
      auto formaFinal = [&](unsigned char final, unsigned char normal) { letra(bFinDePalabra ? final : normal); };
      switch (c) {
        case ' ': letra(' '); break;
        case 'A': case 'E': case '1': letra(kAlef); break;
        case 'B': case '2': letra(kBet); break;
        case 'C': formaFinal(kTsadiFinal, kTsadi); break;
        case 'D': case '4': letra(kDalet); break;
        case 'F': case 'P': formaFinal(kPeFinal, kPe); break;
        case 'G': case '3': letra(kGimel); break;
        case 'H':
          // An "H" after "S" adds nothing, because that "S" has already become shin (see the "S"
          // case).
          if (i == 0 || sTexto[i - 1] != 'S') letra(kHe);
          break;
        case '5': letra(kHe); break;
        case 'I': case 'Y': letra(kYod); break;
        case 'J': case '8': letra(kHet); break;
        case 'K': formaFinal(kKafFinal, kKaf); break;
        case 'L': letra(kLamed); break;
        case 'M': formaFinal(kMemFinal, kMem); break;
        case 'N': formaFinal(kNunFinal, kNun); break;
        // Ñ gives the two codes kYod and kNun. The nun here is never the final form, even at the
        // end of a word.
        case kEnie: sLetras = "\xE9\xF0"; break;
        case 'Q': letra(kQof); break;
        case 'R': letra(kResh); break;
        case 'S': letra(!bUltima && siguiente == 'H' ? kShin : kSamekh); break;
        case 'T': letra(kTav); break;
        case '9': letra(kTet); break;
        case 'U': case 'V': case 'W': case 'O': case '6': letra(kVav); break;
        // X gives the two codes kSamekh and kKaf.
        case 'X': sLetras = "\xF1\xEB"; break;
        case 'Z': case '7': letra(kZayin); break;
        default: break;
      }
      // Each character's letters go in front of what was built so far, so the Hebrew runs in the
      // reverse of the Latin order. Lower-case letters and characters with no case leave sLetras
      // empty and add nothing.
      r.insert(0, sLetras);
    }
  });
}

std::string gsTraducirFechaAlHebreo(const std::string& sFecha) {
  static const unsigned char kUnidades[9] = {kAlef, kBet, kGimel, kDalet, kHe, kVav, kZayin, kHet, kTet};
  static const unsigned char kDecenas[9] = {kYod, kKaf, kLamed, kMem, kNun, kSamekh, kAyin, kPe, kTsadi};
  std::string sResultado;
  const bool bBien = gbEjecutarPaso("gsTraducirFechaAlHebreo", [&] {
    sResultado.clear();
    comprobarLongitud(sFecha);
    // An empty text, or one with any non-digit after trimming, yields the empty result without an
    // error.
    if (!gbEsNumerico(gsRecortar(sFecha))) return;
    // Characters 1 to 4 of the untrimmed text; a missing one gives no letter.
    auto digito = [&](size_t k) -> int {
      if (k >= sFecha.size()) return 0;
      const char c = sFecha[k];
      return c >= '1' && c <= '9' ? c - '0' : 0;
    };
    std::string sMillares, sCentenas, sDecenas, sUnidades;
    if (const int d = digito(0)) sMillares = static_cast<char>(kUnidades[d - 1]);
    int h = sFecha.size() > 1 ? gnConvertirAEntero(sFecha.substr(1, 1)) : 0;
    // Hundreds are built greedily: tav for 4 (at most twice), then shin 3, resh 2, qof 1. Each
    // letter is inserted in front, so a smaller one precedes the larger ones. Example: 9 gives
    // qof, tav, tav.
    for (int nVeces = 0; h > 3 && nVeces < 2; ++nVeces) {
      sCentenas.insert(0, 1, static_cast<char>(kTav));
      h -= 4;
    }
    if (h > 2) {
      sCentenas.insert(0, 1, static_cast<char>(kShin));
      h -= 3;
    }
    if (h > 1) {
      sCentenas.insert(0, 1, static_cast<char>(kResh));
      h -= 2;
    }
    if (h > 0) sCentenas.insert(0, 1, static_cast<char>(kQof));
    if (const int d = digito(2)) sDecenas = static_cast<char>(kDecenas[d - 1]);
    if (const int d = digito(3)) sUnidades = static_cast<char>(kUnidades[d - 1]);
    // The letters are ordered units, tens, hundreds, thousands. Example: "1987" gives zayin, pe,
    // qof, tav, tav, alef.
    sResultado = sUnidades + sDecenas + sCentenas + sMillares;
  });
  return bBien ? sResultado : std::string();
}

std::string gsAlterarPalabra(const std::string& sPalabra, int16_t nTipo) {
  return servicioDeTexto("gsAlterarPalabra", sPalabra, [&](std::string& r) {
    r.reserve(sPalabra.size());
    for (char ch : sPalabra) {
      gCederEventos();
      auto c = static_cast<unsigned char>(ch);
      // A final form is folded to its ordinary form before the lookup, so the result never holds a
      // final form.
      if (esFinal(c)) c = static_cast<unsigned char>(c + 1);
      const auto p = gsAlfabetoHebreo.find(static_cast<char>(c));
      if (p != std::string::npos) {
        const size_t n = gsAlfabetoHebreo.size();
        size_t q = p;
        switch (nTipo) {
          // The lookup is in gsAlfabetoHebreo, whose 22 letters have no finals. Atbash mirrors the
          // position, and next and previous wrap around the ends. With n = 22, alef (p = 0) gives
          // tav under both Atbash and Anterior. The standard type only folds finals, and blanks
          // pass unchanged.
          case cnTipoAtbash: q = n - 1 - p; break;
          case cnTipoSiguiente: q = (p + 1) % n; break;
          case cnTipoAnterior: q = (p + n - 1) % n; break;
          default: break;
        }
        c = static_cast<unsigned char>(gsAlfabetoHebreo[q]);
      }
      r += static_cast<char>(c);
    }
  });
}

// ---- Error reporter and message boxes ----

std::string gsTextoError(int32_t nError, const std::string& sDescripcion) {
  return "Se ha producido un error " + std::to_string(nError) + " (" + sDescripcion + ").";
}

int16_t gnMostrarError(const std::string& /*sProcedimiento*/, int32_t nError, const std::string& sDescripcion) {
  return gnMostrarCuadro(IconoCuadro::Critico, BotonesCuadro::ReintentarCancelar, csTitulo,
                         gsTextoError(nError, sDescripcion));
}

int16_t gnMostrarErrorImpresora(const std::string& /*sProcedimiento*/, int32_t nError,
                                const std::string& sDescripcion) {
  return gnMostrarCuadro(IconoCuadro::Critico, BotonesCuadro::ReintentarCancelar, csTitulo,
                         "Se ha producido un error " + std::to_string(nError) + " (" + sDescripcion +
                             ") al enviar el documento a la impresora.");
}

void gMostrarInformacion(const std::string& sMensaje) {
  gnMostrarCuadro(IconoCuadro::Informacion, BotonesCuadro::Aceptar, csTitulo, sMensaje);
}

void gMostrarAviso(const std::string& sMensaje) {
  gnMostrarCuadro(IconoCuadro::Exclamacion, BotonesCuadro::Aceptar, csTitulo, sMensaje);
}

int16_t gnPreguntar(const std::string& sPregunta) {
  return gnMostrarCuadro(IconoCuadro::Pregunta, BotonesCuadro::SiNo, csTitulo, sPregunta);
}

// ---- Conversions ----

double gdConvertirADoble(double dValor) { return std::isfinite(dValor) ? dValor : 0; }

double gdConvertirADoble(const std::string& sValor) {
  // A number as the Spanish locale writes it: optional sign, digits, a decimal comma or point.
  std::string s = gsRecortar(sValor);
  // A decimal comma is accepted by turning it into a point before parsing, so "-3,5" gives -3.5.
  for (char& c : s)
    if (c == ',') c = '.';
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool bDigitos = false, bPunto = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9')
      bDigitos = true;
    else if (s[i] == '.' && !bPunto)
      bPunto = true;
    else
      return 0;
  }
  if (!bDigitos) return 0;
  errno = 0;
  const double d = std::strtod(s.c_str(), nullptr);
  // A value strtod cannot represent sets errno and gives 0; otherwise the double overload turns an
  // infinite result into 0.
  return errno == 0 ? gdConvertirADoble(d) : 0;
}

int16_t gnConvertirAEntero(double dValor) {
  if (!std::isfinite(dValor)) return 0;
  // nearbyint rounds in the current mode, by default to nearest with ties to even, so 2.5 gives 2
  // and 3.5 gives 4. Anything outside -32768..32767, such as 40000, gives 0.
  const double d = std::nearbyint(dValor);
  return d < -32768 || d > 32767 ? 0 : static_cast<int16_t>(d);
}

int16_t gnConvertirAEntero(const std::string& sValor) { return gnConvertirAEntero(gdConvertirADoble(sValor)); }

// Only ASCII digits pass. A sign, a point, a blank or the empty text gives false.
bool gbEsNumerico(const std::string& sTexto) {
  if (sTexto.empty()) return false;
  for (char c : sTexto) {
    gCederEventos();
    if (c < '0' || c > '9') return false;
  }
  return true;
}

namespace {

// A name against a lookup pattern: "*" stands for any run of characters, "?" for any one;
// every other character, "[", "]" and "\\" included, stands for itself.
bool coincideConPatron(const std::string& sPatron, const std::string& sNombre) {
  size_t p = 0, n = 0;
  size_t pEstrella = std::string::npos, nEstrella = 0;  // where the last "*" may take one more
  while (n < sNombre.size()) {
    // The match is case-sensitive. A mismatch after a "*" goes back to it and lets it absorb one
    // more character of the name. Example: "*.H" against "A.H" first tries the star as empty,
    // fails at "A", then retries with the star taking "A".
    if (p < sPatron.size() && (sPatron[p] == '?' || sPatron[p] == sNombre[n])) {
      ++p;
      ++n;
    } else if (p < sPatron.size() && sPatron[p] == '*') {
      pEstrella = p++;
      nEstrella = n;
    } else if (pEstrella != std::string::npos) {
      p = pEstrella + 1;
      n = ++nEstrella;
    } else {
      return false;
    }
  }
  while (p < sPatron.size() && sPatron[p] == '*') ++p;
  return p == sPatron.size();
}

}  // namespace

std::string gsBuscarFichero(const std::string& sRuta, std::optional<int> vAtributos) {
  constexpr int cnOculto = 2;
  constexpr int cnDirectorio = 16;
  const auto barra = sRuta.find_last_of('/');
  // The path splits at its last "/". Without one the lookup is in the current folder "."; a slash
  // at position 0 means the root.
  const std::string sCarpeta = barra == std::string::npos ? "." : (barra == 0 ? "/" : sRuta.substr(0, barra));
  const std::string sPatron = barra == std::string::npos ? sRuta : sRuta.substr(barra + 1);
  if (sPatron.empty()) return "";
  const int nAtributos = vAtributos.value_or(0);
  DIR* d = opendir(sCarpeta.c_str());
  if (!d) return "";
  std::string sEncontrado;
  while (const dirent* e = readdir(d)) {
    const std::string sNombre = e->d_name;
    if (sNombre == "." || sNombre == "..") continue;
    // Names starting with "." are skipped unless the attribute 2 is given.
    if (sNombre[0] == '.' && !(nAtributos & cnOculto)) continue;
    if (!coincideConPatron(sPatron, sNombre)) continue;
    struct stat st {};
    // stat follows links, so a link is judged by its target, and a broken link is skipped.
    if (stat((sCarpeta + "/" + sNombre).c_str(), &st) != 0) continue;
    // A folder needs the attribute 16. Anything that is neither a folder nor a regular file, such
    // as a device or a pipe, is never returned.
    if (S_ISDIR(st.st_mode) ? !(nAtributos & cnDirectorio) : !S_ISREG(st.st_mode)) continue;
    // The first match in readdir order wins, and that order is not sorted, so with several matches
    // the choice depends on the file system.
    sEncontrado = sNombre;
    break;
  }
  closedir(d);
  return sEncontrado;
}

std::string gsRodearConEspacios(const std::string& sTexto) { return " " + gsRecortar(sTexto) + " "; }
