// SPDX-License-Identifier: GPL-3.0-or-later
// galleria <folder> [filter]: renders every screen of the program to <folder>/<scene>.png,
// on the scripted platform, so every picture is the same at every run.

#include "galleria.h"

#include "ui/scala.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QTranslator>

int main(int argc, char* argv[]) {
    // Offscreen, on a virtual 4K screen, so dialogs size themselves as they would on one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" GALLERIA_SCHERMO);
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: galleria <folder> [scene filter]\n";
        return 2;
    }
    InstallaSostituzioniFont();
    // Qt's file dialog keeps its state in the user's settings: the gallery's stay apart, and
    // start empty, so the dialog looks the same at every run.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
    QTranslator traduzioni;  // message boxes say "Sì" and "No", as in the program
    InstallaTraduzioniItaliane(traduzioni);
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    if (!cartella.mkpath(QStringLiteral("."))) {
        err << "cannot create " << cartella.path() << "\n";
        return 1;
    }
    const QString filtro = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    Scene scene;
    SceneApp(scene);
    SceneCostruisci(scene);
    ScenePiene(scene);
    SceneScheda(scene);
    SceneLettura(scene);
    SceneAritmetica(scene);
    SceneScala(scene);
    SceneTastiera(scene);
    SceneMisure(scene);

    int fatte = 0;
    for (const Scena& scena : scene) {
        if (!filtro.isEmpty() && !scena.file.contains(filtro)) continue;
        Ambiente ambiente(scena.impostazioni, scena.dimensione);
        ambiente.dialoghi.rispostaPredefinita = false;
        scena.prepara(ambiente);
        QCoreApplication::processEvents();
        const QString file = cartella.filePath(scena.file + QStringLiteral(".png"));
        QWidget& finestra = ambiente.app.finestra;
        QPixmap immagine = finestra.grab();
        {
            // Message boxes and open menus are windows of their own: drawn over it where they stand.
            QPainter p(&immagine);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &finestra && w->isVisible())
                    p.drawPixmap(finestra.mapFromGlobal(w->mapToGlobal(QPoint())), w->grab());
        }
        if (!immagine.save(file)) {
            err << "cannot write " << file << "\n";
            return 1;
        }
        ++fatte;
    }
    QTextStream(stdout) << fatte << " scenes written to " << cartella.path() << "\n";
    return fatte > 0 ? 0 : 1;
}
