// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each argument asks for, and what the program prints and returns for it,
// run as a separate process with and without a display.

#include "app/rigadicomando.h"
#include "ui/sintesi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Azione = RigaDiComando::Azione;

// A Qt Test data column wants a registered type; the action travels as its number.
int N(Azione a) { return static_cast<int>(a); }

// The usage text, expected word for word: it ends stderr after every exit-2 message below, and it
// opens stdout for --help, followed there by a blank line and the start of the description.
const QString kUso = QStringLiteral(
    "Uso: abaco [--finestra] [--voce] [--esercizio ID] [--esercizi ID,ID,...]\n"
    "           [--alunno NOME] [--prosegui automatico|avanti]\n"
    "     abaco --elenco | --impostazioni\n"
    "     abaco --help | --version\n");
// Every rejected command line ends with this pointer to --help, right after the usage.
const QString kSpiegate = QStringLiteral("Le opzioni sono spiegate da: abaco --help\n");

// Runs the program with no display, its settings folders inside `cartella`: the lab's two (the
// school's, which counts more, then the classroom's) and the user's.
struct Esito {
    // Stays -1 with both strings empty when Esegui gives up on the run, so any comparison with 0
    // or 2 fails.
    int stato = -1;
    QString uscita;
    QString errori;
};
// Entries in `altre` are applied last, over everything set above: an empty value removes the
// variable and any other value sets it. voceNelRapporto relies on this to drop PULSE_SERVER
// altogether.
Esito Esegui(const QStringList& argomenti, const QString& cartella = {},
             const QProcessEnvironment& altre = QProcessEnvironment()) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // With no display variables and no forced platform plugin, the child can only finish the
    // checks that come before the graphical start.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ambiente.remove(QLatin1String(v));
    // A fixed UTF-8 locale keeps the output the same on any host, since the expected texts hold
    // "sì", "è" and the like and are decoded with fromUtf8.
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Never the machine's own settings.
    const QString radice = cartella.isEmpty() ? QStringLiteral("/nonexistent") : cartella;
    // The school's folder comes first in XDG_CONFIG_DIRS, so it wins over the classroom's. In the
    // layered row, aula says "voce = sì" and scuola says "voce = no", and the report shows "voce =
    // no ; $SCUOLA, riga 4".
    ambiente.insert(QStringLiteral("XDG_CONFIG_DIRS"),
                    radice + QStringLiteral("/scuola:") + radice + QStringLiteral("/aula"));
    // The user's folder is read over both lab folders. For example, aula's massimo.cifre-dau = 59
    // gives way to casa's 39, reported as "$CASA, riga 2".
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), radice + QStringLiteral("/casa"));
    for (const QString& v : altre.keys())
        if (altre.value(v).isEmpty())
            ambiente.remove(v);
        else
            ambiente.insert(v, altre.value(v));
    QProcess abaco;
    abaco.setProcessEnvironment(ambiente);
    abaco.start(QCoreApplication::applicationDirPath() + QStringLiteral("/abaco"), argomenti);
    // A run that outlives 60 seconds, or one that crashes, yields the default Esito rather than a
    // partial one.
    if (!abaco.waitForFinished(60000) || abaco.exitStatus() != QProcess::NormalExit) return {};
    return {abaco.exitCode(), QString::fromUtf8(abaco.readAllStandardOutput()),
            QString::fromUtf8(abaco.readAllStandardError())};
}

}  // namespace

// Four groups of tests: the argument parser called in-process, the built program run as a child
// without a display, the layering of settings files, and the Italian wording of Qt's platform
// errors.
class TestRigaDiComando : public QObject {
    Q_OBJECT
private slots:
    void leggi_data();
    void leggi();
    void voce_data();
    void voce();
    void esegui_data();
    void esegui();
    void impostazioni_data();
    void impostazioni();
    void voceNelRapporto();
    void elenco();
    void motivoInItaliano_data();
    void motivoInItaliano();
};

// Each row gives argv without the program name, and `errore` stays empty when parsing succeeds.
// The rows pin down these rules: one dash or two, Qt's own options pass through untouched, --help
// wins over --finestra, and any unknown option wins over --help.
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
    // "offscreen" is the value of -platform, so unlike "scheda.txt" in the last row it must not be
    // taken as an unexpected argument.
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
    // An option that takes no value still fails when given one with "=", even though the option
    // itself is known.
    QTest::newRow("a value where none is taken")
        << QStringList{"--finestra=si"} << N(Azione::Errore) << "l'opzione --finestra non vuole un valore";
    QTest::newRow("a file is not opened")
        << QStringList{"scheda.txt"} << N(Azione::Errore) << "argomento inatteso: scheda.txt";
}

