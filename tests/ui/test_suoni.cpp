// SPDX-License-Identifier: GPL-3.0-or-later
// The generated sound clips beside the program, and the real player on them.

#include "core/audio/wav.h"
#include "ui/suoni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <limits>

#include <unistd.h>

namespace {

QString CartellaSuoni() { return QCoreApplication::applicationDirPath() + QStringLiteral("/suoni"); }

quint32 Leggi32(const char* p) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}
quint16 Leggi16(const char* p) {
    return static_cast<quint16>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
}

// What the header of a WAV file says, read chunk by chunk as any player would.
struct Wav {
    bool riffWave = false;
    quint16 formato = 0;
    quint16 canali = 0;
    quint32 frequenza = 0;
    quint16 bit = 0;
    QByteArray dati;
};

Wav LeggiWav(const QByteArray& file) {
    Wav w;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return w;
    w.riffWave = true;
    qsizetype pos = 12;
    while (pos + 8 <= file.size()) {
        const QByteArray id = file.mid(pos, 4);
        const qsizetype lunghezza = Leggi32(file.constData() + pos + 4);
        const char* corpo = file.constData() + pos + 8;
        if (pos + 8 + lunghezza > file.size()) break;
        if (id == "fmt " && lunghezza >= 16) {
            w.formato = Leggi16(corpo);
            w.canali = Leggi16(corpo + 2);
            w.frequenza = Leggi32(corpo + 4);
            w.bit = Leggi16(corpo + 14);
        } else if (id == "data") {
            w.dati = QByteArray(corpo, lunghezza);
        }
        pos += 8 + lunghezza + (lunghezza & 1);
    }
    return w;
}

}  // namespace

class TestSuoni : public QObject {
    Q_OBJECT
private slots:
    // No sound server for these: the player must behave without one.
    void initTestCase();
    void clip_data();
    void clip();
    void giustiDiversi();
    void riproduci();
    void clipRovinata_data();
    void clipRovinata();
    void senzaServer();

private:
    QTemporaryDir nessunServer_;
};

void TestSuoni::initTestCase() {
    QVERIFY(nessunServer_.isValid());
    qputenv("PULSE_SERVER", "unix:" + nessunServer_.filePath(QStringLiteral("native")).toLocal8Bit());
}

void TestSuoni::clip_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<double>("durataMassima");
    QTest::newRow("si1") << "si1.wav" << 1.0;
    QTest::newRow("si2") << "si2.wav" << 1.0;
    QTest::newRow("si3") << "si3.wav" << 1.0;
    QTest::newRow("si4") << "si4.wav" << 1.0;
    QTest::newRow("no") << "no.wav" << 1.0;
    // The step chime plays while the child is already doing the next step: it must be short.
    QTest::newRow("si") << "si.wav" << 0.3;
}

void TestSuoni::clip() {
    QFETCH(QString, nome);
    QFETCH(double, durataMassima);
    const QString percorso = QDir(CartellaSuoni()).filePath(nome);
    QFile file(percorso);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(percorso));
    const Wav w = LeggiWav(file.readAll());
    QVERIFY(w.riffWave);
    QCOMPARE(w.formato, quint16(1));
    QCOMPARE(w.canali, quint16(1));
    QCOMPARE(w.bit, quint16(16));
    QVERIFY(w.frequenza == 22050 || w.frequenza == 44100);

    const qsizetype campioni = w.dati.size() / 2;
    const double durata = static_cast<double>(campioni) / w.frequenza;
    QVERIFY2(durata > 0.1 && durata < durataMassima, qPrintable(QString::number(durata)));

    int picco = 0;
    for (qsizetype i = 0; i < campioni; ++i)
        picco = std::max(picco, std::abs(static_cast<qint16>(Leggi16(w.dati.constData() + 2 * i))));
    // Audible: louder than -20 dBFS somewhere, and never clipped.
    QVERIFY2(picco > 3277 && picco < 32767, qPrintable(QString::number(picco)));
    // Starts and ends at silence, so playing it, or cutting it short with the next clip, does not click.
    QVERIFY(std::abs(static_cast<qint16>(Leggi16(w.dati.constData()))) < 64);
    QVERIFY(std::abs(static_cast<qint16>(Leggi16(w.dati.constData() + 2 * (campioni - 1)))) < 64);

    // The player's decoder reads it through to the end, as the samples stand.
    const std::optional<ClipAudio> letta = LeggiClip(percorso);
    QVERIFY(letta);
    QCOMPARE(letta->campione, ClipAudio::Campione::S16);
    QCOMPARE(letta->frequenza, int(w.frequenza));
    QCOMPARE(letta->canali, 1);
    QCOMPARE(letta->dati, w.dati);
}

