#include "app/programma.h"

#include "app/applicazione.h"
#include "core/coloriesuoni.h"
#include "core/informazioni.h"
#include "ui/qtpiattaforma.h"
#include "ui/scala.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

int EseguiAbaco(int argc, char* argv[], const std::function<void(Applicazione&)>& pronto) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kNomeProgramma);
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

    Applicazione abaco(piattaforma, [] { QCoreApplication::quit(); });
    dialoghi.impostaFinestra(&abaco.finestra);
    // Without a window manager to honour the full-screen request the window would keep its
    // default size: take the whole screen ourselves first.
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) abaco.finestra.setGeometry(schermo->geometry());
    abaco.finestra.showFullScreen();
    abaco.Main();
    // The clips load once the first screen is up; the first answer is seconds away.
    QTimer::singleShot(200, &abaco.finestra, [&suoni] { suoni.precarica(); });
    if (pronto) pronto(abaco);
    return QApplication::exec();
}
