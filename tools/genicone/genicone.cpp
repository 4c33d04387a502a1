// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's icon for the desktop's icon theme:
//   genicone <icon.svg> <hicolor folder> <name> <size>...
// writes <hicolor folder>/<size>x<size>/apps/<name>.png for every size.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "uso: genicone <icona.svg> <cartella hicolor> <nome> <lato>...\n");
        return 2;
    }
    // The SVG is loaded once and drawn again for each size; a file that cannot be read ends the
    // run with status 1 before any folder is made.
    QSvgRenderer disegno(QString::fromLocal8Bit(argv[1]));
    if (!disegno.isValid()) {
        std::fprintf(stderr, "genicone: non posso leggere %s\n", argv[1]);
        return 1;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[2]));
    const QString nome = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        // Sizes must be positive integers; a bad one exits with 2, though the sizes before it are
        // already written.
        const int lato = QByteArray(argv[i]).toInt(&ok);
        if (!ok || lato <= 0) {
            std::fprintf(stderr, "genicone: lato non valido: %s\n", argv[i]);
            return 2;
        }
        QImage icona(lato, lato, QImage::Format_ARGB32_Premultiplied);
        // A new QImage's pixels are uninitialised, so it is cleared to transparent first.
        icona.fill(Qt::transparent);
        {
            QPainter pittore(&icona);
            pittore.setRenderHint(QPainter::Antialiasing);
            // With no target rectangle the drawing is scaled to the whole image, so each size
            // holds the full icon.
            disegno.render(&pittore);
        }
        const QString sotto = QStringLiteral("%1x%1/apps").arg(lato);
        const QString file = cartella.filePath(sotto + QLatin1Char('/') + nome + QStringLiteral(".png"));
        // mkpath makes, for size 48, the folder 48x48/apps under the hicolor folder.
        if (!cartella.mkpath(sotto) || !icona.save(file, "PNG")) {
            std::fprintf(stderr, "genicone: non posso scrivere %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
