// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rigadicomando.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

// The settings that have an option of their own, named as their key: a setting gets its option
// by adding its key here, its line to TestoUso and TestoAiuto, and its entry to the manual pages.
// The value is checked with those of the files, by the key's own reader.
constexpr const char* kOpzioniImpostazioni[] = {"esercizio", "esercizi", "alunno", "prosegui"};

// The option as it was typed ("-x", "--xy"), found by the name the parser reports ("x", "xy").
QString ComeScritta(const QStringList& argomenti, const QString& nome) {
    for (const QString& a : argomenti.mid(1)) {
        const QString opzione = a.section(QLatin1Char('='), 0, 0);
        QStringView senzaTrattini(opzione);
        while (senzaTrattini.startsWith(QLatin1Char('-'))) senzaTrattini = senzaTrattini.mid(1);
        if (opzione.startsWith(QLatin1Char('-')) && senzaTrattini == nome) return opzione;
    }
    return QStringLiteral("--") + nome;
}

}  // namespace

RigaDiComando LeggiRigaDiComando(const QStringList& argomenti) {
    // Qt's own help and version options speak English (their translation needs a running
    // application): the options are declared here and answered in Italian by the program.
    QCommandLineParser lettore;
    const QCommandLineOption aiuto(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versione(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption finestra(QStringLiteral("finestra"));
    const QCommandLineOption voce(QStringLiteral("voce"));
    const QCommandLineOption elenco(QStringLiteral("elenco"));
    const QCommandLineOption impostazioni(QStringLiteral("impostazioni"));
    lettore.addOptions({aiuto, versione, finestra, voce, elenco, impostazioni});
    // Each setting's option is named as its key in abaco.conf.
    QList<QCommandLineOption> chiavi;
    for (const char* chiave : kOpzioniImpostazioni) {
        chiavi.append(QCommandLineOption(QString::fromLatin1(chiave)));
        chiavi.back().setValueName(QStringLiteral("valore"));
        lettore.addOption(chiavi.back());
    }
    // Qt's own options (-platform xcb, -style Fusion, -reverse, ...) stay Qt's: known here, so
    // they are no error, and left in the arguments for the application to act on.
    for (const char* nome :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
          "session", "style", "stylesheet", "display", "geometry", "qmljsdebugger"}) {
        QCommandLineOption qt(QString::fromLatin1(nome));
        qt.setValueName(QStringLiteral("valore"));
        lettore.addOption(qt);
    }
    for (const char* nome : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        lettore.addOption(QCommandLineOption(QString::fromLatin1(nome)));
    // "-finestra" is read as "--finestra", not as eight one-letter options.
    lettore.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    using Azione = RigaDiComando::Azione;
    if (!lettore.parse(argomenti)) {
        const QStringList sconosciute = lettore.unknownOptionNames();
        if (!sconosciute.isEmpty())
            return {Azione::Errore,
                    QStringLiteral("opzione sconosciuta: %1").arg(ComeScritta(argomenti, sconosciute.constFirst())),
                    {}};
        // The parser's own text is English: name the argument instead, as in --finestra=si, or
        // --alunno with nothing after it.
        const QString ultimo = argomenti.size() > 1 ? argomenti.back() : QString();
        for (const QCommandLineOption& c : std::as_const(chiavi))
            if (ultimo.startsWith(QLatin1Char('-')) && ComeScritta(argomenti, c.names().constFirst()) == ultimo)
                return {Azione::Errore, QStringLiteral("l'opzione %1 vuole un valore").arg(ultimo), {}};
        for (const QString& a : argomenti.mid(1))
            if (a.startsWith(QLatin1Char('-')) && a.contains(QLatin1Char('=')))
                return {Azione::Errore,
                        QStringLiteral("l'opzione %1 non vuole un valore").arg(a.section(QLatin1Char('='), 0, 0)),
                        {}};
        return {Azione::Errore, QStringLiteral("riga di comando non valida"), {}};
    }
    if (lettore.isSet(aiuto)) return {Azione::Aiuto, {}, {}};
    if (lettore.isSet(versione)) return {Azione::Versione, {}, {}};
    if (!lettore.positionalArguments().isEmpty())
        return {Azione::Errore,
                QStringLiteral("argomento inatteso: %1").arg(lettore.positionalArguments().constFirst()),
                {}};
    RigaDiComando riga;
    riga.azione = lettore.isSet(elenco)         ? Azione::Elenco
                  : lettore.isSet(impostazioni) ? Azione::Impostazioni
                  : lettore.isSet(finestra)     ? Azione::Finestra
                                                : Azione::SchermoIntero;
    // An option given twice counts as its last value, as a key written twice in a file does.
    for (const QCommandLineOption& c : std::as_const(chiavi)) {
        const QString nome = c.names().constFirst();
        for (const QString& valore : lettore.values(c))
            riga.impostazioni.append({nome, valore, Origine::daOpzione(ComeScritta(argomenti, nome))});
    }
    // --voce takes no value: it turns the voice on over what the files say.
    if (lettore.isSet(voce))
        riga.impostazioni.append({QStringLiteral("voce"), QStringLiteral("sì"),
                                  Origine::daOpzione(ComeScritta(argomenti, QStringLiteral("voce")))});
    return riga;
}

QString TestoUso() {
    return QStringLiteral(
        "Uso: abaco [--finestra] [--voce] [--esercizio ID] [--esercizi ID,ID,...]\n"
        "           [--alunno NOME] [--prosegui automatico|avanti]\n"
        "     abaco --elenco | --impostazioni\n"
        "     abaco --help | --version\n");
}

QString TestoAiuto() {
    return TestoUso() + QStringLiteral(
                            "\n"
                            "Esercizi sul valore posizionale delle cifre con l'abaco, per la scuola primaria.\n"
                            "Senza opzioni il programma occupa tutto lo schermo.\n"
                            "\n"
                            "Opzioni:\n"
                            "  --finestra            apre il programma in una finestra ridimensionabile invece\n"
                            "                        che a schermo intero (per preparare la lezione o per il\n"
                            "                        proiettore)\n"
                            "  --voce                legge ad alta voce i numeri e le istruzioni degli esercizi\n"
                            "                        (F2 ripete); serve speech-dispatcher con la voce italiana\n"
                            "  --esercizio ID        parte dall'esercizio ID invece che dalla schermata di avvio;\n"
                            "                        \"Esci\" porta al menù degli esercizi\n"
                            "  --esercizi ID,ID,...  il menù offre solo questi esercizi (gli altri bottoni\n"
                            "                        restano visibili ma non si possono premere)\n"
                            "  --alunno NOME         il nome dell'alunno: la scheda degli esercizi eseguiti porta\n"
                            "                        la riga \"Alunno: NOME\"\n"
                            "  --prosegui MODO       come parte il menù: automatico (prosegue automaticamente\n"
                            "                        negli esercizi) o avanti (attende il bottone \"avanti\")\n"
                            "  --elenco              elenca gli esercizi (ID, bottone del menù, livello) ed esce\n"
                            "  --impostazioni        mostra le impostazioni in vigore, ciascuna con la sua\n"
                            "                        provenienza, ed esce\n"
                            "  -h, --help            mostra questo aiuto ed esce\n"
                            "  -v, --version         mostra la versione ed esce\n"
                            "\n"
                            "Le stesse impostazioni, e qualcuna in più, si scrivono nel file abaco/abaco.conf:\n"
                            "quello dell'aula in /etc/xdg, quello dell'utente in ~/.config (le cartelle di\n"
                            "XDG_CONFIG_DIRS e XDG_CONFIG_HOME). Il file dell'utente prevale su quello\n"
                            "dell'aula, le opzioni su entrambi. Un file di esempio commentato è\n"
                            "/usr/share/doc/abaco/abaco.conf.esempio.\n"
                            "\n"
                            "Sono accettate anche le opzioni standard di Qt (-platform, -style, -reverse, ...).\n"
                            "\n"
                            "Per uscire dal programma: \"Esci\" nel menù degli esercizi.\n");
}

QString TestoVersione() {
    return QStringLiteral("Abaco " ABACO_VERSIONE
                          "\n"
                          "Licenza GPL-3.0-or-later: GNU GPL versione 3 o successiva.\n"
                          "Questo programma è software libero e non ha alcuna garanzia.\n");
}

QString MotivoInItaliano(const QString& messaggioQt) {
    struct Motivo {
        const char* qt;
        const char* italiano;  // %1, %2: what the pattern captured
    };
    static const Motivo kMotivi[] = {
        {R"re(^could not connect to display\s*(\S*)$)re", "impossibile collegarsi al display %1"},
        {R"re(^Failed to create wl_display)re", "impossibile collegarsi al display Wayland"},
        {R"re(^Could not load the Qt platform plugin "([^"]*)" in "([^"]*)" even though it was found)re",
         "il modulo di piattaforma Qt \"%1\" c'è ma non si carica"},
        {R"re(^Could not find the Qt platform plugin "([^"]*)" in "([^"]*)")re",
         "il modulo di piattaforma Qt \"%1\" non c'è"},
    };
    const QString m = messaggioQt.trimmed();
    for (const Motivo& motivo : kMotivi) {
        const QRegularExpressionMatch trovato = QRegularExpression(QString::fromUtf8(motivo.qt)).match(m);
        if (!trovato.hasMatch()) continue;
        QString testo = QString::fromUtf8(motivo.italiano);
        for (int i = 1; i <= trovato.lastCapturedIndex() && testo.contains(QLatin1Char('%')); ++i)
            testo = testo.arg(trovato.captured(i));
        return testo.trimmed();
    }
    return QString();
}
