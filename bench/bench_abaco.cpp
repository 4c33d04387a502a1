// The cost of a bead press through to its repaint, of "Conferma", and of the model step alone.

#include "abacus/abaco.h"
#include "abacus/esercizio.h"
#include "ui/ambiente.h"
#include "ui/scala.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

SchermoEsercizio* ApriForm999a(Ambiente& a) {
    a.app.Main();
    a.registro().attivo()->findChild<QAbstractButton*>(QStringLiteral("BottoneAvvio"))->click();
    a.registro().attivo()->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
    return qobject_cast<SchermoEsercizio*>(a.registro().attivo());
}

void ModelloPressione(benchmark::State& stato) {
    Abaco abaco({Asta(Posto::H, 9), Asta(Posto::Da, 19), Asta(Posto::U, 19)});
    for (auto _ : stato) {
        abaco.AggiungiPallina(Posto::U);
        abaco.TogliPallina(Posto::U);
        benchmark::DoNotOptimize(abaco.ValoreAbaco());
    }
}
BENCHMARK(ModelloPressione);

// A left press then a right press on the units rod, each followed by a full paint of the rod.
void PressioneERidisegno(benchmark::State& stato) {
    Ambiente a(QSize(1920, 1080));
    auto* s = ApriForm999a(a);
    auto* bottone = s->findChild<QAbstractButton*>(QStringLiteral("Bot_u"));
    auto* asta = s->findChild<QWidget*>(QStringLiteral("pal_u"));
    for (auto _ : stato) {
        QTest::mousePress(bottone, Qt::LeftButton);
        QTest::mouseRelease(bottone, Qt::LeftButton);
        benchmark::DoNotOptimize(asta->grab());
        QTest::mousePress(bottone, Qt::RightButton);
        benchmark::DoNotOptimize(asta->grab());
    }
    stato.SetItemsProcessed(stato.iterations() * 2);
}
BENCHMARK(PressioneERidisegno)->Unit(benchmark::kMicrosecond);

// A wrong "Conferma": the face, the counter, the sound request, and a full paint of the screen.
void Conferma(benchmark::State& stato) {
    Ambiente a(QSize(1920, 1080));
    auto* s = ApriForm999a(a);
    auto* conferma = s->findChild<QAbstractButton*>(QStringLiteral("BottoneConferma"));
    for (auto _ : stato) {
        conferma->click();
        benchmark::DoNotOptimize(s->grab());
    }
}
BENCHMARK(Conferma)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallaSostituzioniFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
