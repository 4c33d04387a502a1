// SPDX-License-Identifier: GPL-3.0-or-later
// The real player on a real sound server. tests/support/serversuono.sh starts a private server
// whose only output is a null sink; what reaches the sink is recorded from its monitor, and every
// clip asked for must be heard: from its start, and to its end or until the next clip starts.
//
// The clips are made here so that a recording tells them apart: each is a tone of its own pitch
// whose level rises steadily from start to end, so the level heard says how far into its clip
// the sound is, and a clip started again shows as a sudden fall.

#include "ui/suoni.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <optional>

namespace {

constexpr int kFrequenza = 44100;
constexpr double kCampioniMs = kFrequenza / 1000.0;

struct ClipProva {
    const char* nome;
    double hertz;
    double ms;
};
// Under the names of the program's clips, so the player preloads them as it does the program's.
// Pitches on whole cycles of the 10 ms analysis window, lengths all different.
const ClipProva kClip[] = {{"si1.wav", 500, 300}, {"si2.wav", 800, 450}, {"si3.wav", 1100, 600}, {"no.wav", 1400, 750}};
constexpr int kNumeroClip = 4;
// The level rises from kInizio to kFine over every clip.
constexpr double kInizio = 0.02;
constexpr double kFine = 0.8;
// How far what is heard may be from what was asked.
constexpr double kTolleranzaMs = 20;

QByteArray Wav(const ClipProva& c) {
    const int campioni = static_cast<int>(std::lround(c.ms * kCampioniMs));
    QByteArray dati;
    dati.reserve(campioni * 2);
    for (int i = 0; i < campioni; ++i) {
        const double livello = kInizio + (kFine - kInizio) * i / campioni;
        const auto v = static_cast<qint16>(
            std::lround(32767 * livello * std::sin(2 * std::numbers::pi * c.hertz * i / kFrequenza)));
        dati.append(static_cast<char>(v & 0xFF));
        dati.append(static_cast<char>((v >> 8) & 0xFF));
    }
    QByteArray file;
    const auto u32 = [&file](quint32 v) {
        for (int k = 0; k < 4; ++k) file.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    };
    const auto u16 = [&file](quint16 v) {
        file.append(static_cast<char>(v & 0xFF));
        file.append(static_cast<char>(v >> 8));
    };
    file += "RIFF";
    u32(static_cast<quint32>(36 + dati.size()));
    file += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(kFrequenza);
    u32(kFrequenza * 2);
    u16(2);
    u16(16);
    file += "data";
    u32(static_cast<quint32>(dati.size()));
    return file + dati;
}

// What the sink's monitor gave, with the instant of its first sample on the test's clock.
class Registratore {
public:
    explicit Registratore(const QElapsedTimer& orologio) : orologio_(orologio) {
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { leggi(); });
    }
    bool avvia() {
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--rate=44100"),
                      QStringLiteral("--channels=1"), QStringLiteral("--format=s16le"), QStringLiteral("--raw"),
                      QStringLiteral("--latency-msec=40")});
        if (!parec_.waitForStarted(10000)) return false;
        // Recording for a quarter of a second: the stream is up.
        QElapsedTimer attesa;
        attesa.start();
        while (dati_.size() < kFrequenza / 2 && attesa.elapsed() < 10000) QTest::qWait(10);
        return dati_.size() >= kFrequenza / 2;
    }
    QByteArray ferma() {
        parec_.terminate();
        parec_.waitForFinished(10000);
        leggi();
        return dati_;
    }
    // Every block of samples arrives after it was heard: the earliest start they allow is the start.
    double inizioMs() const { return inizio_; }

private:
    void leggi() {
        dati_ += parec_.readAllStandardOutput();
        const double adesso = static_cast<double>(orologio_.nsecsElapsed()) / 1e6;
        inizio_ = std::min(inizio_, adesso - static_cast<double>(dati_.size() / 2) / kCampioniMs);
    }

    const QElapsedTimer& orologio_;
    QProcess parec_;
    QByteArray dati_;
    double inizio_ = std::numeric_limits<double>::max();
};

