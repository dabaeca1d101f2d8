// The main window, off screen, over the real data folder (ZV_DATOS, else build/DATOS): its
// load until it is shown, a chapter change in the reader, and the resident memory of the
// process with the window open. Also a chapter read from a book file of 100 MB.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "carpeta_programa.h"
#include "consulta/frmLexico.h"
#include "plataforma/rutas.h"
#include "ventanas/frmPrincipal.h"

namespace {

// Resident memory of this process, in MB.
double MemoriaResidente() {
  std::ifstream f("/proc/self/status");
  std::string sLinea;
  while (std::getline(f, sLinea))
    if (sLinea.rfind("VmRSS:", 0) == 0) return std::stod(sLinea.substr(6)) / 1024.0;
  return 0;
}

void BM_CargaPrincipalHastaMostrada(benchmark::State& estado) {
  gFijarCarpetaPrograma(gsCarpetaProgramaBanco());
  for (auto _ : estado) {
    auto* p = new frmPrincipal;
    p->Form_Load();
    p->showMaximized();
    QCoreApplication::processEvents();
    estado.PauseTiming();
    delete p;
    QCoreApplication::processEvents();
    estado.ResumeTiming();
  }
  estado.counters["rss_MB"] = MemoriaResidente();
}
BENCHMARK(BM_CargaPrincipalHastaMostrada)->Unit(benchmark::kMillisecond);

// Chapter changes in the shown reader; the last chapter of Genesis reads its whole book file.
void BM_CambioDeCapitulo(benchmark::State& estado) {
  gFijarCarpetaPrograma(gsCarpetaProgramaBanco());
  auto* p = new frmPrincipal;
  p->Form_Load();
  p->showMaximized();
  QCoreApplication::processEvents();
  p->cboIdiomaLibro->setCurrentIndex(static_cast<int>(estado.range(0)));
  bool bUltimo = false;
  for (auto _ : estado) {
    bUltimo = !bUltimo;
    p->cboCapituloLibro->setCurrentIndex(bUltimo ? 49 : 0);
    QCoreApplication::processEvents();
  }
  estado.counters["rss_MB"] = MemoriaResidente();
  delete p;
}
BENCHMARK(BM_CambioDeCapitulo)->Arg(0)->Arg(1)->ArgName("idioma")->Unit(benchmark::kMillisecond);

// A lexicon page shown from outside, as the main window's button does: the RTF read and laid
// out in the shown window. Alternates between the two largest pages (C and H), so each pass
// loads a page anew.
void BM_PaginaLexico(benchmark::State& estado) {
  gFijarCarpetaPrograma(gsCarpetaProgramaBanco());
  bool bH = false;
  for (auto _ : estado) {
    bH = !bH;
    MostrarLexico(bH ? "H" : "C", true);
    QCoreApplication::processEvents();
  }
  for (QWidget* p : QApplication::topLevelWidgets()) p->close();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_PaginaLexico)->Unit(benchmark::kMillisecond);

// Damaged lexicon pages, shown from outside and laid out in the shown window as above: a
// million hexadecimal digits in one run, a page of entries whose one word has 250,000
// letters, a paragraph of 200,000 tabs under the lexicon's tab stops. The pages of A and B are
// the same damaged page and alternate, so each pass reads and lays out the page anew.
std::string PaginaLexicoDanada(int nCaso) {
  std::string s = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}})"
                  R"(\pard\sa60\tx1800\tx3300\tx4600\tqr\tx6200\f0\fs20 )";
  switch (nCaso) {
    case 0:
      for (int i = 0; i < 1 << 20; ++i) s += "0123456789abcdef"[i % 16];
      break;
    case 1:
      s += "{\\b ABISMO}\\tab t\\'e9hom\\tab H8415\\tab 9\\par {\\b AGUA}\\tab " + std::string(250'000, 'm') +
           "\\tab H4325\\tab 98\\par ";
      break;
    default:
      for (int i = 0; i < 200'000; ++i) s += "\\tab ";
  }
  return s + "}";
}

void BM_PaginaLexicoDanada(benchmark::State& estado) {
  QTemporaryDir carpeta;
  const std::filesystem::path info = std::filesystem::path(carpeta.path().toStdString()) / "DATOS" / "INFO";
  std::filesystem::create_directories(info);
  const std::string sPagina = PaginaLexicoDanada(static_cast<int>(estado.range(0)));
  for (const char* sFichero : {"LEXICO_A.RTF", "LEXICO_B.RTF"}) std::ofstream(info / sFichero, std::ios::binary) << sPagina;
  gFijarCarpetaPrograma(carpeta.path().toStdString());
  bool bB = false;
  for (auto _ : estado) {
    bB = !bB;
    MostrarLexico(bB ? "B" : "A", true);
    QCoreApplication::processEvents();
  }
  for (QWidget* p : QApplication::topLevelWidgets()) p->close();
  QCoreApplication::processEvents();
  gFijarCarpetaPrograma(gsCarpetaProgramaBanco());
  estado.SetLabel(estado.range(0) == 0 ? "1 M cifras seguidas" : estado.range(0) == 1 ? "palabra de 250 K letras"
                                                                                     : "200.000 tabuladores");
}
BENCHMARK(BM_PaginaLexicoDanada)->DenseRange(0, 2)->ArgName("pagina")->Unit(benchmark::kMillisecond);

// Book files of 100 MB in a folder of their own: the Hebrew one a chapter in one line without
// a break, the Spanish one a chapter of a million lines. Each pass reads chapter 1 again
// (through chapter 2, which lies beyond what a read takes). Run under /usr/bin/time -v for
// the peak memory.
void BM_CapituloDeLibroEnorme(benchmark::State& estado) {
  QTemporaryDir carpeta;
  const std::filesystem::path info = std::filesystem::path(carpeta.path().toStdString()) / "DATOS" / "INFO";
  std::filesystem::create_directories(info);
  constexpr size_t cnTamano = 100u << 20;
  {
    std::ofstream hebreo(info / "L1H.TXT", std::ios::binary);
    hebreo << "01 ";
    const std::string sLetras(1 << 16, static_cast<char>(0xE9));
    for (size_t n = 3; n < cnTamano; n += sLetras.size()) hebreo << sLetras;
    std::ofstream espanol(info / "L1E.TXT", std::ios::binary);
    for (size_t n = 0; n < cnTamano;) {
      const std::string sLinea = "01 Linea " + std::to_string(n) + " de un capitulo sin fin.\r\n";
      espanol << sLinea;
      n += sLinea.size();
    }
  }
  gFijarCarpetaPrograma(carpeta.path().toStdString());
  auto* p = new frmPrincipal;
  p->Form_Load();
  p->showMaximized();
  QCoreApplication::processEvents();
  p->cboIdiomaLibro->setCurrentIndex(static_cast<int>(estado.range(0)));
  for (auto _ : estado) {
    p->cboCapituloLibro->setCurrentIndex(1);
    p->cboCapituloLibro->setCurrentIndex(0);
    QCoreApplication::processEvents();
  }
  estado.counters["rss_MB"] = MemoriaResidente();
  delete p;
  gFijarCarpetaPrograma(gsCarpetaProgramaBanco());
}
BENCHMARK(BM_CapituloDeLibroEnorme)->Arg(0)->Arg(1)->ArgName("idioma")->Unit(benchmark::kMillisecond);

}  // namespace
