// Hebrew letter services, the error reporter, the message boxes and the safe conversions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Text services (each yields to the event loop once per character, but the year numerals).
std::string gsQuitarEspacios(const std::string& sTexto);
std::string gsDeHebreoAEspanol(const std::string& sTexto);
std::string gsDeEspanolAHebreo(const std::string& sTexto);
std::string gsTraducirFechaAlHebreo(const std::string& sFecha);
std::string gsInvertirTexto(const std::string& sTexto);
std::string gsAlterarPalabra(const std::string& sPalabra, int16_t nTipo);
std::string gsQuitarSofits(const std::string& sTexto);

// The error reporter (Retry 4, Cancel 2) and its printer variant. Texts are UTF-8.
int16_t gnMostrarError(const std::string& sProcedimiento, int32_t nError, const std::string& sDescripcion);
// The text of that box: "Se ha producido un error N (description).".
std::string gsTextoError(int32_t nError, const std::string& sDescripcion);
int16_t gnMostrarErrorImpresora(const std::string& sProcedimiento, int32_t nError, const std::string& sDescripcion);

// Message boxes titled with the product caption.
void gMostrarInformacion(const std::string& sMensaje);
void gMostrarAviso(const std::string& sMensaje);
int16_t gnPreguntar(const std::string& sPregunta);

// Conversions that never fail and never show a message.
double gdConvertirADoble(double dValor);
double gdConvertirADoble(const std::string& sValor);
int16_t gnConvertirAEntero(double dValor);
int16_t gnConvertirAEntero(const std::string& sValor);
bool gbEsNumerico(const std::string& sTexto);

// Directory lookup: the name of the first entry matching the path (which may end in a
// wildcard pattern), or the empty text. Without attributes only visible files are found;
// the attribute 2 also admits hidden entries (names starting with "."), 16 folders.
std::string gsBuscarFichero(const std::string& sRuta, std::optional<int> vAtributos = std::nullopt);

// " " + the text without leading and trailing spaces + " ".
std::string gsRodearConEspacios(const std::string& sTexto);
