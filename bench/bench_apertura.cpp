// SPDX-License-Identifier: GPL-3.0-or-later
// From the click that opens a screen to that screen painted on the display, for each of the 21
// screens: the first opening in the run and the later ones. Run through bench/apertura.sh, on a
// virtual X display of the size to measure, the window full screen as the program has it.
//   bench_apertura [--vuoto | --eventi | --senza-preparazione] [rounds]
// The clicks go through the event loop as a user's would, so whatever the program leaves for
// later (the screen it closed, the paint itself) is inside the time. With --vuoto a bare Qt window
// opens a page with one label from a button instead: the floor of Qt and the display server here.
// With --eventi it also lists where the time of the openings went, event by event and class by
// class (a paint of a QPushButton, a layout request of a screen...). With --senza-preparazione the
// screens are not prepared while the start screen is on view, as the program does: their first
// openings then pay for what the preparation does ahead.

#include "screens/catalogue/catalogo.h"
#include "scripted/ambiente.h"
#include "ui/scala.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

namespace {

using Orologio = std::chrono::steady_clock;

// The application that, when asked, times every event it delivers, by the receiver's class and
// the event's type. Events inside events (the paint of every control inside the window's update)
// count in both.
class ApplicazioneCronometrata : public QApplication {
public:
    using QApplication::QApplication;
    bool misura = false;
    std::map<QString, double> costi;

    bool notify(QObject* oggetto, QEvent* evento) override {
        if (!misura) return QApplication::notify(oggetto, evento);
        const auto t0 = Orologio::now();
        const QString chiave =
            QStringLiteral("%1 %2").arg(QLatin1String(oggetto->metaObject()->className())).arg(evento->type());
        const bool fatto = QApplication::notify(oggetto, evento);
        costi[chiave] += std::chrono::duration<double, std::milli>(Orologio::now() - t0).count();
        return fatto;
    }
};

// One opening: the screen that should be painted, and the click that opens it.
struct Passo {
    QString schermo;
    std::function<void()> clic;
    bool conta = true;                  // false: a step that only leads to the next one
    std::function<bool()> finito = {};  // a step that waits for this instead of a paint
};

// The processor time of the whole process, all its threads, in milliseconds: what an opening costs
// apart from the waits that a machine busy with other work adds to the clock's time.
double Processore() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Runs the steps one after another inside the event loop: the click, then the first paint of the
// screen, then (once that paint is flushed) the display server caught up: that instant ends it.
class Cronometro : public QObject {
public:
    std::map<QString, std::vector<double>> tempi;
    std::map<QString, std::vector<double>> cpu;  // processor time, by screen

    ApplicazioneCronometrata* app = nullptr;
    bool eventi = false;

    void esegui(std::vector<Passo> passi) {
        passi_ = std::move(passi);
        i_ = 0;
        QTimer::singleShot(200, this, [this] { prossimo(); });
        QCoreApplication::exec();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (attesa_ && evento->type() == QEvent::Paint && oggetto->objectName() == passi_[i_].schermo) {
            attesa_ = false;
            // After the event that paints it, which flushes the window too.
            QTimer::singleShot(0, this, [this] { dipinto(); });
        }
        return false;
    }

private:
    void prossimo() {
        if (i_ == passi_.size()) {
            QCoreApplication::exit(0);
            return;
        }
        if (passi_[i_].finito) {
            passi_[i_].clic();
            attendi();
            return;
        }
        attesa_ = true;
        if (app) app->misura = eventi;
        cpu0_ = Processore();
        t0_ = Orologio::now();
        passi_[i_].clic();
    }

    void attendi() {
        if (!passi_[i_].finito()) {
            QTimer::singleShot(10, this, [this] { attendi(); });
            return;
        }
        ++i_;
        QTimer::singleShot(40, this, [this] { prossimo(); });
    }

    void dipinto() {
        QGuiApplication::sync();
        if (app) app->misura = false;
        const double ms = std::chrono::duration<double, std::milli>(Orologio::now() - t0_).count();
        if (passi_[i_].conta) {
            tempi[passi_[i_].schermo].push_back(ms);
            cpu[passi_[i_].schermo].push_back(Processore() - cpu0_);
        }
        ++i_;
        // A moment's rest, as between a child's clicks.
        QTimer::singleShot(40, this, [this] { prossimo(); });
    }

