// SPDX-License-Identifier: GPL-3.0-or-later
// What playing a clip costs the user interface's thread: the clip is looked up and handed to the
// player's own thread, which does the talking to the sound server. Run it beside a server
// (tests/support/serversuono.sh build/bin/bench_suoni) and without one: the cost is the same.

#include "ui/suoni.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

namespace {

QString Clip(const char* nome) {
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/suoni")).filePath(QString::fromLatin1(nome));
}

// One clip after another, each stopping the last, as rapid answers do.
void Riproduci(benchmark::State& stato) {
    SuoniQt suoni(QCoreApplication::applicationDirPath() + QStringLiteral("/suoni"), [] {});
    suoni.precarica();
    const QString clip[] = {Clip("no.wav"), Clip("si1.wav"), Clip("si.wav")};
    int i = 0;
    for (auto _ : stato) suoni.riproduci(clip[i++ % 3]);
}
BENCHMARK(Riproduci)->Unit(benchmark::kMicrosecond);

// The first play of a clip nobody preloaded: read and decoded on the spot.
void PrimaRiproduzione(benchmark::State& stato) {
    for (auto _ : stato) {
        stato.PauseTiming();
        auto suoni =
            std::make_unique<SuoniQt>(QCoreApplication::applicationDirPath() + QStringLiteral("/suoni"), [] {});
        stato.ResumeTiming();
        suoni->riproduci(Clip("no.wav"));
        stato.PauseTiming();
        suoni.reset();
        stato.ResumeTiming();
    }
}
BENCHMARK(PrimaRiproduzione)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
