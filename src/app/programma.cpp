// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programma.h"

#include "app/applicazione.h"
#include "app/elenco.h"
#include "app/letturaimpostazioni.h"
#include "app/rigadicomando.h"
#include "core/coloriesuoni.h"
#include "core/informazioni.h"
#include "ui/qtpiattaforma.h"
#include "ui/scala.h"
#include "ui/sintesi.h"
#include "ui/stampante.h"
#include "ui/suoni.h"

#include <QApplication>
#include <QList>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void Scrivi(std::FILE* flusso, const QString& testo) {
    std::fputs(testo.toLocal8Bit().constData(), flusso);
    std::fflush(flusso);
}

// A wrong command line: what was wrong, then the usage and where the options are explained.
void ScriviUsoSbagliato(const QString& errori) {
    Scrivi(stderr, errori + TestoUso() + QStringLiteral("Le opzioni sono spiegate da: abaco --help\n"));
}

// What the platform plugin says while the application starts is held back: when no display can
// be reached it ends in Qt's fatal advice to reinstall, and the program says why in Italian instead.
struct MessaggioTrattenuto {
    QtMsgType tipo;
    QByteArray categoria;
    QString testo;
};
QtMessageHandler gGestorePrecedente = nullptr;
QList<MessaggioTrattenuto> gTrattenuti;

// "DISPLAY=:0", or "DISPLAY non impostata": what Qt had to go on.
QString Variabile(const char* nome) {
    const QString valore = qEnvironmentVariable(nome);
    return valore.isEmpty() ? QStringLiteral("%1 non impostata").arg(QLatin1String(nome))
                            : QStringLiteral("%1=%2").arg(QLatin1String(nome), valore);
}

[[noreturn]] void SenzaSchermo() {
    QString testo = QStringLiteral(
                        "abaco: nessuno schermo grafico disponibile (%1, %2).\n"
                        "Avviare Abaco dal desktop, oppure impostare DISPLAY (X11) o WAYLAND_DISPLAY (Wayland)\n"
                        "su uno schermo grafico raggiungibile.\n")
                        .arg(Variabile("DISPLAY"), Variabile("WAYLAND_DISPLAY"));
    // Qt's reason, when it is one the program can say in Italian.
    for (const MessaggioTrattenuto& m : std::as_const(gTrattenuti)) {
        const QString motivo = MotivoInItaliano(m.testo);
        if (motivo.isEmpty()) continue;
        testo += QStringLiteral("Dettagli: %1.\n").arg(motivo);
        break;
    }
    Scrivi(stderr, testo);
    // The half-built application must not be torn down: leave at once.
    std::_Exit(1);
}

void GestoreAvvio(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (tipo == QtFatalMsg) SenzaSchermo();
    const QByteArray categoria(contesto.category ? contesto.category : "");
    if (categoria.startsWith("qt.qpa")) {
        gTrattenuti.append({tipo, categoria, testo});
        return;
    }
    gGestorePrecedente(tipo, contesto, testo);
}

std::unique_ptr<QApplication> CreaApplicazione(int& argc, char* argv[]) {
    gGestorePrecedente = qInstallMessageHandler(GestoreAvvio);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(gGestorePrecedente);
    // It started after all: what the plugin said goes where it would have gone.
    for (const MessaggioTrattenuto& m : std::as_const(gTrattenuti)) {
        const QMessageLogContext contesto(nullptr, 0, nullptr, m.categoria.constData());
        gGestorePrecedente(m.tipo, contesto, m.testo);
    }
    gTrattenuti.clear();
    return app;
}

// In a window: 4:3 like the screens' design, four fifths of the free screen, centred.
void MostraInFinestra(QWidget& finestra) {
    finestra.setWindowFlag(Qt::FramelessWindowHint, false);
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        const QRect libero = schermo->availableGeometry();
        const QSize dimensione = QSize(4, 3).scaled(libero.size() * 4 / 5, Qt::KeepAspectRatio);
        finestra.resize(dimensione);
        finestra.move(libero.center() - QPoint(dimensione.width() / 2, dimensione.height() / 2));
    }
    finestra.show();
}

void MostraASchermoIntero(QWidget& finestra) {
    // Without a window manager to honour the full-screen request the window would keep its
    // default size: take the whole screen ourselves first.
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) finestra.setGeometry(schermo->geometry());
    finestra.showFullScreen();
}

}  // namespace