// One stretch of one clip heard without a break, in ms on the test's clock.
struct Udito {
    int clip = -1;
    double inizio = 0;
    double fine = 0;
    // The level near its start and at its highest, with when (the middle of the window measured).
    double livelloInizio = 0, msLivelloInizio = 0;
    double livelloPicco = 0, msPicco = 0;
    double posizione = 0;  // how far into the clip its first sound was, from the level
};

// The stretches of clips in a recording, and the gain from the clips to the recording (a server
// may mix one channel into two and back at another level).
QList<Udito> Analizza(const QByteArray& pcm, double inizioMs, double* guadagno) {
    const qsizetype n = pcm.size() / 2;
    std::vector<double> x(static_cast<std::size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        x[std::size_t(i)] = static_cast<qint16>(static_cast<quint16>(static_cast<unsigned char>(pcm[2 * i]) |
                                                                     static_cast<unsigned char>(pcm[2 * i + 1]) << 8)) /
                            32768.0;
    constexpr int kFinestra = 441;  // 10 ms
    constexpr int kPasso = 110;     // 2.5 ms
    constexpr double kSilenzio = 0.008;
    struct Finestra {
        qsizetype inizio;
        double livello;  // amplitude of the tone
        int clip;        // -1: silence, -2: two clips at once
    };
    std::vector<Finestra> f;
    for (qsizetype s = 0; s + kFinestra <= n; s += kPasso) {
        double energia = 0;
        for (int k = 0; k < kFinestra; ++k) energia += x[std::size_t(s + k)] * x[std::size_t(s + k)];
        const double livello = std::sqrt(2 * energia / kFinestra);
        int clip = -1;
        if (livello >= kSilenzio) {
            // Goertzel at each clip's pitch.
            double potenze[kNumeroClip];
            double totale = 0;
            for (int c = 0; c < kNumeroClip; ++c) {
                const double w = 2 * std::numbers::pi * kClip[c].hertz / kFrequenza;
                double s1 = 0, s2 = 0;
                for (int k = 0; k < kFinestra; ++k) {
                    const double s0 = x[std::size_t(s + k)] + 2 * std::cos(w) * s1 - s2;
                    s2 = s1;
                    s1 = s0;
                }
                potenze[c] = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
                totale += potenze[c];
            }
            const int migliore = int(std::max_element(potenze, potenze + kNumeroClip) - potenze);
            clip = potenze[migliore] >= 0.9 * totale ? migliore : -2;
        }
        f.push_back({s, livello, clip});
    }
    const auto ms = [inizioMs](double campione) { return inizioMs + campione / kCampioniMs; };
    // The first and last sample above silence near a place.
    const auto primoSuono = [&](qsizetype da) {
        for (qsizetype i = std::max<qsizetype>(0, da); i < n; ++i)
            if (std::abs(x[std::size_t(i)]) >= kSilenzio) return i;
        return n;
    };
    const auto ultimoSuono = [&](qsizetype fino) {
        for (qsizetype i = std::min(fino, n - 1); i >= 0; --i)
            if (std::abs(x[std::size_t(i)]) >= kSilenzio) return i + 1;
        return qsizetype(0);
    };

    QList<Udito> uditi;
    // The stretch being followed: its clip, first sample, and where its level peaked.
    std::optional<Udito> corrente;
    qsizetype ultimaPura = 0;
    std::size_t picco = 0;  // the last window at the stretch's highest level so far
    double livelloPicco = 0;
    qsizetype inizioStretto = 0;  // windows from here on are the stretch's alone
    bool inCalo = false;
    const auto centro = [&](std::size_t w) { return ms(f[w].inizio + kFinestra / 2.0); };
    const auto misuraInizio = [&](Udito& u, qsizetype primo, std::size_t da) {
        // The first window well inside the stretch: its level tells how far into the clip it began.
        for (std::size_t w = da; w < f.size(); ++w) {
            if (f[w].inizio < primo + kFinestra / 2 || f[w].clip == -2) continue;
            if (f[w].clip != u.clip) break;
            u.livelloInizio = f[w].livello;
            u.msLivelloInizio = centro(w);
            return;
        }
    };
    const auto chiudi = [&](qsizetype ultimo) {
        corrente->fine = ms(static_cast<double>(ultimo));
        if (livelloPicco > 0) {
            corrente->livelloPicco = livelloPicco;
            corrente->msPicco = centro(picco);
        }
        uditi << *corrente;
        corrente.reset();
        inCalo = false;
    };
    const auto apri = [&](int clip, qsizetype primo, std::size_t w) {
        corrente = Udito{};
        corrente->clip = clip;
        corrente->inizio = ms(static_cast<double>(primo));
        picco = w;
        livelloPicco = 0;
        // Where one clip gives way to the next a window can hold a little of both: half a
        // window on, only the new one is left.
        inizioStretto = primo + kFinestra / 2;
        misuraInizio(*corrente, primo, w);
    };
    for (std::size_t w = 0; w < f.size(); ++w) {
        const Finestra& q = f[w];
        if (q.clip == -1) {
            if (corrente) chiudi(ultimoSuono(q.inizio + kFinestra));
            continue;
        }
        if (q.clip == -2) continue;  // a window across the change from one clip to the next
        if (!corrente) {
            apri(q.clip, primoSuono(w > 0 ? f[w - 1].inizio : 0), w);
        } else if (q.clip != corrente->clip) {
            // Straight from one clip to another: the change lies between the two pure windows.
            const qsizetype confine = (ultimaPura + kFinestra + q.inizio) / 2;
            chiudi(confine);
            apri(q.clip, confine, w);
        } else if (q.inizio < inizioStretto) {
            // Still partly before the stretch began: its level says nothing of this clip yet.
        } else if (inCalo && q.livello > f[w - 1].livello && f[w - 1].clip == q.clip &&
                   f[w - 1].livello < 0.6 * livelloPicco) {
            // Fell far and rises again: the same clip started over between the peak and the trough.
            const qsizetype confine = (f[picco].inizio + kFinestra + f[w - 1].inizio) / 2;
            chiudi(confine);
            apri(q.clip, confine, w - 1);
        } else if (q.livello >= 0.99 * livelloPicco) {
            // Rising, as a clip does (within the ripple of a resampling server).
            picco = w;
            livelloPicco = std::max(livelloPicco, q.livello);
            inCalo = false;
        } else if (q.livello < 0.95 * livelloPicco) {
            inCalo = true;
        }
        ultimaPura = q.inizio;
    }
    if (corrente) chiudi(ultimoSuono(n));

    // The gain from how fast the level rises over the longer stretches, as the clips rise at a known rate.
    std::vector<double> guadagni;
    for (const Udito& u : std::as_const(uditi))
        if (u.livelloInizio > 0 && u.msPicco - u.msLivelloInizio >= 150)
            guadagni.push_back((u.livelloPicco - u.livelloInizio) * kClip[u.clip].ms /
                               ((kFine - kInizio) * (u.msPicco - u.msLivelloInizio)));
    std::sort(guadagni.begin(), guadagni.end());
    *guadagno = guadagni.empty() ? 1.0 : guadagni[guadagni.size() / 2];
    for (Udito& u : uditi)
        u.posizione = u.livelloInizio > 0
                          ? (u.livelloInizio / *guadagno - kInizio) / (kFine - kInizio) * kClip[u.clip].ms -
                                (u.msLivelloInizio - u.inizio)
                          : std::numeric_limits<double>::quiet_NaN();
    return uditi;
}

struct Suonata {
    int clip;
    double ms;  // when it was asked for, on the test's clock
};

// Plays and stretches side by side: what was missed, cut, or heard out of turn.
struct Confronto {
    int fatte = 0;
    int udite = 0;   // some of it, starting when it was asked for
    int intere = 0;  // all of it that was asked for: from its start, to its end or to the next
    QStringList difetti;
};

Confronto Confronta(const QString& prova, const QList<Suonata>& suonate, const QList<Udito>& uditi) {
    Confronto r;
    r.fatte = int(suonate.size());
    // The delay from asking to hearing, common to all: the median of each play's nearest stretch.
    std::vector<double> ritardi;
    for (const Suonata& s : suonate) {
        double migliore = std::numeric_limits<double>::max();
        for (const Udito& u : uditi)
            if (u.clip == s.clip && u.inizio >= s.ms - 50) migliore = std::min(migliore, u.inizio - s.ms);
        if (migliore < 1000) ritardi.push_back(migliore);
    }
    std::sort(ritardi.begin(), ritardi.end());
    const double ritardo = ritardi.empty() ? 0 : ritardi[ritardi.size() / 2];

    std::printf("  %d plays\n  %-5s %-7s %9s %9s %9s %9s %9s\n", r.fatte, "play", "clip", "asked@ms", "delay",
                "heard ms", "expected", "start@ms");
    // Plays and stretches paired in order, clip by clip, as many as can be: the recording's clock
    // may lose a little time while the server's graph stands idle, so the pairing does not rest on
    // it beyond a loose bound.
    const auto puoAndare = [&](qsizetype i, qsizetype j) {
        return uditi[j].clip == suonate[i].clip && std::abs(uditi[j].inizio - suonate[i].ms - ritardo) <= 400;
    };
    const qsizetype n = suonate.size(), m = uditi.size();
    std::vector<std::vector<int>> migliori(std::size_t(n + 1), std::vector<int>(std::size_t(m + 1), 0));
    for (qsizetype i = 1; i <= n; ++i)
        for (qsizetype j = 1; j <= m; ++j)
            migliori[i][j] = std::max(
                {migliori[i - 1][j], migliori[i][j - 1], migliori[i - 1][j - 1] + (puoAndare(i - 1, j - 1) ? 1 : 0)});
    std::vector<int> abbinato(std::size_t(n), -1);
    std::vector<bool> usato(std::size_t(m), false);
    for (qsizetype i = n, j = m; i > 0 && j > 0;) {
        if (puoAndare(i - 1, j - 1) && migliori[i][j] == migliori[i - 1][j - 1] + 1) {
            abbinato[std::size_t(i - 1)] = int(j - 1);
            usato[std::size_t(j - 1)] = true;
            --i;
            --j;
        } else if (migliori[i][j] == migliori[i - 1][j]) {
            --i;
        } else {
            --j;
        }
    }
    for (qsizetype i = 0; i < suonate.size(); ++i) {
        const Suonata& s = suonate[i];
        const double lunghezza = kClip[s.clip].ms;
        const int j = abbinato[std::size_t(i)];
        // Cut short by the next play, or heard to its end.
        const bool interrotta = i + 1 < suonate.size() && suonate[i + 1].ms - s.ms < lunghezza;
        const QString dove =
            QStringLiteral("%1, play %2 (%3)").arg(prova).arg(i + 1).arg(QLatin1String(kClip[s.clip].nome));
        if (j < 0) {
            std::printf("  %-5lld %-7s %9.0f %9s %9s %9.0f %9s   NOT HEARD\n", static_cast<long long>(i + 1),
                        kClip[s.clip].nome, s.ms, "-", "-", interrotta ? 0.0 : lunghezza, "-");
            r.difetti << dove + QStringLiteral(": not heard");
            continue;
        }
        ++r.udite;
        const qsizetype difettiPrima = r.difetti.size();
        const Udito& u = uditi[j];
        const double udita = u.fine - u.inizio;
        std::printf("  %-5lld %-7s %9.0f %9.1f %9.1f %9s %9.1f\n", static_cast<long long>(i + 1), kClip[s.clip].nome,
                    s.ms, u.inizio - s.ms, udita, interrotta ? "next" : qPrintable(QString::number(lunghezza)),
                    u.posizione);
        if (std::isnan(u.posizione))
            r.difetti << dove + QStringLiteral(": too broken at its start to tell where it began");
        else if (std::abs(u.posizione) > kTolleranzaMs)
            r.difetti << dove + QStringLiteral(": began %1 ms into the clip").arg(u.posizione, 0, 'f', 1);
        if (!interrotta) {
            if (std::abs(udita - lunghezza) > kTolleranzaMs)
                r.difetti << dove + QStringLiteral(": heard for %1 ms of %2").arg(udita, 0, 'f', 1).arg(lunghezza);
        } else if (const int k = abbinato[std::size_t(i + 1)]; k >= 0) {
            // Until the next one starts: no silence between them, and nothing of this one after.
            const double vuoto = uditi[k].inizio - u.fine;
            if (std::abs(vuoto) > kTolleranzaMs)
                r.difetti
                    << dove + QStringLiteral(": %1 ms between its end and the next clip's start").arg(vuoto, 0, 'f', 1);
            if (udita > lunghezza + kTolleranzaMs)
                r.difetti << dove + QStringLiteral(": heard for %1 ms, longer than itself").arg(udita, 0, 'f', 1);
        }
        if (r.difetti.size() == difettiPrima) ++r.intere;
    }
    for (qsizetype j = 0; j < uditi.size(); ++j)
        if (!usato[std::size_t(j)] && uditi[j].fine - uditi[j].inizio > kTolleranzaMs)
            r.difetti << QStringLiteral("%1: %2 heard at %3 ms for %4 ms, when nothing asked for it")
                             .arg(prova)
                             .arg(QLatin1String(kClip[uditi[j].clip].nome))
                             .arg(uditi[j].inizio, 0, 'f', 0)
                             .arg(uditi[j].fine - uditi[j].inizio, 0, 'f', 1);
    std::printf("  %s: %d plays, %d heard, %d of them whole\n", qPrintable(prova), r.fatte, r.udite, r.intere);
    for (const QString& d : std::as_const(r.difetti)) std::printf("  FAULT %s\n", qPrintable(d));
    std::fflush(stdout);
    return r;
}

}  // namespace

