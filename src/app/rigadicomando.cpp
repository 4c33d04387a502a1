// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rigadicomando.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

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
    lettore.addOptions({aiuto, versione, finestra, voce});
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
                    QStringLiteral("opzione sconosciuta: %1").arg(ComeScritta(argomenti, sconosciute.constFirst()))};
        // The parser's own text is English: name the argument instead, as in --finestra=si.
        for (const QString& a : argomenti.mid(1))
            if (a.startsWith(QLatin1Char('-')) && a.contains(QLatin1Char('=')))
                return {Azione::Errore,
                        QStringLiteral("l'opzione %1 non vuole un valore").arg(a.section(QLatin1Char('='), 0, 0))};
        return {Azione::Errore, QStringLiteral("riga di comando non valida")};
    }
    if (lettore.isSet(aiuto)) return {Azione::Aiuto, {}};
    if (lettore.isSet(versione)) return {Azione::Versione, {}};
    if (!lettore.positionalArguments().isEmpty())
        return {Azione::Errore,
                QStringLiteral("argomento inatteso: %1").arg(lettore.positionalArguments().constFirst())};
    return {lettore.isSet(finestra) ? Azione::Finestra : Azione::SchermoIntero, {}, lettore.isSet(voce)};
}

QString TestoUso() {
    return QStringLiteral(
        "Uso: abaco [--finestra] [--voce]\n"
        "     abaco --help | --version\n");
}

QString TestoAiuto() {
    return TestoUso() + QStringLiteral(
                            "\n"
                            "Esercizi sul valore posizionale delle cifre con l'abaco, per la scuola primaria.\n"
                            "Senza opzioni il programma occupa tutto lo schermo.\n"
                            "\n"
                            "Opzioni:\n"
                            "  --finestra     apre il programma in una finestra ridimensionabile invece che\n"
                            "                 a schermo intero (per preparare la lezione o per il proiettore)\n"
                            "  --voce         legge ad alta voce i numeri e le istruzioni degli esercizi\n"
                            "                 (F2 ripete); serve speech-dispatcher con la voce italiana\n"
                            "  -h, --help     mostra questo aiuto ed esce\n"
                            "  -v, --version  mostra la versione ed esce\n"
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
