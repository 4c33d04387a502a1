// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a bead press, a tap and a key through to its repaint, of "Conferma", of an exchange
// and of a typed answer, and of the model step alone.

#include "core/abacus/abaco.h"
#include "screens/abacus/esercizio.h"
#include "scripted/ambiente.h"
#include "ui/scala.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointingDevice>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

SchermoEsercizio* Apri(Ambiente& a, const QString& bottone) {
    a.app.Main();
    a.schermi().attivo()->findChild<QAbstractButton*>(QStringLiteral("BottoneAvvio"))->click();
    a.schermi().attivo()->findChild<QAbstractButton*>(bottone)->click();
    return qobject_cast<SchermoEsercizio*>(a.schermi().attivo());
}

SchermoEsercizio* ApriForm999a(Ambiente& a) { return Apri(a, QStringLiteral("Command2")); }

void Premi(QWidget* s, const char* nome, int volte) {
    auto* b = s->findChild<QAbstractButton*>(QString::fromLatin1(nome));
    for (int i = 0; i < volte; ++i) {
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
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

// A tap on the units rod button, then a tap on its bead, as a touch screen sends them to the
// window, each followed by a full paint of the rod.
void ToccoERidisegno(benchmark::State& stato) {
    Ambiente a(QSize(1920, 1080));
    auto* s = ApriForm999a(a);
    QWidget& finestra = a.app.finestra;
    QWindow* w = finestra.windowHandle();
    auto* bottone = s->findChild<QWidget*>(QStringLiteral("Bot_u"));
    auto* asta = s->findChild<VistaAsta*>(QStringLiteral("pal_u"));
    QPointingDevice* dito = QTest::createTouchDevice();
    const QPoint suBottone = bottone->mapTo(&finestra, bottone->rect().center());
    const QPoint suPerla = asta->mapTo(&finestra, asta->boxPerla(0).center());
    // Straight to the window, as QTest does but without the pause it takes before each event.
    const auto tocca = [&](QEventPoint::State stato, QPoint p) {
        const QPointF globale = w->mapToGlobal(QPointF(p));
        qt_handleTouchEventv2(w, dito, {QEventPoint(0, stato, QPointF(p), globale)});
        QCoreApplication::processEvents();
    };
    const auto tap = [&](QPoint p) {
        tocca(QEventPoint::State::Pressed, p);
        tocca(QEventPoint::State::Released, p);
    };
    tap(suBottone);
    if (asta->asta().conteggio() != 1) stato.SkipWithError("a tap on the rod button did not put one bead on");
    tap(suPerla);
    if (asta->asta().conteggio() != 0) stato.SkipWithError("a tap on the bead did not take it off");
    for (auto _ : stato) {
        for (const QPoint& p : {suBottone, suPerla}) {
            tap(p);
            benchmark::DoNotOptimize(asta->grab());
        }
    }
    stato.SetItemsProcessed(stato.iterations() * 2);
}
BENCHMARK(ToccoERidisegno)->Unit(benchmark::kMicrosecond);

// "+" then "-" on the focused units rod button, through the window, each with a full paint.
void TastoERidisegno(benchmark::State& stato) {
    Ambiente a(QSize(1920, 1080));
    QApplication::setActiveWindow(&a.app.finestra);
    if (!QTest::qWaitForWindowActive(&a.app.finestra)) stato.SkipWithError("the window is not active");
    auto* s = ApriForm999a(a);
    auto* asta = s->findChild<VistaAsta*>(QStringLiteral("pal_u"));
    s->findChild<QWidget*>(QStringLiteral("Bot_u"))->setFocus();
    QWindow* w = a.app.finestra.windowHandle();
    QTest::keyClick(w, Qt::Key_Plus);
    if (asta->asta().conteggio() != 1) stato.SkipWithError("\"+\" did not put one bead on");
    QTest::keyClick(w, Qt::Key_Minus);
    for (auto _ : stato) {
        QTest::keyClick(w, Qt::Key_Plus);
        benchmark::DoNotOptimize(asta->grab());
        QTest::keyClick(w, Qt::Key_Minus);
        benchmark::DoNotOptimize(asta->grab());
    }
    stato.SetItemsProcessed(stato.iterations() * 2);
}
BENCHMARK(TastoERidisegno)->Unit(benchmark::kMicrosecond);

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

// A typed answer in words given with Enter on the thousands screen (wrong, so it can repeat):
// the key filter on every letter, the judgement, the face, and a full paint of the screen.
void RispostaInParole(benchmark::State& stato) {
    Ambiente a(QSize(1920, 1080));
    a.casuale.script({0.5, 0.5, 0.5, 0.5});  // the number is 4999
    auto* s = Apri(a, QStringLiteral("Command12"));
    auto* casella = s->findChild<QLineEdit*>(QStringLiteral("Text1"));
    for (auto _ : stato) {
        casella->clear();
        QTest::keyClicks(casella, QStringLiteral("settemilasettecentosettantasette"));
        QTest::keyClick(casella, Qt::Key_Return);
        benchmark::DoNotOptimize(s->grab());
    }
}
BENCHMARK(RispostaInParole)->Unit(benchmark::kMicrosecond);

// "Cambio" on ten units beads of Form999c: the exchange, the check, and a full paint of the screen.
void Cambio(benchmark::State& stato) {
    Ambiente a(QSize(1920, 1080));
    auto* s = Apri(a, QStringLiteral("Command4"));
    auto* cambio = s->findChild<QAbstractButton*>(QStringLiteral("BottoneCambio"));
    auto* ricomincia = s->findChild<QAbstractButton*>(QStringLiteral("Bot_ricomincia"));
    for (auto _ : stato) {
        stato.PauseTiming();
        ricomincia->click();
        Premi(s, "Bot_u", 12);
        stato.ResumeTiming();
        cambio->click();
        benchmark::DoNotOptimize(s->grab());
    }
}
BENCHMARK(Cambio)->Unit(benchmark::kMicrosecond);

// A wrong answer typed into the box of Form999c: Enter released, judged, counted, painted.
void Risposta(benchmark::State& stato) {
    Ambiente a(QSize(1920, 1080));
    a.casuale.script({0.5, 0.5, 0.5, 0.5, 0.5});  // menu colours, screen colour, 500 = 250 + 250
    auto* s = Apri(a, QStringLiteral("Command4"));
    Premi(s, "Bot_h", 5);
    auto* box = s->findChild<QLineEdit*>(QStringLiteral("Text1"));
    for (auto _ : stato) {
        box->setText(QStringLiteral("499"));
        QTest::keyClick(box, Qt::Key_Return);
        benchmark::DoNotOptimize(s->grab());
    }
}
BENCHMARK(Risposta)->Unit(benchmark::kMicrosecond);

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