// The parser is given the whole argument list, so "abaco" stands in as argv[0]. The action is
// compared through N, as the data column holds it.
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
    // --voce is "voce = sì" given on the command line.
    const LetturaImpostazioni lette = ComponiImpostazioni(riga.impostazioni, {});
    QVERIFY(lette.errori.isEmpty());
    QCOMPARE(lette.impostazioni.voce.valore, voce);
}

// Stdout is matched on its start only, stderr on its whole. The exit status is 0 for help and
// version, 2 for rejected arguments or settings, and 1 when no screen can be reached.
void TestRigaDiComando::esegui_data() {
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<QString>("display");  // empty: no display at all
    QTest::addColumn<int>("stato");
    QTest::addColumn<QString>("uscita");  // what stdout starts with
    QTest::addColumn<QString>("errori");  // the whole of stderr
    // Help and version must print and exit before any display is needed, so these rows run with
    // none.
    QTest::newRow("--help with no display")
        << QStringList{"--help"} << "" << 0 << kUso + QStringLiteral("\nEsercizi sul valore posizionale") << "";
    QTest::newRow("--version with no display")
        << QStringList{"--version"} << "" << 0 << QStringLiteral("Abaco " ABACO_VERSIONE "\nLicenza GPL-3.0-or-later")
        << "";
    QTest::newRow("unknown option: error and usage")
        << QStringList{"--schermo"} << "" << 2 << ""
        << QStringLiteral("abaco: opzione sconosciuta: --schermo\n") + kUso + kSpiegate;
    // Settings given as options are checked before anything graphical starts.
    QTest::newRow("a bad value") << QStringList{"--prosegui", "sempre"} << "" << 2 << ""
                                 << "abaco: --prosegui: \"sempre\" non è un valore valido (automatico o avanti)\n" +
                                        kUso + kSpiegate;
    // The option is checked whether it is written "-esercizio=Form4" or in another form, and the
    // message repeats it as it was typed.
    QTest::newRow("an unknown exercise")
        << QStringList{"--finestra", "-esercizio=Form4"} << "" << 2 << ""
        << "abaco: -esercizio: esercizio sconosciuto \"Form4\" (l'elenco degli esercizi: abaco --elenco)\n" + kUso +
               kSpiegate;
    QTest::newRow("a value missing") << QStringList{"--alunno"} << "" << 2 << ""
                                     << "abaco: l'opzione --alunno vuole un valore\n" + kUso + kSpiegate;
    // Wholly in Italian, Qt's own reason included.
    const QString avvia = QStringLiteral(
        "Avviare Abaco dal desktop, oppure impostare DISPLAY (X11) o WAYLAND_DISPLAY (Wayland)\n"
        "su uno schermo grafico raggiungibile.\n");
    // With both variables unset, Qt's unnamed message becomes "impossibile collegarsi al display",
    // with no name and no trailing space, as in the "x11, no name" row of motivoInItaliano_data.
    QTest::newRow("no display")
        << QStringList{} << "" << 1 << ""
        << "abaco: nessuno schermo grafico disponibile (DISPLAY non impostata, WAYLAND_DISPLAY non impostata).\n" +
               avvia + "Dettagli: impossibile collegarsi al display.\n";
    // The row takes it that no server answers on :987. The display name then shows up twice: in
    // the summary, and in the translated Qt reason on the Dettagli line.
    QTest::newRow("a display that does not answer")
        << QStringList{"--finestra"} << ":987" << 1 << ""
        << "abaco: nessuno schermo grafico disponibile (DISPLAY=:987, WAYLAND_DISPLAY non impostata).\n" + avvia +
               "Dettagli: impossibile collegarsi al display :987.\n";
}

