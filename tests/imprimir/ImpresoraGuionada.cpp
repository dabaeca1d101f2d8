/*
 * A scripted Impresora for tests: each operation appends one line to the shared GuionImpresora's
 * registro, its name and then its data after a space when there is any, and throws the printer
 * error while fallos still holds a count for that name. ImpresoraGuionadaInstalada installs a
 * factory that counts each printer it makes and removes the factory on destruction, so the guion
 * must outlive every printer created.
 */
#include "ImpresoraGuionada.h"

#include <QString>

#include "plataforma/error_ejecucion.h"

namespace {

class ImpresoraGuionada : public Impresora {
 public:
  explicit ImpresoraGuionada(GuionImpresora& guion) : m_guion(guion) {}

  void ponerOrientacionHorizontal() override { anotar("horizontal", ""); }
  void ponerModoColor(int16_t nModo) override { anotar("color", std::to_string(nModo)); }
  void ponerCalidad(int16_t nPpp) override { anotar("calidad", std::to_string(nPpp)); }
  void pintarDibujo(const DibujoPagina& dibujo, int nX, int nY, int nAncho, int nAlto) override {
    anotar("dibujo", std::to_string(nX) + " " + std::to_string(nY) + " " + std::to_string(nAncho) + " " +
                         std::to_string(nAlto) + (dibujo.tamano.isEmpty() ? " vacio" : ""));
  }
  void ponerPosicion(int nX, int nY) override { anotar("posicion", std::to_string(nX) + " " + std::to_string(nY)); }
  void ponerFuente(const QString& sNombre, double dPuntos, bool bNegrita) override {
    anotar("fuente", sNombre.toStdString() + " " + QString::number(dPuntos).toStdString() + (bNegrita ? " negrita" : ""));
  }
  void imprimirLinea(const QString& sTexto) override { anotar("linea", sTexto.toStdString()); }
  void terminarDocumento() override { anotar("terminar", ""); }
  void cancelarDocumento() override { anotar("cancelar", ""); }
  std::string nombreDispositivo() const override { return "Impresora de pruebas"; }

 private:
  // The line is recorded before the failure check, so a failed call still shows in registro; each
  // failure uses up one count, e.g. fallos["terminar"] = 2 fails the first two calls and lets the
  // third through.
  void anotar(const std::string& sOperacion, const std::string& sDatos) {
    m_guion.registro.push_back(sDatos.empty() ? sOperacion : sOperacion + " " + sDatos);
    auto it = m_guion.fallos.find(sOperacion);
    if (it != m_guion.fallos.end() && it->second > 0) {
      --it->second;
      throw ErrorEjecucion(errores::cnErrorImpresora, "Printer error");
    }
  }
  GuionImpresora& m_guion;
};

}  // namespace

std::vector<std::string> GuionImpresora::lineas(const std::string& sPrefijo) const {
  std::vector<std::string> a;
  for (const auto& s : registro)
    if (s.rfind(sPrefijo, 0) == 0) a.push_back(s);
  return a;
}

ImpresoraGuionadaInstalada::ImpresoraGuionadaInstalada(GuionImpresora& guion) {
  gFijarFabricaImpresora([&guion]() -> std::unique_ptr<Impresora> {
    ++guion.impresorasCreadas;
    return std::make_unique<ImpresoraGuionada>(guion);
  });
}

ImpresoraGuionadaInstalada::~ImpresoraGuionadaInstalada() { gFijarFabricaImpresora(nullptr); }
