/*
 * Sets up the main window fixture. The constructor writes the letter text through datos, creates
 * the INFO folder, and writes three book files into it. The Hebrew file also holds an empty line,
 * a line with no chapter number, an odd separator, and a last line with no CR LF. Cargar makes and
 * loads frmPrincipal over those files, and the destructor deletes it and runs pending deletions.
 * LineasHebreas and LineasLatinas turn a box's text back into the program's bytes.
 */
#include "ventana_principal_prueba.h"

#include <QApplication>
#include <fstream>

#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/windows1252.h"

// Genesis 1 begins with a line of two letters, alef then lamed in display order.
const std::vector<std::string> VentanaPrincipal::asGenesis1 = {heb("al"), heb("Mymwh Ta Mykla arb Tywarb")};
const std::vector<std::string> VentanaPrincipal::asGenesis2 = {heb("Mymwh vlkyv")};
const std::vector<std::string> VentanaPrincipal::asGenesis50 = {heb("Pcvy TMyv"), heb("Myrcmb Nvrab Mwyv")};
const std::vector<std::string> VentanaPrincipal::asGenesis1Esp = {"1 EN el principio cri\xF3 Dios los cielos",
                                                                  "2 Y la tierra estaba desordenada"};

VentanaPrincipal::VentanaPrincipal() {
  datos.escribir(heb("Tywarbarbmyklatahmymwhvatharc"));
  // std::ofstream does not create folders, so INFO must exist before any EscribirInfo call.
  std::filesystem::create_directories(Info());
  std::vector<std::string> asHebreo;
  for (const auto& s : asGenesis1) asHebreo.push_back("01 " + s);
  asHebreo.push_back("");                        // an empty line: never shown
  asHebreo.push_back("xx " + heb("lalal"));      // no chapter number: never shown
  for (const auto& s : asGenesis2) asHebreo.push_back("02 " + s);
  asHebreo.push_back("12 " + heb("dvd"));
  asHebreo.push_back("12" + std::string("*") + heb("hlh"));  // the separator is skipped whatever it is
  for (const auto& s : asGenesis50) asHebreo.push_back("50 " + s);
  // true leaves the last Hebrew line without its CR LF.
  EscribirInfo("L1H.TXT", asHebreo, true);
  std::vector<std::string> asEspanol;
  for (const auto& s : asGenesis1Esp) asEspanol.push_back("01 " + s);
  asEspanol.push_back("02 1 Y fueron acabados los cielos");
  EscribirInfo("L1E.TXT", asEspanol);
  EscribirInfo("L5H.TXT", {"01 " + heb("Myrbdh hla"), "34 " + heb("hwm dve Mq alv")});
}

VentanaPrincipal::~VentanaPrincipal() {
  // If the window is already gone, the QPointer is null and the delete does nothing.
  delete p.data();
  BorrarPendientes();
}

frmPrincipal* VentanaPrincipal::Cargar() {
  p = new frmPrincipal;
  p->Form_Load();
  return p;
}

std::filesystem::path VentanaPrincipal::Info() const { return datos.biblia().parent_path() / "INFO"; }

void VentanaPrincipal::EscribirInfo(const std::string& sNombre, const std::vector<std::string>& asLineas,
                                    bool bSinFinal) {
  std::string sBytes;
  for (size_t i = 0; i < asLineas.size(); ++i) {
    sBytes += asLineas[i];
    // With lines {"a","b"}, bSinFinal gives "a\r\nb", and without it "a\r\nb\r\n".
    if (!(bSinFinal && i + 1 == asLineas.size())) sBytes += "\r\n";
  }
  EscribirInfoBytes(sNombre, sBytes);
}

void VentanaPrincipal::EscribirInfoBytes(const std::string& sNombre, const std::string& sBytes) {
  // Binary mode writes CR LF exactly as given, and trunc replaces any earlier content.
  std::ofstream f(Info() / sNombre, std::ios::binary | std::ios::trunc);
  f << sBytes;
}

void VentanaPrincipal::BorrarPendientes() {
  // Runs the pending deleteLater deletions first, since processEvents alone may leave them queued.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

std::vector<std::string> LineasHebreas(const QString& sCaja) {
  std::vector<std::string> asLineas;
  // Splitting an empty string would give one empty line, so an empty box returns no lines instead.
  if (sCaja.isEmpty()) return asLineas;
  for (const QString& sLinea : sCaja.split(QChar(u'\n'))) {
    // The box holds each line in reading order; the program holds it in display order.
    std::string s = gsPantallaAPrograma(sLinea);
    // Reverses the bytes, so "abc" is stored as "cba".
    asLineas.emplace_back(s.rbegin(), s.rend());
  }
  return asLineas;
}

std::vector<std::string> LineasLatinas(const QString& sCaja) {
  std::vector<std::string> asLineas;
  if (sCaja.isEmpty()) return asLineas;
  for (const QString& sLinea : sCaja.split(QChar(u'\n'))) asLineas.push_back(gsAWindows1252(sLinea));
  return asLineas;
}