// Builds its own environment instead of calling Esegui because it must set DISPLAY. Both XDG
// variables point nowhere, so no settings file is found.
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
    ambiente.insert(QStringLiteral("XDG_CONFIG_DIRS"), QStringLiteral("/nonexistent"));
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("/nonexistent"));
    QProcess abaco;
    abaco.setProcessEnvironment(ambiente);
    abaco.start(QCoreApplication::applicationDirPath() + QStringLiteral("/abaco"), argomenti);
    // A run that times out fails the row here, before any output is read.
    QVERIFY(abaco.waitForFinished(60000));
    const QString out = QString::fromUtf8(abaco.readAllStandardOutput());
    const QString err = QString::fromUtf8(abaco.readAllStandardError());
    QCOMPARE(abaco.exitStatus(), QProcess::NormalExit);
    QCOMPARE(abaco.exitCode(), stato);
    // An empty `uscita` means stdout must be wholly empty, not merely start with nothing.
    if (uscita.isEmpty())
        QCOMPARE(out, QString());
    else
        QVERIFY2(out.startsWith(uscita), qPrintable(out));
    QCOMPARE(err, errori);
}

// Report lines pad the key into a column, then name their source: "predefinito", "riga di comando
// (--x)", or "$FILE, riga N".
void TestRigaDiComando::impostazioni_data() {
    // The files' contents (a null one: no file; "/": a folder in its place), the options, then
    // the status, lines the report must hold ($SCUOLA, $AULA, $CASA: the files' paths) and the
    // whole of stderr.
    QTest::addColumn<QByteArray>("aula");
    QTest::addColumn<QByteArray>("scuola");
    QTest::addColumn<QByteArray>("casa");
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<int>("stato");
    QTest::addColumn<QStringList>("righe");
    QTest::addColumn<QString>("errori");

    QTest::newRow("no file, no option: every default")
        << QByteArray() << QByteArray() << QByteArray() << QStringList() << 0
        << QStringList{";   $AULA (non c'è)",
                       ";   $SCUOLA (non c'è)",
                       ";   $CASA (non c'è)",
                       "esercizi = tutti                          ; predefinito",
                       "esercizio =                               ; predefinito",
                       "prosegui = avanti                         ; predefinito",
                       "massimo.palline-dau = 99                  ; predefinito",
                       "massimo.cifre-khdau = 9999                ; predefinito",
                       "alunno =                                  ; predefinito",
                       "chiedi_alunno = no                        ; predefinito",
                       "voce = no                                 ; predefinito"}
        << "";
    QTest::newRow("the classroom, the school, the user, the options: each over the one before")
        << QByteArray("prosegui = automatico\nalunno = Aula\nmassimo.cifre-dau = 59\nvoce = sì\n")
        << QByteArray("[General]\nalunno = Scuola\nchiedi_alunno = si\nvoce = no\n")
        << QByteArray("; Anna's\nmassimo.cifre-dau = 39\nalunno = Anna\n")
        << QStringList{"--alunno", "Giulia  Bianchi", "--esercizi=cifre-dau,lettere-dau"} << 0
        << QStringList{";   $AULA (letto)",
                       ";   $SCUOLA (letto)",
                       ";   $CASA (letto)",
                       "esercizi = cifre-dau, lettere-dau         ; riga di comando (--esercizi)",
                       "prosegui = automatico                     ; $AULA, riga 1",
                       "massimo.cifre-dau = 39                    ; $CASA, riga 2",
                       "alunno = Giulia Bianchi                   ; riga di comando (--alunno)",
                       "chiedi_alunno = sì                        ; $SCUOLA, riga 3",
                       "voce = no                                 ; $SCUOLA, riga 4"}
        << "";
    QTest::newRow("--voce over a file's no")
        << QByteArray("voce = no\n") << QByteArray() << QByteArray() << QStringList{"--voce"} << 0
        << QStringList{"voce = sì                                 ; riga di comando (--voce)"} << "";
    // Bad lines only warn, with file and line, and are skipped. Because casa's prosegui line is
    // ignored, aula's "automatico" stands and the status stays 0.
    QTest::newRow("bad lines are told, the program goes on")
        << QByteArray("prosegui = automatico\n") << QByteArray() << QByteArray("prosegui = sempre\ncolore = blu\n")
        << QStringList() << 0 << QStringList{"prosegui = automatico                     ; $AULA, riga 1"}
        << "abaco: $CASA, riga 1: prosegui: \"sempre\" non è un valore valido (automatico o avanti); riga ignorata\n"
           "abaco: $CASA, riga 2: colore: chiave sconosciuta (le chiavi sono esercizi, esercizio, prosegui, "
           "massimo.<esercizio>, alunno, chiedi_alunno, voce); riga ignorata\n";
    // A folder where scuola's file should be is reported as unreadable and skipped, while aula is
    // still read.
    QTest::newRow("a file that cannot be read")
        << QByteArray("alunno = Aula\n") << QByteArray("/") << QByteArray() << QStringList() << 0
        << QStringList{";   $SCUOLA (illeggibile)", "alunno = Aula                             ; $AULA, riga 1"}
        << "abaco: $SCUOLA: impossibile leggere il file (è una cartella): file ignorato\n";
    // A bad value in a file is only a warning, but a bad option gives status 2 and an empty
    // stdout, with the files' warnings printed before the option's error. --esercizio must name
    // one of the entries in --esercizi.
    QTest::newRow("a bad option stops the program, after what the files said")
        << QByteArray("voce = forse\n") << QByteArray() << QByteArray()
        << QStringList{"--esercizio", "cifre-u", "--esercizi", "palline-u"} << 2 << QStringList()
        << "abaco: $AULA, riga 1: voce: \"forse\" non è un valore valido (sì o no); riga ignorata\n"
           "abaco: --esercizio: l'esercizio \"cifre-u\" non è tra quelli che il menù offre (esercizi = palline-u)\n" +
               kUso + kSpiegate;
}