int EseguiAbaco(int argc, char* argv[], const std::function<void(Applicazione&)>& pronto) {
    QStringList argomenti;
    for (int i = 0; i < argc; ++i) argomenti << QString::fromLocal8Bit(argv[i]);
    const RigaDiComando riga = LeggiRigaDiComando(argomenti);
    switch (riga.azione) {
        case RigaDiComando::Azione::Aiuto: Scrivi(stdout, TestoAiuto()); return 0;
        case RigaDiComando::Azione::Versione: Scrivi(stdout, TestoVersione()); return 0;
        case RigaDiComando::Azione::Errore:
            ScriviUsoSbagliato(QStringLiteral("abaco: %1\n").arg(riga.errore));
            return 2;
        case RigaDiComando::Azione::Elenco: Scrivi(stdout, TestoElenco()); return 0;
        case RigaDiComando::Azione::Impostazioni:
        case RigaDiComando::Azione::SchermoIntero:
        case RigaDiComando::Azione::Finestra: break;
    }

    // Before any window: a wrong option stops here, and --impostazioni needs no display.
    const QList<EsercizioNoto> esercizi = EserciziNoti();
    const LetturaImpostazioni lette = LeggiImpostazioni(riga.impostazioni, esercizi);
    bool opzioneSbagliata = false;
    for (const ErroreImpostazione& e : lette.errori) {
        Scrivi(stderr, QStringLiteral("abaco: %1\n").arg(DescriviErrore(e)));
        opzioneSbagliata = opzioneSbagliata || e.origine.tipo == Origine::Tipo::RigaDiComando;
    }
    if (opzioneSbagliata) {
        ScriviUsoSbagliato({});
        return 2;
    }
    if (riga.azione == RigaDiComando::Azione::Impostazioni) {
        Scrivi(stdout, RapportoImpostazioni(lette.impostazioni, esercizi));
        return 0;
    }

    QApplication::setApplicationName(kNomeProgramma);
    QApplication::setApplicationVersion(QStringLiteral(ABACO_VERSIONE));
    // Ties the window to the desktop entry and its icon (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(ABACO_ID));
    const std::unique_ptr<QApplication> app = CreaApplicazione(argc, argv);
    InstallaSostituzioniFont();

    QTranslator traduzioni;
    InstallaTraduzioniItaliane(traduzioni);

    const QString cartella = QCoreApplication::applicationDirPath();
    const QString cartellaSuoni = CartellaSuoni(cartella, QStringLiteral(ABACO_SUONI_DAL_PROGRAMMA));
    CasualeQt casuale;
    OrologioQt orologio;
    DialoghiQt dialoghi;
    SuoniQt suoni(cartellaSuoni);
    StampanteQt stampante;
    Piattaforma piattaforma{casuale, orologio, dialoghi, suoni, stampante, cartella, cartellaSuoni};
    // Made before the screens, which ask it for the voice; its engine only starts below. On with
    // --voce or "voce = sì" in a settings file.
    std::unique_ptr<SintesiQt> voce;
    if (lette.impostazioni.voce.valore) {
        voce = std::make_unique<SintesiQt>();
        piattaforma.voce = voce.get();
    }

    // exit, not quit: quit would first ask the window to close, and closing it asks the user.
    Applicazione abaco(
        piattaforma, [] { QCoreApplication::exit(0); }, lette.impostazioni);
    dialoghi.impostaFinestra(&abaco.finestra);
    if (riga.azione == RigaDiComando::Azione::Finestra)
        MostraInFinestra(abaco.finestra);
    else
        MostraASchermoIntero(abaco.finestra);
    abaco.Main();
    // The clips load once the first screen is up; the first answer is seconds away.
    QTimer::singleShot(200, &abaco.finestra, [&suoni] { suoni.precarica(); });
    // The screens are prepared while the child reads the start screen, so that each then opens
    // within a frame, the first time too.
    QTimer::singleShot(300, &abaco.finestra, [&abaco] { abaco.schermi.prepara(); });
    // The speech engine takes seconds to make: on its own thread, once the first screen is up.
    if (voce) QTimer::singleShot(200, &abaco.finestra, [&voce] { voce->avvia(); });
    if (pronto) pronto(abaco);
    const int stato = QApplication::exec();
    if (voce) {
        // An engine still being made cannot be interrupted, and tearing Qt down under it is
        // unsafe: the window goes, and the program leaves without it.
        abaco.finestra.hide();
        if (!voce->chiudi(std::chrono::seconds(2))) {
            std::fflush(nullptr);
            std::_Exit(stato);
        }
    }
    return stato;
}
