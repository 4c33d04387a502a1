// SPDX-License-Identifier: GPL-3.0-or-later
// Time from launch to the first painted start screen, and the peak resident memory.
// Run through bench/avvio.sh, which passes the launch instant in ABACO_T0 (ns since the epoch).
// With --vuoto it paints a bare full-screen label instead: the floor any Qt program pays here.

#include "app/applicazione.h"
#include "app/programma.h"
#include "ui/schermo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

long PiccoMemoriaKiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith("VmHWM:")) return riga.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class PrimoDisegno : public QObject {
public:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !fatto_) {
            fatto_ = true;
            // After this paint has been carried out.
            QTimer::singleShot(0, oggetto, [] {
                const long long t0 = qEnvironmentVariable("ABACO_T0").toLongLong();
                const long long ora = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count();
                std::printf("first_paint_ms %.1f\npeak_rss_mib %.1f\n", t0 ? (ora - t0) / 1e6 : -1.0,
                            PiccoMemoriaKiB() / 1024.0);
                std::fflush(stdout);
                // exit, not quit: quit asks the window to close, and the program would ask
                // "Vuoi uscire dal programma?" first.
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool fatto_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    PrimoDisegno filtro;
    if (argc > 1 && qstrcmp(argv[1], "--vuoto") == 0) {
        QApplication app(argc, argv);
        QLabel etichetta(QStringLiteral("Abaco"));
        etichetta.installEventFilter(&filtro);
        etichetta.setGeometry(QGuiApplication::primaryScreen()->geometry());
        etichetta.showFullScreen();
        return QApplication::exec();
    }
    return EseguiAbaco(argc, argv, [&filtro](Applicazione& a) {
        a.schermi.aperto(QStringLiteral("FormAvvio"))->installEventFilter(&filtro);
    });
}
