// SPDX-License-Identifier: GPL-3.0-or-later
// galleria <folder> [filter]: renders every screen of the program to <folder>/<scene>.png,
// on the scripted platform, so every picture is the same at every run.

#include "galleria.h"

#include "ui/scala.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: galleria <folder> [scene filter]\n";
        return 2;
    }
    InstallaSostituzioniFont();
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

    int fatte = 0;
    for (const Scena& scena : scene) {
        if (!filtro.isEmpty() && !scena.file.contains(filtro)) continue;
        Ambiente ambiente(QSize(1024, 768));
        ambiente.dialoghi.rispostaPredefinita = false;
        scena.prepara(ambiente);
        QCoreApplication::processEvents();
        const QString file = cartella.filePath(scena.file + QStringLiteral(".png"));
        if (!ambiente.app.finestra.grab().save(file)) {
            err << "cannot write " << file << "\n";
            return 1;
        }
        ++fatte;
    }
    QTextStream(stdout) << fatte << " scenes written to " << cartella.path() << "\n";
    return fatte > 0 ? 0 : 1;
}
