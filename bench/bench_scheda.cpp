// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's two text passes, each at two sizes: time should double with the input.

#include "core/sheet/scheda.h"

#include <benchmark/benchmark.h>

namespace {

// A log of n entries as long as the longest number words.
Sessione Registro(int n) {
    Sessione s;
    s.TitoloEsercizi = QStringLiteral("     Ho scritto i numeri in lettere");
    for (int k = 0; k < n; ++k) s.AggiungiEsercizio(QStringLiteral(" TREMILASETTECENTOSETTANTASETTE"));
    return s;
}

void BM_TestoScheda(benchmark::State& state) {
    const Sessione s = Registro(static_cast<int>(state.range(0)));
    const QString dataOra = QStringLiteral("16/12/2026 22:10:38");
    for (auto _ : state) benchmark::DoNotOptimize(TestoScheda(s, dataOra, 4, true));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TestoScheda)->Arg(250)->Arg(500)->Complexity(benchmark::oN);

// A four-column sheet of long words cut to the size: every row is broken on paper.
void BM_SpezzaRigheScheda(benchmark::State& state) {
    const QString scheda = TestoScheda(Registro(500), QStringLiteral("16/12/2026 22:10:38"), 4, true);
    QString testo;
    while (testo.size() < state.range(0)) testo += scheda;
    testo.truncate(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(SpezzaRighe(testo, 100));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SpezzaRigheScheda)->Arg(32000)->Arg(64000)->Complexity(benchmark::oN);

// One endless word, cut into pieces of 101.
void BM_SpezzaRigheParola(benchmark::State& state) {
    const QString testo(static_cast<qsizetype>(state.range(0)), QLatin1Char('m'));
    for (auto _ : state) benchmark::DoNotOptimize(SpezzaRighe(testo, 100));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SpezzaRigheParola)->Arg(32000)->Arg(64000)->Complexity(benchmark::oN);

}  // namespace