class TestSuoniReali : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ritmoDiUnBambino();
    void raffiche();
    void riavvioDelServer();
    void cleanupTestCase();

private:
    // Plays clip k after waiting each pause (ms), on a fresh recording; the figures are printed.
    Confronto suona(const QString& prova, const QList<std::pair<int, int>>& scaletta);
    bool server(const char* comando);

    QTemporaryDir cartella_;
    QElapsedTimer orologio_;
    std::unique_ptr<SuoniQt> suoni_;
    int beep_ = 0;
    QList<Confronto> esiti_;
};

void TestSuoniReali::initTestCase() {
    if (qEnvironmentVariableIsEmpty("ABACO_SERVER_SUONO")) QSKIP("run through tests/support/serversuono.sh");
    QVERIFY(cartella_.isValid());
    for (const ClipProva& c : kClip) {
        QFile file(cartella_.filePath(QString::fromLatin1(c.nome)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Wav(c));
    }
    orologio_.start();
    suoni_ = std::make_unique<SuoniQt>(cartella_.path(), [this] { ++beep_; });
}

bool TestSuoniReali::server(const char* comando) {
    return QProcess::execute(qEnvironmentVariable("ABACO_SERVER_SUONO"), {QString::fromLatin1(comando)}) == 0;
}

Confronto TestSuoniReali::suona(const QString& prova, const QList<std::pair<int, int>>& scaletta) {
    Registratore registratore(orologio_);
    if (!registratore.avvia()) {
        QTest::qFail("parec recorded nothing from the null sink's monitor", __FILE__, __LINE__);
        return {};
    }
    QList<Suonata> suonate;
    for (const auto& [pausa, clip] : scaletta) {
        QTest::qWait(pausa);
        suonate.append({clip, static_cast<double>(orologio_.nsecsElapsed()) / 1e6});
        suoni_->riproduci(cartella_.filePath(QString::fromLatin1(kClip[clip].nome)));
    }
    // The last clip to its end, and a little silence after it.
    QTest::qWait(static_cast<int>(kClip[scaletta.constLast().second].ms) + 500);
    const double fine = static_cast<double>(orologio_.nsecsElapsed()) / 1e6;
    const QByteArray pcm = registratore.ferma();
    double guadagno = 1;
    const QList<Udito> uditi = Analizza(pcm, registratore.inizioMs(), &guadagno);
    std::printf("%s: %s, %.0f ms recorded in %.0f ms, gain %.3f\n", qPrintable(prova),
                qPrintable(qEnvironmentVariable("ABACO_SUONO_SERVER")),
                static_cast<double>(pcm.size() / 2) / kCampioniMs, fine - registratore.inizioMs(), guadagno);
    const Confronto r = Confronta(prova, suonate, uditi);
    esiti_ << r;
    return r;
}

void TestSuoniReali::ritmoDiUnBambino() {
    // One answer every one to two seconds, the wrong-answer clip again and again among them, and
    // twice a longer pause, after which the player has set its stream to rest.
    suoni_->precarica();
    const Confronto r = suona(
        QStringLiteral("a child's pace"),
        {{300, 3}, {1200, 3}, {1900, 3}, {1000, 3}, {1500, 0}, {3200, 1}, {1700, 3}, {1300, 2}, {3200, 3}, {1000, 3}});
    QVERIFY2(r.difetti.isEmpty(), qPrintable(r.difetti.join(QLatin1Char('\n'))));
    QCOMPARE(beep_, 0);
}

void TestSuoniReali::raffiche() {
    // Ten clips within a second, each stopping the last, the same one again among them; twice.
    const Confronto r =
        suona(QStringLiteral("rapid runs"),
              {{300, 0},  {60, 0}, {110, 1}, {80, 3},  {100, 3}, {70, 2},  {90, 0}, {110, 1}, {60, 3},  {100, 2},
               {1200, 3}, {90, 2}, {60, 1},  {110, 0}, {70, 3},  {100, 3}, {80, 3}, {60, 1},  {110, 2}, {90, 0}});
    QVERIFY2(r.difetti.isEmpty(), qPrintable(r.difetti.join(QLatin1Char('\n'))));
    QCOMPARE(beep_, 0);
}

void TestSuoniReali::riavvioDelServer() {
    // The server goes away with the player connected: a clip asked for meanwhile is lost, quietly
    // and at once. Once it is back, every clip plays again.
    QVERIFY(server("--ferma"));
    suoni_->riproduci(cartella_.filePath(QStringLiteral("si1.wav")));
    QTest::qWait(300);
    QVERIFY(server("--avvia"));
    const Confronto r =
        suona(QStringLiteral("after a server restart"), {{500, 3}, {1000, 1}, {1200, 3}, {1000, 0}, {1300, 2}});
    QVERIFY2(r.difetti.isEmpty(), qPrintable(r.difetti.join(QLatin1Char('\n'))));
    QCOMPARE(beep_, 0);
}

void TestSuoniReali::cleanupTestCase() {
    int fatte = 0, udite = 0, intere = 0;
    for (const Confronto& r : std::as_const(esiti_)) {
        fatte += r.fatte;
        udite += r.udite;
        intere += r.intere;
    }
    std::printf("in all: %d plays, %d heard, %d of them whole\n", fatte, udite, intere);
    suoni_.reset();
}

QTEST_MAIN(TestSuoniReali)
#include "test_suonireali.moc"
