// SPDX-License-Identifier: GPL-3.0-or-later
// Time from launch to the first painted start screen, and the peak resident memory.
// Run through bench/avvio.sh, which passes the launch instant in ABACO_T0 (ns since the epoch).
// With --vuoto it paints a bare full-screen label instead: the floor any Qt program pays here.
// With --voce (the program's option) it goes on after the first paint until the voice's engine is
// ready, and gives that time and the longest the user interface's thread went without running a
// 5 ms timer while the engine was made (see Sorveglianza for the same without the voice).

#include "app/applicazione.h"
#include "app/programma.h"
#include "ui/schermo.h"
#include "ui/sintesi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

long PiccoMemoriaKiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith("VmHWM:")) return riga.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

double MsDalLancio() {
    const long long t0 = qEnvironmentVariable("ABACO_T0").toLongLong();
    const long long ora =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return t0 ? (ora - t0) / 1e6 : -1.0;
}

class PrimoDisegno : public QObject {
public:
    explicit PrimoDisegno(bool esci = true) : esci_(esci) {}

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !fatto_) {
            fatto_ = true;
            // After this paint has been carried out.
            QTimer::singleShot(0, oggetto, [this] {
                std::printf("first_paint_ms %.1f\npeak_rss_mib %.1f\n", MsDalLancio(), PiccoMemoriaKiB() / 1024.0);
                std::fflush(stdout);
                // exit, not quit: quit asks the window to close, and the program would ask
                // "Vuoi uscire dal programma?" first.
                if (esci_) QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool esci_;
    bool fatto_ = false;
};

// The user interface's thread watched while the voice's engine is made: the longest it went
// without running a 5 ms timer (what a child's click would have waited for). Without the voice,
// the same over ABACO_SORVEGLIA_MS from ABACO_SORVEGLIA_DA_MS after the first paint.
class Sorveglianza : public QObject {
public:
    Sorveglianza(SintesiQt* voce, QObject* genitore) : QObject(genitore) {
        battito_.start();
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { piuLunga_ = std::max(piuLunga_, battito_.restart()); });
        timer->start(5);
        if (!voce) {
            // The same stretch as the engine's, by the clock.
            const int da = qEnvironmentVariableIntValue("ABACO_SORVEGLIA_DA_MS");
            QTimer::singleShot(da, this, [this] { piuLunga_ = 0; });
            QTimer::singleShot(da + qEnvironmentVariableIntValue("ABACO_SORVEGLIA_MS"), this, [this] { fine(); });
            return;
        }
        connect(voce, &SintesiQt::statoCambiato, this, [this](SintesiQt::Stato stato) {
            if (stato == SintesiQt::Stato::Avvio) {
                std::printf("voice_start_ms %.1f\n", MsDalLancio());
                piuLunga_ = 0;
                battito_.restart();
            }
            if (stato != SintesiQt::Stato::Pronta && stato != SintesiQt::Stato::NonDisponibile) return;
            std::printf("voice_ready_ms %.1f\nvoice_available %d\n", MsDalLancio(),
                        stato == SintesiQt::Stato::Pronta ? 1 : 0);
            fine();
        });
    }

private:
    void fine() {
        std::printf("ui_longest_wait_ms %lld\n", static_cast<long long>(piuLunga_));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QElapsedTimer battito_;
    qint64 piuLunga_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    bool sorveglia = qEnvironmentVariableIsSet("ABACO_SORVEGLIA_MS");
    for (int i = 1; i < argc; ++i) sorveglia = sorveglia || std::strcmp(argv[i], "--voce") == 0;
    PrimoDisegno filtro(!sorveglia);
    if (argc > 1 && qstrcmp(argv[1], "--vuoto") == 0) {
        QApplication app(argc, argv);
        QLabel etichetta(QStringLiteral("Abaco"));
        etichetta.installEventFilter(&filtro);
        etichetta.setGeometry(QGuiApplication::primaryScreen()->geometry());
        etichetta.showFullScreen();
        return QApplication::exec();
    }
    return EseguiAbaco(argc, argv, [&filtro, sorveglia](Applicazione& a) {
        a.schermi.aperto(QStringLiteral("FormAvvio"))->installEventFilter(&filtro);
        if (sorveglia) new Sorveglianza(dynamic_cast<SintesiQt*>(a.contesto.piattaforma.voce), &a.finestra);
    });
}