    std::vector<Passo> passi_;
    std::size_t i_ = 0;
    bool attesa_ = false;
    Orologio::time_point t0_;
    double cpu0_ = 0;
};

void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

void ClicMenu(QWidget* schermo, const char* voce) {
    auto* barra = schermo->findChild<QMenuBar*>();
    auto* azione = schermo->findChild<QAction*>(QString::fromLatin1(voce));
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(azione).center());
}

// Whether a screen is an exercise: one of the catalogue.
bool Esercizio(const QString& nome) {
    for (const Schermata& s : Catalogo())
        if (nome == QLatin1String(s.nome)) return true;
    return false;
}

// Each round: the start screen, the menu, each exercise and back to the menu by its "Esci"
// (answered Yes), the sheet from an exercise and back, and the menu closed for the next round.
std::vector<Passo> Giri(Ambiente& a, int giri, bool prepara) {
    const auto bottone = [&a](const char* nome) {
        return [&a, nome] { Clic(a.schermi().attivo()->findChild<QAbstractButton*>(QString::fromLatin1(nome))); };
    };
    const auto voce = [&a](const char* nome) { return [&a, nome] { ClicMenu(a.schermi().attivo(), nome); }; };
    const QString menu = QStringLiteral("FormMenu");
    std::vector<Passo> passi;
    for (int g = 0; g < giri; ++g) {
        passi.push_back({QStringLiteral("FormAvvio"), [&a] {
                             a.schermi().chiudi(QStringLiteral("FormMenu"));
                             a.app.Main();
                         }});
        // As the program does once the start screen is up, while the child reads it.
        if (g == 0 && prepara)
            passi.push_back(
                {QString(), [&a] { a.schermi().prepara(); }, false, [&a] { return !a.schermi().preparando(); }});
        passi.push_back({menu, bottone("BottoneAvvio")});
        for (const Schermata& e : Catalogo()) {
            passi.push_back({QString::fromLatin1(e.nome), bottone(e.menu.nome)});
            passi.push_back({menu, voce("mnuEsci")});
        }
        passi.push_back({QStringLiteral("Form99a"), bottone("Command6"), false});
        passi.push_back({QStringLiteral("formStampa"), voce("mnuStampa")});
        passi.push_back({menu, [&a] {
                             Clic(a.schermi().attivo()->findChild<QAbstractButton*>(QStringLiteral("BottoneEsci")));
                             // The exercise left open behind the sheet goes, so each round opens it afresh.
                             a.schermi().chiudi(QStringLiteral("Form99a"));
                         }});
    }
    return passi;
}