void TestSuoni::giustiDiversi() {
    // Four right-answer sounds are four tunes, not one clip under four names.
    QList<QByteArray> visti;
    for (const char* nome : {"si1.wav", "si2.wav", "si3.wav", "si4.wav"}) {
        QFile file(QDir(CartellaSuoni()).filePath(QString::fromLatin1(nome)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray dati = LeggiWav(file.readAll()).dati;
        QVERIFY2(!visti.contains(dati), nome);
        visti << dati;
    }
}

void TestSuoni::riproduci() {
    // The player the program uses, on the clips beside the program: none beeps, before and after
    // they are preloaded.
    int beeps = 0;
    SuoniQt suoni(CartellaSuoni(), [&beeps] { ++beeps; });
    for (const char* nome : {"no.wav", "si.wav"})
        suoni.riproduci(QDir(CartellaSuoni()).filePath(QString::fromLatin1(nome)));
    suoni.precarica();
    for (int volta = 0; volta < 2; ++volta) {
        for (const char* nome : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav", "si.wav"})
            suoni.riproduci(QDir(CartellaSuoni()).filePath(QString::fromLatin1(nome)));
        QTest::qWait(50);
    }
    QCOMPARE(beeps, 0);
}

void TestSuoni::clipRovinata_data() {
    // How many bytes of si3.wav the copy of the folder keeps; -1 removes the file.
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("beep");
    QTest::newRow("intera") << std::numeric_limits<int>::max() << 0;
    QTest::newRow("troncata nei dati") << 30000 << 2;
    QTest::newRow("troncata nella testa") << 30 << 2;
    QTest::newRow("vuota") << 0 << 2;
    QTest::newRow("mancante") << -1 << 2;
}

void TestSuoni::clipRovinata() {
    QFETCH(int, byte);
    QFETCH(int, beep);
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    for (const char* nome : {"si1.wav", "si2.wav", "si4.wav", "no.wav", "si.wav"})
        QVERIFY(QFile::copy(QDir(CartellaSuoni()).filePath(QString::fromLatin1(nome)), cartella.filePath(nome)));
    QFile intera(QDir(CartellaSuoni()).filePath(QStringLiteral("si3.wav")));
    QVERIFY(intera.open(QIODevice::ReadOnly));
    if (byte >= 0) {
        QFile rovinata(cartella.filePath(QStringLiteral("si3.wav")));
        QVERIFY(rovinata.open(QIODevice::WriteOnly));
        rovinata.write(intera.read(byte));
    }

    int beeps = 0;
    {
        SuoniQt suoni(cartella.path(), [&beeps] { ++beeps; });
        suoni.precarica();
        suoni.riproduci(cartella.filePath(QStringLiteral("si3.wav")));
        QTest::qWait(200);  // the other clips load meanwhile
        suoni.riproduci(cartella.filePath(QStringLiteral("si3.wav")));
    }  // and a broken clip must not hang the player's end, as it would the program's exit
    QCOMPARE(beeps, beep);
}

void TestSuoni::senzaServer() {
    // No sound server: silence, no beep, no wait, and one line on stderr for the whole run however
    // often a clip is asked for.
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString errori = cartella.filePath(QStringLiteral("stderr"));
    std::fflush(stderr);
    const int salvato = dup(STDERR_FILENO);
    QVERIFY(salvato >= 0);
    {
        QFile file(errori);
        QVERIFY(file.open(QIODevice::WriteOnly));
        dup2(file.handle(), STDERR_FILENO);
    }
    int beeps = 0;
    {
        SuoniQt suoni(CartellaSuoni(), [&beeps] { ++beeps; });
        suoni.precarica();
        for (int volta = 0; volta < 20; ++volta) {
            suoni.riproduci(QDir(CartellaSuoni()).filePath(QStringLiteral("no.wav")));
            QTest::qWait(10);
        }
    }
    std::fflush(stderr);
    dup2(salvato, STDERR_FILENO);
    close(salvato);
    QFile file(errori);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray scritto = file.readAll();
    std::fputs(scritto.constData(), stdout);
    QCOMPARE(beeps, 0);
    QCOMPARE(scritto.count('\n'), 1);
    QVERIFY2(scritto.startsWith("abaco: "), scritto.constData());
}

QTEST_MAIN(TestSuoni)
#include "test_suoni.moc"