// Each file goes to <cartella>/<nome>/abaco/abaco.conf, the spot the XDG folders set by Esegui
// lead to. `percorsi` maps $AULA, $SCUOLA and $CASA to those paths so the expected texts can name
// them.
void TestRigaDiComando::impostazioni() {
    QFETCH(QByteArray, aula);
    QFETCH(QByteArray, scuola);
    QFETCH(QByteArray, casa);
    QFETCH(QStringList, argomenti);
    QFETCH(int, stato);
    QFETCH(QStringList, righe);
    QFETCH(QString, errori);
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    QHash<QString, QString> percorsi;
    for (const auto& [nome, contenuto] :
         {std::pair{"aula", aula}, std::pair{"scuola", scuola}, std::pair{"casa", casa}}) {
        const QString file = cartella.filePath(QLatin1String(nome) + QStringLiteral("/abaco/abaco.conf"));
        percorsi.insert(QLatin1Char('$') + QString::fromLatin1(nome).toUpper(), file);
        // A null content writes neither a file nor a folder, so the report must say "non c'è".
        if (contenuto.isNull()) continue;
        // For "/" the file's own path becomes a folder; for anything else only its parent folders
        // are made.
        QVERIFY(QDir().mkpath(contenuto == "/" ? file : QFileInfo(file).path()));
        if (contenuto == "/") continue;
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    // No placeholder is a prefix of another, so the order in which the hash is walked does not
    // change the result.
    const auto sostituisci = [&percorsi](QString testo) {
        for (auto p = percorsi.cbegin(); p != percorsi.cend(); ++p) testo.replace(p.key(), p.value());
        return testo;
    };
    // The same settings and sources whether asked for or not; the files are only read.
    const Esito e = Esegui(argomenti + QStringList{QStringLiteral("--impostazioni")}, cartella.path());
    QCOMPARE(e.stato, stato);
    QCOMPARE(e.errori, sostituisci(errori));
    const QStringList uscita = e.uscita.split(QLatin1Char('\n'));
    // Each expected line must appear as a whole line of stdout, in any order. Lines not listed are
    // not checked.
    for (const QString& riga : std::as_const(righe)) QVERIFY2(uscita.contains(sostituisci(riga)), qPrintable(e.uscita));
    // A rejected run prints no report at all.
    if (stato != 0) QCOMPARE(e.uscita, QString());
    // The user's file exists afterwards only if the row wrote one: producing the report creates no
    // file.
    QCOMPARE(QFileInfo(percorsi.value(QStringLiteral("$CASA"))).exists(), !casa.isNull());
}

// The report says whether the voice could speak here, and if not why, without starting it: the
// sound server decides it below, when the rest of the speech stack is installed (as in CI).
void TestRigaDiComando::voceNelRapporto() {
    // The silent run drops PULSE_SERVER (empty, so Esegui removes it) and points XDG_RUNTIME_DIR
    // at an empty folder. The speaking run names a sound server and a speech address that both
    // point at paths that do not exist.
    QTemporaryDir vuota;
    QProcessEnvironment senzaSuono;
    senzaSuono.insert(QStringLiteral("PULSE_SERVER"), QString());
    senzaSuono.insert(QStringLiteral("XDG_RUNTIME_DIR"), vuota.path());
    QProcessEnvironment conSuono;
    conSuono.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    conSuono.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:/nonexistent"));
    // Neither run gets a settings folder, so only the voice line differs between them.
    const Esito muto = Esegui({QStringLiteral("--impostazioni")}, {}, senzaSuono);
    const Esito parlante = Esegui({QStringLiteral("--impostazioni")}, {}, conSuono);
    QCOMPARE(muto.stato, 0);
    QVERIFY2(muto.uscita.contains(QStringLiteral("\n; voce su questa macchina: non disponibile (")),
             qPrintable(muto.uscita));
    // Whether the rest is installed: asked here, with a sound server named.
    const QByteArray suono = qgetenv("PULSE_SERVER");
    const QByteArray indirizzo = qgetenv("SPEECHD_ADDRESS");
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    qunsetenv("SPEECHD_ADDRESS");
    const QString installata = MotivoSenzaVoce();
    qputenv("PULSE_SERVER", suono);
    if (!indirizzo.isEmpty()) qputenv("SPEECHD_ADDRESS", indirizzo);
    // The speaking run expects "disponibile" even though nothing listens at its paths, matching
    // the rule above that the report does not start the voice.
    if (installata.isEmpty()) {
        QVERIFY2(muto.uscita.endsWith(QStringLiteral("non disponibile (nessun server del suono)\n")),
                 qPrintable(muto.uscita));
        QVERIFY2(parlante.uscita.endsWith(QStringLiteral("\n; voce su questa macchina: disponibile\n")),
                 qPrintable(parlante.uscita));
    } else if (qEnvironmentVariableIntValue("ABACO_CI") == 1) {
        QFAIL(qPrintable(QStringLiteral("CI installs the speech stack: ") + installata));
    }
}

// The exact list, one exercise per line: ID, menu label and level, split by tabs. Labels keep
// their double and triple spaces as they stand.
void TestRigaDiComando::elenco() {
    const Esito e = Esegui({QStringLiteral("--elenco")});
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.errori, QString());
    QCOMPARE(e.uscita, QStringLiteral("palline-u\tinserisci le palline\tunità\n"
                                      "lettere-u\tscrivi il numero in lettere\tunità\n"
                                      "cifre-u\tscrivi il numero in cifre\tunità\n"
                                      "palline-dau\tinserisci le palline\tdecine e unità\n"
                                      "lettere-dau\tscrivi il numero in lettere\tdecine e unità\n"
                                      "cifre-dau\tscrivi il numero in cifre\tdecine e unità\n"
                                      "addizioni-dau\taddizioni  senza cambio\tdecine e unità\n"
                                      "addizioni-cambio-dau\taddizioni  con il cambio\tdecine e unità\n"
                                      "sottrazioni-dau\tsottrazioni  senza cambio\tdecine e unità\n"
                                      "sottrazioni-cambio-dau\tsottrazioni   con il cambio\tdecine e unità\n"
                                      "palline-hdau\tinserisci le palline\tcentinaia decine e unità\n"
                                      "lettere-hdau\tscrivi il numero in lettere\tcentinaia decine e unità\n"
                                      "cifre-hdau\tscrivi il numero in cifre\tcentinaia decine e unità\n"
                                      "addizioni-cambio-hdau\taddizioni  con il cambio\tcentinaia decine e unità\n"
                                      "sottrazioni-cambio-hdau\tsottrazioni   con il cambio\tcentinaia decine e unità\n"
                                      "palline-khdau\tinserisci le palline\tmigliaia centinaia decine e unità\n"
                                      "lettere-khdau\tscrivi il numero in parola\tmigliaia centinaia decine e unità\n"
                                      "cifre-khdau\tscrivi il numero in cifre\tmigliaia centinaia decine e unità\n"));
}

// Known Qt platform errors become Italian sentences. Any other message gives an empty string.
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

// Runs in-process, without starting the program.
void TestRigaDiComando::motivoInItaliano() {
    QFETCH(QString, qt);
    QFETCH(QString, italiano);
    QCOMPARE(MotivoInItaliano(qt), italiano);
}

// The test itself has no GUI application; only the child processes try to open a screen.
// QCoreApplication is still created, which gives applicationDirPath to Esegui and esegui.
QTEST_GUILESS_MAIN(TestRigaDiComando)
#include "test_rigadicomando.moc"