// A figure of /proc/self/status, in KiB.
long MemoriaKiB(const char* voce) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith(voce)) return riga.mid(int(qstrlen(voce))).trimmed().split(' ').value(0).toLong();
    return -1;
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double Massimo(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

void Stampa(const QString& nome, const std::vector<double>& v, const std::vector<double>& cpu) {
    const std::vector<double> poi(v.begin() + 1, v.end());
    const std::vector<double> cpuPoi(cpu.begin() + 1, cpu.end());
    std::printf("| %-10s | %6.1f | %6.1f | %6.1f | %6.1f | %6.1f |\n", qPrintable(nome), v.front(), Mediana(poi),
                Massimo(poi), cpu.front(), Mediana(cpuPoi));
}

void Intestazione() {
    std::printf(
        "| screen | first | later, median | later, worst | processor, first | processor, later median |\n"
        "|---|---|---|---|---|---|\n");
}

std::vector<double> Tutti(const std::map<QString, std::vector<double>>& m) {
    std::vector<double> tutti;
    for (const auto& [nome, v] : m) tutti.insert(tutti.end(), v.begin(), v.end());
    return tutti;
}

int Vuoto(int giri) {
    // A button of a menu button's size in the middle of a full-screen window opens a page.
    QStackedWidget finestra;
    finestra.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    auto* menu = new QWidget;
    auto* inizio = new QPushButton(QStringLiteral("Apri"));
    (new QVBoxLayout(menu))->addWidget(inizio, 0, Qt::AlignCenter);
    finestra.addWidget(menu);
    finestra.setGeometry(QGuiApplication::primaryScreen()->geometry());
    finestra.showFullScreen();
    QWidget* pagina = nullptr;
    QObject::connect(inizio, &QPushButton::clicked, &finestra, [&] {
        pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("pagina"));
        pagina->setAutoFillBackground(true);
        (new QVBoxLayout(pagina))->addWidget(new QLabel(QStringLiteral("Abaco")), 0, Qt::AlignCenter);
        finestra.addWidget(pagina);
        finestra.setCurrentWidget(pagina);
    });
    std::vector<Passo> passi;
    for (int g = 0; g < giri; ++g) {
        passi.push_back({QStringLiteral("pagina"), [&] { Clic(inizio); }});
        passi.push_back({QStringLiteral("menu"),
                         [&] {
                             finestra.setCurrentWidget(menu);
                             pagina->deleteLater();
                         },
                         false});
    }
    menu->setObjectName(QStringLiteral("menu"));
    Cronometro c;
    qApp->installEventFilter(&c);
    c.esegui(std::move(passi));
    Intestazione();
    Stampa(QStringLiteral("bare Qt"), c.tempi[QStringLiteral("pagina")], c.cpu[QStringLiteral("pagina")]);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    ApplicazioneCronometrata app(argc, argv);
    const bool vuoto = argc > 1 && qstrcmp(argv[1], "--vuoto") == 0;
    const bool eventi = argc > 1 && qstrcmp(argv[1], "--eventi") == 0;
    const bool senza = argc > 1 && qstrcmp(argv[1], "--senza-preparazione") == 0;
    const int opzioni = vuoto || eventi || senza ? 1 : 0;
    const int giri = std::max(2, argc > 1 + opzioni ? QByteArray(argv[1 + opzioni]).toInt() : 6);
    const QSize schermo = QGuiApplication::primaryScreen()->geometry().size();
    std::printf("\n%s, screen %dx%d, %d rounds (times in ms)\n\n",
                vuoto   ? "bare Qt"
                : senza ? "Abaco, screens not prepared"
                        : "Abaco",
                schermo.width(), schermo.height(), giri);
    if (vuoto) return Vuoto(giri);

    InstallaSostituzioniFont();
    Ambiente a(schermo);
    a.dialoghi.rispostaPredefinita = true;  // "Esci" answered Yes
    a.app.finestra.setGeometry(QGuiApplication::primaryScreen()->geometry());
    a.app.finestra.showFullScreen();
    Cronometro c;
    c.app = &app;
    c.eventi = eventi;
    app.installEventFilter(&c);
    c.esegui(Giri(a, giri, !senza));
    if (eventi) {
        std::vector<std::pair<double, QString>> costi;
        for (const auto& [chiave, ms] : app.costi) costi.push_back({ms, chiave});
        std::sort(costi.rbegin(), costi.rend());
        std::printf("time per opening, by event (class, QEvent type):\n");
        for (std::size_t i = 0; i < std::min<std::size_t>(30, costi.size()); ++i)
            std::printf("  %7.2f ms  %s\n", costi[i].first / (giri * 41), qPrintable(costi[i].second));
    }

    Intestazione();
    std::vector<double> esercizi;
    std::vector<double> primi;
    for (const auto& [nome, v] : c.tempi) {
        Stampa(nome, v, c.cpu[nome]);
        if (!Esercizio(nome)) continue;
        esercizi.insert(esercizi.end(), v.begin(), v.end());
        primi.push_back(v.front());
    }
    std::printf("\nexercises opened from the menu: median %.1f ms, worst %.1f ms (worst first opening %.1f ms)\n",
                Mediana(esercizi), Massimo(esercizi), Massimo(primi));
    std::printf("processor time of an opening, all threads: median %.1f ms\n", Mediana(Tutti(c.cpu)));
    std::printf("resident memory at the end %.1f MiB, at most %.1f MiB\n", MemoriaKiB("VmRSS:") / 1024.0,
                MemoriaKiB("VmHWM:") / 1024.0);
    return 0;
}
