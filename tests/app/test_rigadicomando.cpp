// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each argument asks for, and what the program prints and returns for it,
// run as a separate process with and without a display.

#include "app/rigadicomando.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace {

using Azione = RigaDiComando::Azione;

// A Qt Test data column wants a registered type; the action travels as its number.
int N(Azione a) { return static_cast<int>(a); }

const QString kUso = QStringLiteral(
    "Uso: abaco [--finestra] [--voce]\n"
    "     abaco --help | --version\n");

}  // namespace

class TestRigaDiComando : public QObject {
    Q_OBJECT
private slots:
    void leggi_data();
    void leggi();
    void voce_data();
    void voce();
    void esegui_data();
    void esegui();
    void motivoInItaliano_data();
    void motivoInItaliano();
};

void TestRigaDiComando::leggi_data() {
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<int>("azione");
    QTest::addColumn<QString>("errore");
    QTest::newRow("no option: full screen") << QStringList{} << N(Azione::SchermoIntero) << "";
    QTest::newRow("--finestra") << QStringList{"--finestra"} << N(Azione::Finestra) << "";
    QTest::newRow("-finestra, one dash") << QStringList{"-finestra"} << N(Azione::Finestra) << "";
    QTest::newRow("--help") << QStringList{"--help"} << N(Azione::Aiuto) << "";
    QTest::newRow("-h") << QStringList{"-h"} << N(Azione::Aiuto) << "";
    QTest::newRow("--version") << QStringList{"--version"} << N(Azione::Versione) << "";
    QTest::newRow("-v") << QStringList{"-v"} << N(Azione::Versione) << "";
    QTest::newRow("Qt's own options are Qt's")
        << QStringList{"-platform", "offscreen", "-style=Fusion", "-reverse"} << N(Azione::SchermoIntero) << "";
    QTest::newRow("Qt's options beside --finestra")
        << QStringList{"--finestra", "-qwindowtitle", "Abaco"} << N(Azione::Finestra) << "";
    QTest::newRow("help wins over the window") << QStringList{"--finestra", "--help"} << N(Azione::Aiuto) << "";
    QTest::newRow("unknown long option") << QStringList{"--finestra", "--schermo"} << N(Azione::Errore)
                                         << "opzione sconosciuta: --schermo";
    QTest::newRow("unknown short option") << QStringList{"-x"} << N(Azione::Errore) << "opzione sconosciuta: -x";
    QTest::newRow("unknown option beside --help")
        << QStringList{"--help", "--aiuto"} << N(Azione::Errore) << "opzione sconosciuta: --aiuto";
    QTest::newRow("a value where none is taken")
        << QStringList{"--finestra=si"} << N(Azione::Errore) << "l'opzione --finestra non vuole un valore";
    QTest::newRow("a file is not opened")
        << QStringList{"scheda.txt"} << N(Azione::Errore) << "argomento inatteso: scheda.txt";
}

void TestRigaDiComando::leggi() {
    QFETCH(QStringList, argomenti);
    QFETCH(int, azione);
    QFETCH(QString, errore);
    const RigaDiComando riga = LeggiRigaDiComando(QStringList{QStringLiteral("abaco")} + argomenti);
    QCOMPARE(N(riga.azione), azione);
    QCOMPARE(riga.errore, errore);
}

void TestRigaDiComando::voce_data() {
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<bool>("voce");
    QTest::addColumn<int>("azione");
    QTest::newRow("off unless asked") << QStringList{"--finestra"} << false << N(Azione::Finestra);
    QTest::newRow("--voce") << QStringList{"--voce"} << true << N(Azione::SchermoIntero);
    QTest::newRow("-voce, with the window") << QStringList{"-voce", "--finestra"} << true << N(Azione::Finestra);
}

void TestRigaDiComando::voce() {
    QFETCH(QStringList, argomenti);
    QFETCH(bool, voce);
    QFETCH(int, azione);
    const RigaDiComando riga = LeggiRigaDiComando(QStringList{QStringLiteral("abaco")} + argomenti);
    QCOMPARE(N(riga.azione), azione);
    QCOMPARE(riga.voce, voce);
}

