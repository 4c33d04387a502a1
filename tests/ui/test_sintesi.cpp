// SPDX-License-Identifier: GPL-3.0-or-later
// The voice where it cannot speak, here with no sound server to speak on: it gives its reason,
// takes requests without effect, and closes at once.

#include "ui/sintesi.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

class TestSintesi : public QObject {
    Q_OBJECT
private slots:
    void senzaServerDelSuonoTace();
};

void TestSintesi::senzaServerDelSuonoTace() {
    QTemporaryDir vuota;
    qputenv("XDG_RUNTIME_DIR", vuota.path().toLocal8Bit());
    qunsetenv("PULSE_SERVER");
    const QString motivo = MotivoSenzaVoce();
    QVERIFY(!motivo.isEmpty());
    SintesiQt voce;
    voce.di(QStringLiteral("4737"), 0ms);  // before the engine: kept for it, then dropped
    voce.avvia();
    QTRY_COMPARE_WITH_TIMEOUT(voce.stato(), SintesiQt::Stato::NonDisponibile, 10000);
    QCOMPARE(voce.motivo(), motivo);
    voce.di(QStringLiteral("17 più 25, 42"), 0ms);
    voce.taci();
    QElapsedTimer t;
    t.start();
    QVERIFY(voce.chiudi(2s));
    QVERIFY(t.elapsed() < 1000);
    voce.di(QStringLiteral("5"), 0ms);  // after closing: nothing, and no crash
}

QTEST_MAIN(TestSintesi)
#include "test_sintesi.moc"
