// SPDX-License-Identifier: GPL-3.0-or-later
// The voice on the real engine: speech-dispatcher with espeak-ng's Italian voice, speaking into a
// private sound server's null sink, whose monitor is recorded (see tests/support/servervoce.sh).

#include "ui/sintesi.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace std::chrono_literals;

namespace {

constexpr int kFrequenza = 16000;

// The null sink's monitor, recorded while the test runs: mono, 16-bit.
class Registrazione {
public:
    Registrazione() {
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("-d"), QStringLiteral("@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kFrequenza),
                      QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    }
    ~Registrazione() { ferma(); }
    bool avviata() { return parec_.waitForStarted(5000); }
    void svuota() { parec_.readAllStandardOutput(); }
    // The seconds from the first to the last sample louder than a whisper in what came since
    // svuota; 0 for silence.
    double secondiDiVoce() {
        const QByteArray dati = parec_.readAllStandardOutput();
        const auto* c = reinterpret_cast<const qint16*>(dati.constData());
        const qsizetype n = dati.size() / 2;
        qsizetype primo = -1;
        qsizetype ultimo = -1;
        for (qsizetype i = 0; i < n; ++i) {
            if (std::abs(int(c[i])) < 300) continue;
            if (primo < 0) primo = i;
            ultimo = i;
        }
        return primo < 0 ? 0.0 : double(ultimo - primo) / kFrequenza;
    }
    void ferma() {
        if (parec_.state() == QProcess::NotRunning) return;
        parec_.terminate();
        if (!parec_.waitForFinished(3000)) parec_.kill();
        parec_.waitForFinished(3000);
    }

private:
    QProcess parec_;
};

bool Attendi(const SintesiQt& voce, SintesiQt::Stato stato, int ms) {
    QElapsedTimer t;
    t.start();
    while (voce.stato() != stato && t.elapsed() < ms) QTest::qWait(10);
    return voce.stato() == stato;
}

}  // namespace

class TestVoceReale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void parlaInItaliano_data();
    void parlaInItaliano();
    void unaNuovaFraseSostituisceQuellaInCorso();
    void lUscitaNonAttendeIlMotore();

private:
    SintesiQt voce_;
};

void TestVoceReale::initTestCase() {
    const QString motivo = MotivoSenzaVoce();
    if (!motivo.isEmpty()) {
        if (qEnvironmentVariableIntValue("ABACO_CI") == 1) QFAIL(qPrintable(motivo));
        QSKIP(qPrintable(QStringLiteral("no voice here: ") + motivo));
    }
    QElapsedTimer t;
    t.start();
    voce_.avvia();
    // The thread takes the seconds of making the engine; this one only hands it over.
    QVERIFY(t.elapsed() < 1000);
    QVERIFY2(Attendi(voce_, SintesiQt::Stato::Pronta, 60000), qPrintable(voce_.motivo()));
    qInfo("engine ready in %lld ms", qint64(t.elapsed()));
}

void TestVoceReale::parlaInItaliano_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<double>("almeno");  // seconds of voice, at the least
    QTest::newRow("a number to build") << QStringLiteral("4737") << 1.0;
    QTest::newRow("a right addition") << QStringLiteral("17 più 25, 42") << 1.5;
    QTest::newRow("an instruction") << QStringLiteral(
                                           "inserisci il numero 57 premendo i bottoni più decine e più unità")
                                    << 2.5;
}

void TestVoceReale::parlaInItaliano() {
    QFETCH(QString, testo);
    QFETCH(double, almeno);
    Registrazione registrazione;
    QVERIFY(registrazione.avviata());
    QTest::qWait(300);
    registrazione.svuota();
    QSignalSpy stati(&voce_, &SintesiQt::statoCambiato);
    voce_.di(testo, 0ms);
    QVERIFY(Attendi(voce_, SintesiQt::Stato::Parla, 10000));
    QVERIFY(Attendi(voce_, SintesiQt::Stato::Pronta, 30000));
    QTest::qWait(500);  // the sink's last buffers
    const double secondi = registrazione.secondiDiVoce();
    qInfo("\"%s\": %.2f s of voice on the null sink", qPrintable(testo), secondi);
    QVERIFY2(secondi >= almeno, qPrintable(QStringLiteral("%1 s").arg(secondi)));
    QVERIFY(secondi < 15);
}

void TestVoceReale::unaNuovaFraseSostituisceQuellaInCorso() {
    Registrazione registrazione;
    QVERIFY(registrazione.avviata());
    QTest::qWait(300);
    registrazione.svuota();
    voce_.di(QStringLiteral("inserisci il numero 9876 premendo i bottoni più migliaia, più centinaia, più decine, "
                            "più unità, poi premi conferma"),
             0ms);
    QVERIFY(Attendi(voce_, SintesiQt::Stato::Parla, 10000));
    QTest::qWait(300);
    voce_.di(QStringLiteral("5"), 0ms);
    QTest::qWait(100);
    QVERIFY(Attendi(voce_, SintesiQt::Stato::Pronta, 30000));
    QTest::qWait(500);
    // The long sentence takes seconds; cut short, the whole recording is well under them.
    const double secondi = registrazione.secondiDiVoce();
    qInfo("replaced: %.2f s of voice", secondi);
    QVERIFY(secondi > 0.2);
    QVERIFY2(secondi < 3.0, qPrintable(QStringLiteral("%1 s").arg(secondi)));
}

// A program left while its engine is still being made does not wait for it.
void TestVoceReale::lUscitaNonAttendeIlMotore() {
    SintesiQt altra;
    altra.avvia();
    altra.di(QStringLiteral("3"), 0ms);
    QVERIFY(Attendi(altra, SintesiQt::Stato::Avvio, 5000));
    QElapsedTimer t;
    t.start();
    QVERIFY(!altra.chiudi(100ms));
    QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    // Then the thread ends by itself once the engine is made, and says nothing.
    while (!altra.chiudi(100ms) && t.elapsed() < 60000) QTest::qWait(10);
    QVERIFY(altra.chiudi(0ms));
}

QTEST_MAIN(TestVoceReale)
#include "test_vocereale.moc"