void TestRigaDiComando::esegui_data() {
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<QString>("display");  // empty: no display at all
    QTest::addColumn<int>("stato");
    QTest::addColumn<QString>("uscita");  // what stdout starts with
    QTest::addColumn<QString>("errori");  // the whole of stderr
    QTest::newRow("--help with no display")
        << QStringList{"--help"} << "" << 0 << kUso + QStringLiteral("\nEsercizi sul valore posizionale") << "";
    QTest::newRow("--version with no display")
        << QStringList{"--version"} << "" << 0 << QStringLiteral("Abaco " ABACO_VERSIONE "\nLicenza GPL-3.0-or-later")
        << "";
    QTest::newRow("unknown option: error and usage")
        << QStringList{"--schermo"} << "" << 2 << ""
        << QStringLiteral("abaco: opzione sconosciuta: --schermo\n") + kUso +
               QStringLiteral("Le opzioni sono spiegate da: abaco --help\n");
    // Wholly in Italian, Qt's own reason included.
    const QString avvia = QStringLiteral(
        "Avviare Abaco dal desktop, oppure impostare DISPLAY (X11) o WAYLAND_DISPLAY (Wayland)\n"
        "su uno schermo grafico raggiungibile.\n");
    QTest::newRow("no display")
        << QStringList{} << "" << 1 << ""
        << "abaco: nessuno schermo grafico disponibile (DISPLAY non impostata, WAYLAND_DISPLAY non impostata).\n" +
               avvia + "Dettagli: impossibile collegarsi al display.\n";
    QTest::newRow("a display that does not answer")
        << QStringList{"--finestra"} << ":987" << 1 << ""
        << "abaco: nessuno schermo grafico disponibile (DISPLAY=:987, WAYLAND_DISPLAY non impostata).\n" + avvia +
               "Dettagli: impossibile collegarsi al display :987.\n";
}

void TestRigaDiComando::esegui() {
    QFETCH(QStringList, argomenti);
    QFETCH(QString, display);
    QFETCH(int, stato);
    QFETCH(QString, uscita);
    QFETCH(QString, errori);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ambiente.remove(QLatin1String(v));
    if (!display.isEmpty()) ambiente.insert(QStringLiteral("DISPLAY"), display);
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess abaco;
    abaco.setProcessEnvironment(ambiente);
    abaco.start(QCoreApplication::applicationDirPath() + QStringLiteral("/abaco"), argomenti);
    QVERIFY(abaco.waitForFinished(60000));
    const QString out = QString::fromUtf8(abaco.readAllStandardOutput());
    const QString err = QString::fromUtf8(abaco.readAllStandardError());
    QCOMPARE(abaco.exitStatus(), QProcess::NormalExit);
    QCOMPARE(abaco.exitCode(), stato);
    if (uscita.isEmpty())
        QCOMPARE(out, QString());
    else
        QVERIFY2(out.startsWith(uscita), qPrintable(out));
    QCOMPARE(err, errori);
}

void TestRigaDiComando::motivoInItaliano_data() {
    QTest::addColumn<QString>("qt");
    QTest::addColumn<QString>("italiano");
    QTest::newRow("x11") << "could not connect to display :1"
                         << "impossibile collegarsi al display :1";
    QTest::newRow("x11, no name") << "could not connect to display "
                                  << "impossibile collegarsi al display";
    QTest::newRow("wayland") << "Failed to create wl_display (No such file or directory)"
                             << "impossibile collegarsi al display Wayland";
    QTest::newRow("plugin missing") << R"(Could not find the Qt platform plugin "wayland" in "")"
                                    << "il modulo di piattaforma Qt \"wayland\" non c'è";
    QTest::newRow("plugin broken") << R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)"
                                   << "il modulo di piattaforma Qt \"xcb\" c'è ma non si carica";
    QTest::newRow("anything else is left out") << "qt.qpa.xcb: some other trouble"
                                               << "";
}

void TestRigaDiComando::motivoInItaliano() {
    QFETCH(QString, qt);
    QFETCH(QString, italiano);
    QCOMPARE(MotivoInItaliano(qt), italiano);
}

QTEST_GUILESS_MAIN(TestRigaDiComando)
#include "test_rigadicomando.moc"
