// The rich-text reader on a lexicon page of the size the largest letters reach: reading only,
// without the layout the page box adds.
#include <benchmark/benchmark.h>

#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <string>

#include "plataforma/rtf.h"

static QByteArray PaginaLexico(int nEntradas) {
  std::string s = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}{\f1\fnil\fcharset177 David;}})"
                  R"(\pard\sa60\tx1800\tx3300\tx4600\tqr\tx6200\f0\fs20 )";
  for (int i = 0; i < nEntradas; ++i)
    s += "{\\b PALABRA" + std::to_string(i) + "}\\tab{\\f1\\fs24\\u1514?\\u1492?\\u1493?\\u1501?}\\tab t\\'e9hom\\tab H8415\\tab " +
         std::to_string(i % 300) + "\\par ";
  s += "}";
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

static void BM_LeerRtf(benchmark::State& estado) {
  const QByteArray pagina = PaginaLexico(static_cast<int>(estado.range(0)));
  for (auto _ : estado) {
    QTextDocument doc;
    benchmark::DoNotOptimize(gbLeerRtf(pagina, doc));
  }
  estado.SetBytesProcessed(estado.iterations() * pagina.size());
}
BENCHMARK(BM_LeerRtf)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// A page as the help and lexicon windows load it: from its file, then read.
static void BM_CargarRtf(benchmark::State& estado) {
  const QByteArray pagina = PaginaLexico(static_cast<int>(estado.range(0)));
  const std::string sRuta = (std::filesystem::temp_directory_path() / "zv_bench_pagina.rtf").string();
  std::ofstream(sRuta, std::ios::binary).write(pagina.constData(), pagina.size());
  for (auto _ : estado) {
    QTextDocument doc;
    benchmark::DoNotOptimize(gbCargarRtf(sRuta, doc));
  }
  std::filesystem::remove(sRuta);
}
BENCHMARK(BM_CargarRtf)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
