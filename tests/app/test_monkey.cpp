// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey on the whole program: seeded random events through the real widgets, from the start
// screen over every screen, with what must always hold checked after each one. Mouse presses and
// clicks on whatever is on view, taps of a touch screen, keys pressed and released, pastes, steps of
// accessibility tools on the rods, window close requests, and random answers to every question
// and Save-As. What a tap, a key or a tool's step aimed at one rod must do to it is checked too.
// When the program ends, a new one starts and the run goes on.
//
//   ABACO_MONKEY_SEED    replays a run (printed first; the clock when not given)
//   ABACO_MONKEY_EVENTI  how many events (100000)
//   ABACO_MONKEY_TRACCIA prints every event as it goes, when set
//
// Some of the walk is diligent on purpose: a child who mostly answers right, so the log fills,
// sheets have something to save and every screen's right-answer road is walked too.

#include "catalogo.h"
#include "disco.h"
#include "guida.h"

#include "core/numbers/parole.h"
#include "core/voice/parlato.h"
#include "screens/abacus/esercizio.h"
#include "screens/abacus/vistaabaco.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPointingDevice>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <vector>

using namespace guida;

namespace {

enum class Genere { Costruisci, Cifre, Parole, Addizione, Sottrazione };

// What an answer box must never hold: the characters its key filter turns into others.
enum class Filtro { Nessuno, Maiuscole, SenzaPunto };

// What the monkey knows of each exercise screen by itself: its rods from thousands to units (the
// beads a rod holds: 9, or 19 on a rod that takes an exchange; 0 where the level has no such rod)
// and its answer box's filter.
struct Atteso {
    std::array<int, 4> capacita;
    Filtro filtro;
};

using F = Filtro;
const QHash<QString, Atteso> kAttesi = {
    {"Form4", {{0, 0, 0, 9}, F::Nessuno}},      {"Form5", {{0, 0, 0, 9}, F::Maiuscole}},
    {"Form6", {{0, 0, 0, 9}, F::Nessuno}},      {"Form99a", {{0, 0, 9, 9}, F::Nessuno}},
    {"Form99b1", {{0, 0, 9, 9}, F::Maiuscole}}, {"Form99b", {{0, 0, 9, 9}, F::Nessuno}},
    {"Form99c1", {{0, 0, 9, 9}, F::Nessuno}},   {"Form99c", {{0, 0, 9, 19}, F::Nessuno}},
    {"Form99d1", {{0, 0, 9, 9}, F::Nessuno}},   {"Form99d", {{0, 0, 9, 19}, F::Nessuno}},
    {"Form999a", {{0, 9, 9, 9}, F::Nessuno}},   {"Form999b1", {{0, 9, 9, 9}, F::Maiuscole}},
    {"Form999b", {{0, 9, 9, 9}, F::Nessuno}},   {"Form999c", {{0, 9, 19, 19}, F::Nessuno}},
    {"Form999d", {{0, 9, 19, 19}, F::Nessuno}}, {"F9999a", {{9, 9, 9, 9}, F::Nessuno}},
    {"F9999c", {{9, 9, 9, 9}, F::Maiuscole}},   {"F9999b", {{9, 9, 9, 9}, F::SenzaPunto}},
};

// The exercise screens as a child meets them, in the catalogue's order: the menu button that
// opens each, its kind, and what the monkey expects of it.
struct Esercizio {
    const char* schermo;
    const char* bottone;
    Genere genere;
    std::array<int, 4> capacita;
    Filtro filtro;
};

Genere GenereDi(const Schermata& s) {
    if (std::holds_alternative<RigaCostruisci>(s.esercizio)) return Genere::Costruisci;
    if (const auto* scrivi = std::get_if<RigaScrivi>(&s.esercizio))
        return scrivi->scrittura == Scrittura::Cifre ? Genere::Cifre : Genere::Parole;
    return std::holds_alternative<RigaAddizione>(s.esercizio) ? Genere::Addizione : Genere::Sottrazione;
}

const std::vector<Esercizio>& Esercizi() {
    static const std::vector<Esercizio> esercizi = [] {
        std::vector<Esercizio> e;
        for (const Schermata& s : Catalogo()) {
            const auto atteso = kAttesi.constFind(QLatin1String(s.nome));
            if (atteso == kAttesi.cend())
                qFatal("the monkey expects nothing of %s: give it its rods and filter", s.nome);
            e.push_back({s.nome, s.menu.nome, GenereDi(s), atteso->capacita, atteso->filtro});
        }
        return e;
    }();
    return esercizi;
}
const char* const kAltriSchermi[] = {"FormAvvio", "FormMenu", "formStampa"};
int QuantiSchermi() { return int(Esercizi().size() + std::size(kAltriSchermi)); }
const char* const kPosti[] = {"k", "h", "da", "u"};

const Esercizio* EsercizioDi(const QString& schermo) {
    for (const Esercizio& e : Esercizi())
        if (schermo == QLatin1String(e.schermo)) return &e;
    return nullptr;
}

bool Rifiutato(Filtro f, QChar c) {
    switch (f) {
        case Filtro::Nessuno: return false;
        case Filtro::Maiuscole: return c >= u'a' && c <= u'z';
        case Filtro::SenzaPunto: return c == u'.';
    }
    return false;
}

// What the sheet's bytes on disk must be: a double quote, the text in Windows-1252 with every line
// end as CR LF, a double quote and CR LF. A character the code page cannot hold (a pair of
// surrogates is one character) is one '?'.
QByteArray BytesScheda(const QString& testo) {
    // Windows-1252 0x80 to 0x9F; 0 where the code page leaves the byte undefined.
    static const char16_t alti[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QByteArray b("\"");
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const char16_t c = testo.at(i).unicode();
        if (c == u'\r' && i + 1 < testo.size() && testo.at(i + 1) == u'\n') continue;  // the LF writes it
        if (c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029) {
            b += "\r\n";
        } else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b += char(c);
        } else {
            char byte = '?';
            for (int k = 0; k < 32; ++k)
                if (alti[k] && alti[k] == c) byte = char(0x80 + k);
            b += byte;
            if (QChar::isHighSurrogate(c) && i + 1 < testo.size() && testo.at(i + 1).isLowSurrogate()) ++i;
        }
    }
    b += "\"\r\n";
    return b;
}

// The box's text as its document holds it: blocks end with U+2029, a no-break space stays one.
QString TestoGrezzo(const QPlainTextEdit* box) { return box->document()->toRawText(); }

// The count a label shows: "0", or one blank and the count from 1 to 32767 without leading
// zeros; -1 for anything else.
int ContoLetto(QStringView t) {
    if (t == u"0") return 0;
    if (t.size() < 2 || t.size() > 6 || t.at(0) != u' ' || t.at(1) == u'0') return -1;
    int n = 0;
    for (const QChar c : t.sliced(1)) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n <= 32767 ? n : -1;
}

class Dado {
public:
    explicit Dado(quint64 seme) : g_(seme) {}
    int operator()(int n) { return n <= 1 ? 0 : int(g_() % quint64(n)); }
    double reale() { return double(g_() >> 11) * 0x1.0p-53; }
    bool p(double x) { return reale() < x; }
    QChar tra(QStringView s) { return s.at((*this)(int(s.size()))); }

private:
    std::mt19937_64 g_;
};

// Text as a child, a teacher or a stray clipboard might paste: digits and letters, accents, blanks,
// every kind of line end, the code page's own signs, and characters it cannot hold.
QString TestoCasuale(Dado& d, int lunghezza) {
    static const QString accenti = QStringLiteral("àèéìòùÀÈÉÌÒÙçñü");
    static const QString cp1252 = QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ\u00A0¡¿«»°");
    static const QString altri = QStringLiteral("αβγЖжあ中\u2028\u2029\uFFFD\u0301\u200B\u00AD");
    QString t;
    t.reserve(lunghezza + 2);
    while (t.size() < lunghezza) {
        switch (d(16)) {
            case 0:
            case 1:
            case 2:
            case 3: t += QChar(u'0' + d(10)); break;
            case 4:
            case 5: t += QChar(u'a' + d(26)); break;
            case 6: t += QChar(u'A' + d(26)); break;
            case 7:
            case 8: t += u' '; break;
            case 9: t += d.tra(accenti); break;
            case 10: t += d.tra(QStringLiteral("..,,-+'")); break;
            case 11: {
                static const char* const fini[] = {"\r\n", "\n", "\r", "\t"};
                t += QLatin1String(fini[d(4)]);
                break;
            }
            case 12: t += d.tra(cp1252); break;
            case 13: t += d.tra(altri); break;
            case 14: t += QString::fromUcs4(U"😀🧮𝄞" + d(3), 1); break;
            default: t += d.p(0.05) ? QChar(char16_t(0xD800 + d(0x400))) : QChar(char16_t(1 + d(31))); break;
        }
    }
    return t;
}

// Where a Save-As may lead.
enum class Via {
    Annulla,    // the dialog is cancelled
    File,       // a plain file in a writable folder, new or already there
    Vuota,      // an empty name
    Cartella,   // a folder
    Mancante,   // a file in a folder that does not exist
    SottoFile,  // a file "inside" a file
};

struct Percorso {
    Via via;
    QString percorso;
};

// What the monkey keeps of each screen it has met. Screens never make controls at run time, so the
// lists are made once.
struct Scheda {
    QPointer<Schermo> schermo;
    QString nome;
    const Esercizio* es = nullptr;
    QPointer<QLabel> esatti, errati;
    QPointer<QLineEdit> casella;
    QPointer<QPlainTextEdit> txtCD;
    QPointer<QMenuBar> barra;
    std::array<QPointer<VistaAsta>, 4> aste;
    std::vector<QPointer<QWidget>> controlli;
    std::array<int, 4> contiVisti{-1, -1, -1, -1};
    QString casellaVista;  // the box text last found clean (shared, so a change detaches it)
    int revisioneVista = -1;
};

struct Prima {
    QPointer<Schermo> attivo;
    QString nome;
    int esatti = 0, errati = 0;
    int registro = 0;
    std::vector<Schermo*> aperti;
    qsizetype detti = 0;  // what the voice had been asked to say
};

struct Figure {
    qint64 programmi = 0, giuste = 0, sbagliate = 0, salvate = 0, salvataggiFalliti = 0, stampe = 0;
    qint64 chiusure = 0, chiusureChieste = 0, incolla = 0, incollaLunghi = 0;
    qint64 cambi = 0;  // screens brought on view
    qint64 disegniControllati = 0, passiDiligenti = 0, annidati = 0;
    int registroMassimo = 0;
    qint64 lento = 0;                                             // ns
    qint64 tocchi = 0, tastiSulleAste = 0, passiAccessibili = 0;  // aimed at a rod, each checked
};

class Scimmia : public QObject {
public:
    Scimmia(quint64 seme, int eventi);
    ~Scimmia() override;
    // The whole run; false at the first broken rule, printed with what replays it.
    bool corri();
    const Figure& figure() const { return f_; }
    QStringList nonVisitati() const;

    // Repaints wait for the next frame: a child's clicks come faster than the screen is drawn.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::UpdateRequest || disegna_) return false;
        attese_.insert(o, o);
        return true;
    }

private:
    void disegna() {
        disegna_ = true;
        const auto attese = std::exchange(attese_, {});
        for (const QPointer<QObject>& o : attese)
            if (o) QCoreApplication::postEvent(o, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        QCoreApplication::processEvents();
        disegna_ = false;
    }

    // The run.
    void nuovoProgramma();
    void preparaPiattaforma();
    void evento();
    Prima rileva();
    QString controlla(const Prima& p);
    QString controllaSalvataggi();
    QString controllaEsercizio(Scheda& s, bool inVista);
    QString controllaDisegno(Scheda& s);
    // An event aimed at one rod of the screen on view: what every rod must count after it, that rod
    // `delta` beads more (within its capacity), the others as they are; and where the focus goes.
    void attendi(Scheda& k, VistaAsta* asta, int delta, QWidget* fuoco = nullptr);
    QString controllaAttesa();
    QString controllaVoce(const Prima& p, Schermo* s, int giuste);
    QString fotografia();
    QString dialoghiDescritti() const;
    void fallisci(const QString& perche);
    Scheda& scheda(Schermo* s);

    // Events.
    QWindow* finestra() const { return a_->app.finestra.windowHandle(); }
    void descrivi(const QString& d) { descrizione_ += descrizione_.isEmpty() ? d : QStringLiteral("; ") + d; }
    // A mouse button as the window system hands it over, with a clock of its own: a press far
    // enough from the one before never makes a double click, unless it is meant to.
    void mouse(QWindow* w, QEvent::Type tipo, Qt::MouseButton tasto, QPoint pos, bool pausa = true);
    void clic(QWidget* w, Qt::MouseButton tasto = Qt::LeftButton, const QString& come = QStringLiteral("click"));
    bool clicSu(QWidget* w) {
        if (!w) return false;
        clic(w);
        return true;
    }
    void mouseSuControllo();
    void mouseOvunque();
    void voceDiMenu();
    void tocco();
    void passoAccessibile();
    void tasto();
    void premi(Qt::Key k, const QString& testo, Qt::KeyboardModifiers m = Qt::NoModifier, QWindow* w = nullptr);
    void incolla();
    void metodoDiInput();
    void chiudi();
    bool diligente();
    bool scrivi(QLineEdit* box, const QString& atteso);
    void sblocca();

    Dado dado_;
    quint64 seme_;
    int eventi_;
    int n_ = 0;
    std::unique_ptr<Ambiente> a_;
    Figure f_;
    QHash<Schermo*, Scheda> schede_;
    QSet<QString> visitati_;
    QHash<QString, int> visite_;
    std::deque<QString> ultimi_;
    QString descrizione_;
    int colpi_ = 1;  // clicks in this event: a double click is two
    QPointingDevice* dito_ = QTest::createTouchDevice();
    struct Attesa {
        QPointer<Schermo> schermo;
        std::vector<std::pair<QPointer<VistaAsta>, int>> conti;
        QPointer<QWidget> fuoco;
    };
    std::optional<Attesa> perAsta_;
    const bool traccia_ = qEnvironmentVariableIsSet("ABACO_MONKEY_TRACCIA");
    QString guasto_;
    bool fallito_ = false;

    // The walk's mood: a diligent child mostly answers; a marathon fills the log to the brim.
    bool diligenza_ = false;
    bool maratona_ = false, maratonaFatta_ = false;
    int giusteOltreIlPieno_ = 0;
    std::deque<QString> piano_;
    std::array<int, 3> pianoPer_{-1, -1, -1};
    QPointer<Schermo> pianoSu_;

    // Held input: a mouse button (released before the mouse does anything else) and keys.
    struct Tenuto {
        QPointer<QWindow> w;
        QPoint pos;
        Qt::MouseButton tasto;
    };
    std::optional<Tenuto> mouseTenuto_;
    std::vector<std::pair<Qt::Key, QString>> tastiTenuti_;
    Qt::MouseButtons pulsanti_;
    int istante_ = 0;

    // Saving: the folder, the paths a Save-As may give, and what each file must hold.
    QTemporaryDir cartella_;
    std::vector<Percorso> percorsi_;
    QHash<QString, QByteArray> file_;
    std::deque<bool> risposte_;
    bool rispostaPredefinita_ = false;
    std::optional<Percorso> percorsoDato_;
    bool discoPieno_ = false;
    static constexpr rlim_t kDiscoPieno = 64;  // bytes a file may grow to while the disk is "full"
    static constexpr int kFotogramma = 128;    // events between two repaints
    static constexpr int kMaratona = 20000;    // the marathon waits for the menu after this event

    bool chiusura_ = false;
    QString primaDellaChiusura_;

    QTimer sblocco_;
    bool disegna_ = false;
    QHash<QObject*, QPointer<QObject>> attese_;
    int livelloBase_ = 0;
    int giriAnnidati_ = 0;
};

Scimmia::Scimmia(quint64 seme, int eventi) : dado_(seme), seme_(seme), eventi_(eventi) {
    const QString d = cartella_.path();
    QDir(d).mkdir(QStringLiteral("cartella"));
    percorsi_ = {
        {Via::Annulla, {}},
        {Via::File, d + QStringLiteral("/scheda1.txt")},
        {Via::File, d + QStringLiteral("/scheda2.TXT")},
        {Via::File, d + QStringLiteral("/esercizieseguiti")},
        {Via::File, d + QStringLiteral("/scheda è €.txt")},
        {Via::File, d + QStringLiteral("/vecchia.txt")},
        {Via::Vuota, QString()},
        {Via::Cartella, d + QStringLiteral("/cartella")},
        {Via::Mancante, d + QStringLiteral("/manca/scheda.txt")},
        {Via::SottoFile, d + QStringLiteral("/vecchia.txt/scheda.txt")},
    };
    // A sheet saved on an earlier day, there from the start.
    const QByteArray vecchia("\"\r\n Esercizi eseguiti il 01/10/2026 09:00:00\r\n\"\r\n");
    if (ScriviFile(d + QStringLiteral("/vecchia.txt"), vecchia))
        file_.insert(d + QStringLiteral("/vecchia.txt"), vecchia);

    livelloBase_ = QThread::currentThread()->loopLevel();
    qApp->installEventFilter(this);
    sblocco_.setInterval(0);
    connect(&sblocco_, &QTimer::timeout, this, &Scimmia::sblocca);
}

Scimmia::~Scimmia() { a_.reset(); }

QStringList Scimmia::nonVisitati() const {
    QStringList l;
    for (const Esercizio& e : Esercizi())
        if (!visitati_.contains(QLatin1String(e.schermo))) l << QLatin1String(e.schermo);
    for (const char* n : kAltriSchermi)
        if (!visitati_.contains(QLatin1String(n))) l << QLatin1String(n);
    return l;
}

void Scimmia::nuovoProgramma() {
    schede_.clear();
    mouseTenuto_.reset();
    pulsanti_ = {};
    tastiTenuti_.clear();
    piano_.clear();
    maratona_ = false;
    a_.reset();
    // A small laptop's screen or a common one: the layout scales to either.
    a_ = std::make_unique<Ambiente>(dado_.p(0.5) ? QSize(800, 600) : QSize(1024, 768));
    // Every other program with the voice on, its hooks on every screen; no draw decides it, so the
    // run's events are those the seed gives either way.
    if (f_.programmi % 2 == 1) a_->piattaforma.voce = &a_->voce;
    a_->app.finestra.activateWindow();
    if (!QTest::qWaitForWindowActive(&a_->app.finestra)) qWarning("the window did not become active");
    preparaPiattaforma();
    a_->app.Main();
    ++f_.programmi;
    visitati_.insert(QStringLiteral("FormAvvio"));
}

// Every draw of the program comes from the run's seed; every question and Save-As gets a random
// answer. Now and then a draw sits at either end of [0, 1).
void Scimmia::preparaPiattaforma() {
    CasualeScriptato& c = a_->casuale;
    if (c.rimasti() < 16) {
        QList<double> v;
        for (int i = 0; i < 64; ++i) {
            const int k = dado_(40);
            v << (k == 0 ? 0.0 : k == 1 ? 0.9999999999 : dado_.reale());
        }
        c.script(v);
    }
    DialoghiScriptati& d = a_->dialoghi;
    risposte_.clear();
    // "Sì" a little less often than "No": a child wanders off a screen now and then, not at once.
    for (int i = 0; i < 3; ++i) risposte_.push_back(dado_.p(0.25));
    rispostaPredefinita_ = dado_.p(0.25);
    d.risposte = risposte_;
    d.rispostaPredefinita = rispostaPredefinita_;
    const Percorso& p = percorsi_[std::size_t(dado_(int(percorsi_.size())))];
    percorsoDato_ = p;
    d.percorso = p.via == Via::Annulla ? std::nullopt : std::optional<QString>(p.percorso);
    discoPieno_ = dado_.p(0.15);
    d.chiamate.clear();
    a_->suoni.riprodotti.clear();
    a_->stampante.stampe.clear();
}

Scheda& Scimmia::scheda(Schermo* s) {
    auto it = schede_.find(s);
    if (it != schede_.end() && it->schermo) return *it;
    Scheda k;
    k.schermo = s;
    k.nome = s->objectName();
    k.es = EsercizioDi(k.nome);
    k.esatti = s->findChild<QLabel*>(QStringLiteral("EtichettaEsatti"));
    k.errati = s->findChild<QLabel*>(QStringLiteral("EtichettaErrati"));
    k.casella = s->findChild<QLineEdit*>();
    k.txtCD = s->findChild<QPlainTextEdit*>(QStringLiteral("txtCD"));
    k.barra = s->findChild<QMenuBar*>();
    for (int i = 0; i < 4; ++i)
        k.aste[std::size_t(i)] = s->findChild<VistaAsta*>(QStringLiteral("pal_") + QLatin1String(kPosti[i]));
    for (QWidget* w : s->findChildren<QWidget*>())
        if (!qobject_cast<QMenu*>(w) && !qobject_cast<QMenuBar*>(w)) k.controlli.emplace_back(w);
    return *schede_.insert(s, k);
}

// ---------------------------------------------------------------------------------------------
// Events

void Scimmia::mouse(QWindow* w, QEvent::Type tipo, Qt::MouseButton tasto, QPoint pos, bool pausa) {
    if (!w) return;
    pulsanti_.setFlag(tasto, tipo == QEvent::MouseButtonPress);
    ++istante_;
    qt_handleMouseEvent(w, pos, w->mapToGlobal(pos), pulsanti_, tasto, tipo, Qt::NoModifier, istante_);
    if (pausa && tipo == QEvent::MouseButtonRelease) istante_ += 1000;
}

void Scimmia::clic(QWidget* w, Qt::MouseButton tasto, const QString& come) {
    QWidget& fin = a_->app.finestra;
    const QRect r = w->rect();
    const QPoint dentro(r.left() + dado_(std::max(1, r.width())), r.top() + dado_(std::max(1, r.height())));
    QPoint pos = w->mapTo(&fin, dentro);
    pos.setX(std::clamp(pos.x(), 1, fin.width() - 1));
    pos.setY(std::clamp(pos.y(), 1, fin.height() - 1));
    const QString nome =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    descrivi(QStringLiteral("%1 %2 %3 at %4,%5").arg(come, nome).arg(int(tasto)).arg(pos.x()).arg(pos.y()));
    if (come == QLatin1String("press")) {
        mouse(finestra(), QEvent::MouseButtonPress, tasto, pos);
        mouseTenuto_ = Tenuto{finestra(), pos, tasto};
    } else if (come == QLatin1String("double click")) {
        colpi_ = 2;
        mouse(finestra(), QEvent::MouseButtonPress, tasto, pos, false);
        mouse(finestra(), QEvent::MouseButtonRelease, tasto, pos, false);
        mouse(finestra(), QEvent::MouseButtonPress, tasto, pos, false);
        mouse(finestra(), QEvent::MouseButtonRelease, tasto, pos);
    } else {
        mouse(finestra(), QEvent::MouseButtonPress, tasto, pos);
        mouse(finestra(), QEvent::MouseButtonRelease, tasto, pos);
    }
}

void Scimmia::mouseSuControllo() {
    Schermo* s = a_->schermi().attivo();
    if (!s) return mouseOvunque();
    Scheda& k = scheda(s);
    // On the menu the walk leans to the exercise seen least, so every screen comes up in a run.
    if (k.nome == QLatin1String("FormMenu") && dado_.p(0.35)) {
        const Esercizio* meno = nullptr;
        for (const Esercizio& e : Esercizi())
            if (!meno || visite_.value(QLatin1String(e.schermo)) < visite_.value(QLatin1String(meno->schermo)))
                meno = &e;
        if (QWidget* b = s->findChild<QWidget*>(QLatin1String(meno->bottone)); b && b->isVisible()) return clic(b);
    }
    std::vector<QWidget*> scelta;
    for (const QPointer<QWidget>& w : k.controlli) {
        if (!w || !w->isVisible() || !w->isEnabled() || w->width() <= 0) continue;
        scelta.push_back(w);
        // Buttons and boxes are what a child aims at.
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)) scelta.insert(scelta.end(), 3, w);
    }
    if (scelta.empty()) return mouseOvunque();
    QWidget* w = scelta[std::size_t(dado_(int(scelta.size())))];
    const int b = dado_(100);
    const Qt::MouseButton tasto = b < 70 ? Qt::LeftButton : b < 88 ? Qt::RightButton : Qt::MiddleButton;
    const int come = dado_(100);
    // A held press on a scroll bar would repeat on the clock: clicks only there.
    if (come < 10 && !w->inherits("QScrollBar")) return clic(w, tasto, QStringLiteral("press"));
    if (come < 18) return clic(w, tasto, QStringLiteral("double click"));
    clic(w, tasto);
}

void Scimmia::mouseOvunque() { clic(&a_->app.finestra, dado_.p(0.8) ? Qt::LeftButton : Qt::RightButton); }

void Scimmia::voceDiMenu() {
    // An open popup: one of its entries, as often as not.
    if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget()); m && dado_.p(0.6)) {
        std::vector<QAction*> voci;
        for (QAction* a : m->actions())
            if (a->isVisible() && !a->isSeparator()) voci.push_back(a);
        if (!voci.empty()) {
            QAction* a = voci[std::size_t(dado_(int(voci.size())))];
            const QPoint pos = m->actionGeometry(a).center();
            descrivi(QStringLiteral("click popup item '%1'").arg(a->text().trimmed()));
            mouse(m->windowHandle(), QEvent::MouseButtonPress, Qt::LeftButton, pos);
            mouse(m->windowHandle(), QEvent::MouseButtonRelease, Qt::LeftButton, pos);
            return;
        }
    }
    Schermo* s = a_->schermi().attivo();
    QMenuBar* barra = s ? scheda(s).barra.data() : nullptr;
    if (!barra || !barra->isVisible()) return mouseSuControllo();
    std::vector<QAction*> voci;
    for (QAction* a : barra->actions())
        if (a->isVisible()) voci.push_back(a);
    if (voci.empty()) return mouseSuControllo();
    QAction* a = voci[std::size_t(dado_(int(voci.size())))];
    const QPoint pos = barra->mapTo(&a_->app.finestra, barra->actionGeometry(a).center());
    const Qt::MouseButton tasto = dado_.p(0.85) ? Qt::LeftButton : dado_.p(0.5) ? Qt::RightButton : Qt::MiddleButton;
    descrivi(QStringLiteral("click %1 on menu bar '%2'").arg(int(tasto)).arg(a->text().trimmed()));
    mouse(finestra(), QEvent::MouseButtonPress, tasto, pos);
    mouse(finestra(), QEvent::MouseButtonRelease, tasto, pos);
}

void Scimmia::premi(Qt::Key k, const QString& testo, Qt::KeyboardModifiers m, QWindow* w) {
    QWindow* dove = w ? w : finestra();
    qt_handleKeyEvent(dove, QEvent::KeyPress, k, m, testo);
    qt_handleKeyEvent(dove, QEvent::KeyRelease, k, m, testo);
}

void Scimmia::attendi(Scheda& k, VistaAsta* asta, int delta, QWidget* fuoco) {
    Attesa a{k.schermo, {}, fuoco};
    for (const QPointer<VistaAsta>& v : k.aste) {
        if (!v) continue;
        const int c = v->asta().conteggio();
        a.conti.emplace_back(v, v == asta ? std::clamp(c + delta, 0, v->asta().capacita()) : c);
    }
    perAsta_ = a;
}

QString Scimmia::controllaAttesa() {
    if (!perAsta_) return {};
    const Attesa a = *std::exchange(perAsta_, std::nullopt);
    if (!a.schermo || a.schermo != a_->schermi().attivo())
        return QStringLiteral("an event aimed at a rod left its screen");
    for (const auto& [v, conto] : a.conti)
        if (v && v->asta().conteggio() != conto)
            return QStringLiteral("%1: rod %2 counts %3 beads, %4 expected")
                .arg(a.schermo->objectName(), v->objectName())
                .arg(v->asta().conteggio())
                .arg(conto);
    if (a.fuoco && QApplication::focusWidget() != a.fuoco)
        return QStringLiteral("%1: the focus is on %2, not on %3")
            .arg(a.schermo->objectName(),
                 QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nothing"),
                 a.fuoco->objectName());
    return {};
}

// A finger on the screen: on a bead, on a rod button or anywhere on a control. A tap on a bead of a
// rod the child works takes one bead off that rod; on a rod button it puts one on; on a rod that
// only shows a number it does nothing.
void Scimmia::tocco() {
    Schermo* s = a_->schermi().attivo();
    if (!s) return mouseOvunque();
    Scheda& k = scheda(s);
    QWidget& fin = a_->app.finestra;
    QWidget* bersaglio = nullptr;
    QPoint dentro;
    bool perla = false;  // aimed at the middle of a bead
    const int r = dado_(100);
    if (k.es && r < 70) {
        std::vector<VistaAsta*> aste;
        for (const QPointer<VistaAsta>& v : k.aste)
            if (v && v->isVisible()) aste.push_back(v);
        VistaAsta* v = aste.empty() ? nullptr : aste[std::size_t(dado_(int(aste.size())))];
        if (v && r < 45) {
            std::vector<int> perle;
            for (int i = 0; i < v->asta().capacita(); ++i)
                if (v->asta().visibile(i)) perle.push_back(i);
            if (!perle.empty()) {
                bersaglio = v;
                dentro = v->boxPerla(perle[std::size_t(dado_(int(perle.size())))]).center();
                perla = true;
            }
        } else if (v) {
            const QString nome = QStringLiteral("Bot_") + v->objectName().mid(4);
            if (auto* b = s->findChild<QWidget*>(nome); b && b->isVisible()) {
                bersaglio = b;
                dentro = QPoint(dado_(std::max(1, b->width())), dado_(std::max(1, b->height())));
            }
        }
    }
    if (!bersaglio) {
        std::vector<QWidget*> scelta;
        for (const QPointer<QWidget>& w : k.controlli)
            if (w && w->isVisible() && w->isEnabled() && w->width() > 0) scelta.push_back(w);
        if (scelta.empty()) return mouseOvunque();
        bersaglio = scelta[std::size_t(dado_(int(scelta.size())))];
        dentro = QPoint(dado_(std::max(1, bersaglio->width())), dado_(std::max(1, bersaglio->height())));
    }
    QPoint pos = bersaglio->mapTo(&fin, dentro);
    pos.setX(std::clamp(pos.x(), 1, fin.width() - 1));
    pos.setY(std::clamp(pos.y(), 1, fin.height() - 1));
    // What lies under the finger decides, as the toolkit finds it; nothing is promised while a
    // popup holds the input.
    QWidget* sotto = fin.childAt(pos);
    if (!QApplication::activePopupWidget() && sotto) {
        if (auto* v = qobject_cast<VistaAsta*>(sotto); v && v == bersaglio && perla) {
            attendi(k, v, -1);
        } else if (auto* b = qobject_cast<BottoneAsta*>(sotto); b && b->isEnabled()) {
            attendi(k, s->findChild<VistaAsta*>(QStringLiteral("pal_") + b->objectName().mid(4)), +1);
        } else if (auto* v = qobject_cast<VistaAsta*>(bersaglio);
                   v && perla && !v->mobile() && (sotto == s->tela() || qobject_cast<QLabel*>(sotto))) {
            attendi(k, nullptr, 0);
        }
    }
    if (perAsta_) ++f_.tocchi;
    const QString nome = bersaglio->objectName().isEmpty() ? QString::fromLatin1(bersaglio->metaObject()->className())
                                                           : bersaglio->objectName();
    descrivi(QStringLiteral("tap %1 at %2,%3").arg(nome).arg(pos.x()).arg(pos.y()));
    QTest::touchEvent(finestra(), dito_).press(0, pos, finestra());
    QTest::touchEvent(finestra(), dito_).release(0, pos, finestra());
}

// An accessibility tool steps a rod: one up or down moves one bead where the child works them;
// any other value, and any step on a rod that only shows a number, changes nothing.
void Scimmia::passoAccessibile() {
    Schermo* s = a_->schermi().attivo();
    Scheda* k = s ? &scheda(s) : nullptr;
    std::vector<VistaAsta*> aste;
    if (k && k->es)
        for (const QPointer<VistaAsta>& v : k->aste)
            if (v) aste.push_back(v);
    if (aste.empty()) return tasto();
    VistaAsta* v = aste[std::size_t(dado_(int(aste.size())))];
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(v);
    if (!i || !i->valueInterface() || !i->actionInterface()) {
        guasto_ =
            QStringLiteral("%1: rod %2 has no value or action for accessibility tools").arg(k->nome, v->objectName());
        return;
    }
    const int c = v->asta().conteggio();
    const int d = dado_(5) - 2;
    const int r = dado_(3);
    if (r == 0) {
        descrivi(QStringLiteral("accessibility: %1 set to %2").arg(v->objectName()).arg(c + d));
        attendi(*k, v, v->mobile() && std::abs(d) == 1 ? d : 0);
        i->valueInterface()->setCurrentValue(c + d);
    } else {
        const bool su = r == 1;
        descrivi(QStringLiteral("accessibility: %1 %2").arg(v->objectName(), su ? "increase" : "decrease"));
        attendi(*k, v, v->mobile() ? (su ? 1 : -1) : 0);
        i->actionInterface()->doAction(su ? QAccessibleActionInterface::increaseAction()
                                          : QAccessibleActionInterface::decreaseAction());
    }
    ++f_.passiAccessibili;
}

void Scimmia::tasto() {
    // Now and then a key held since an earlier event comes up.
    if (!tastiTenuti_.empty() && dado_.p(0.3)) {
        const std::size_t i = std::size_t(dado_(int(tastiTenuti_.size())));
        const auto [k, testo] = tastiTenuti_[i];
        tastiTenuti_.erase(tastiTenuti_.begin() + std::ptrdiff_t(i));
        descrivi(QStringLiteral("key release %1").arg(QKeySequence(k).toString()));
        qt_handleKeyEvent(finestra(), QEvent::KeyRelease, k, Qt::NoModifier, testo);
        return;
    }
    static const QString accenti = QStringLiteral("àèéìòùÀÈÉÌÒÙ");
    static const Qt::Key tastiAccenti[] = {Qt::Key_Agrave, Qt::Key_Egrave, Qt::Key_Eacute,
                                           Qt::Key_Igrave, Qt::Key_Ograve, Qt::Key_Ugrave};
    Qt::Key k = Qt::Key_unknown;
    QString testo;
    Qt::KeyboardModifiers m = Qt::NoModifier;
    const int r = dado_(100);
    if (r < 24) {
        const int c = dado_(10);
        k = Qt::Key(Qt::Key_0 + c);
        testo = QString(QChar(u'0' + c));
        if (dado_.p(0.1)) m = Qt::KeypadModifier;
    } else if (r < 38) {
        const int c = dado_(26);
        k = Qt::Key(Qt::Key_A + c);
        const bool maiuscola = dado_.p(0.25);
        testo = QString(QChar((maiuscola ? u'A' : u'a') + c));
        if (maiuscola) m = Qt::ShiftModifier;
    } else if (r < 42) {
        const int c = dado_(int(accenti.size()));
        k = tastiAccenti[c % 6];
        testo = QString(accenti.at(c));
        if (c >= 6) m = Qt::ShiftModifier;
    } else if (r < 49) {
        k = Qt::Key_Space;
        testo = dado_.p(0.1) ? QStringLiteral("\u00A0") : QStringLiteral(" ");
    } else if (r < 52) {
        const QChar c = dado_.tra(u".,-+'");
        k = Qt::Key(c.unicode());
        testo = QString(c);
    } else if (r < 64) {
        const bool tastierino = dado_.p(0.3);
        k = tastierino ? Qt::Key_Enter : Qt::Key_Return;
        testo = QStringLiteral("\r");
        if (tastierino) m = Qt::KeypadModifier;
    } else if (r < 68) {
        k = Qt::Key_Escape;
        testo = QStringLiteral("\x1b");
    } else if (r < 74) {
        k = dado_.p(0.7) ? Qt::Key_Tab : Qt::Key_Backtab;
        testo = k == Qt::Key_Tab ? QStringLiteral("\t") : QString();
        if (k == Qt::Key_Backtab) m = Qt::ShiftModifier;
    } else if (r < 80) {
        static const Qt::Key frecce[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                         Qt::Key_Down, Qt::Key_Home,  Qt::Key_End};
        k = frecce[dado_(6)];
        if (dado_.p(0.15)) m = Qt::ShiftModifier;
    } else if (r < 88) {
        k = dado_.p(0.8) ? Qt::Key_Backspace : Qt::Key_Delete;
        testo = k == Qt::Key_Backspace ? QStringLiteral("\b") : QStringLiteral("\x7f");
    } else if (r < 96) {
        static const Qt::Key comandi[] = {Qt::Key_A, Qt::Key_Z, Qt::Key_Y, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_K};
        k = comandi[dado_(7)];
        m = Qt::ControlModifier;
        if (dado_.p(0.15)) m |= Qt::ShiftModifier;
    } else {
        // F2 in the programs with the voice, which it asks to repeat; F10 in the others.
        k = dado_.p(0.5) ? Qt::Key_Alt : a_->piattaforma.voce ? Qt::Key_F2 : Qt::Key_F10;
        if (dado_.p(0.3)) {
            k = Qt::Key(Qt::Key_A + dado_(26));
            m = Qt::AltModifier;
        }
    }
    const int come = dado_(100);
    const bool tenuto =
        std::any_of(tastiTenuti_.begin(), tastiTenuti_.end(), [k](const auto& t) { return t.first == k; });
    // On a rod button, its keys move one bead on its rod, a held key at every repeat, or go to
    // the neighbouring rod's button.
    Schermo* s = a_->schermi().attivo();
    auto* bottone = qobject_cast<BottoneAsta*>(QApplication::focusWidget());
    if (s && bottone && s->isAncestorOf(bottone) && !QApplication::activePopupWidget() &&
        QGuiApplication::focusWindow() == finestra() && !(m & (Qt::ControlModifier | Qt::AltModifier))) {
        Scheda& sk = scheda(s);
        int i = 0;
        while (i < 4 &&
               !(sk.aste[std::size_t(i)] && bottone->objectName() == QStringLiteral("Bot_") + QLatin1String(kPosti[i])))
            ++i;
        VistaAsta* v = i < 4 ? sk.aste[std::size_t(i)].data() : nullptr;
        const auto vicino = [&](int verso) -> QWidget* {
            for (int j = i + verso; j >= 0 && j < 4; j += verso)
                if (sk.aste[std::size_t(j)])
                    return s->findChild<QWidget*>(QStringLiteral("Bot_") + QLatin1String(kPosti[j]));
            return bottone;
        };
        switch (k) {
            case Qt::Key_Plus:
            case Qt::Key_Up:
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                attendi(sk, v, +1);  // the focus may go on to the answer box the bead opens
                break;
            case Qt::Key_Minus:
            case Qt::Key_Down:
            case Qt::Key_Backspace:
            case Qt::Key_Delete: attendi(sk, v, -1); break;
            case Qt::Key_Left:
            case Qt::Key_Right: attendi(sk, v, 0, vicino(k == Qt::Key_Left ? -1 : +1)); break;
            default: break;
        }
        if (perAsta_) ++f_.tastiSulleAste;
    }
    const QString nome = QKeySequence(QKeyCombination(m & ~Qt::KeypadModifier, k)).toString();
    if (tenuto) {
        // A held key repeats its press.
        descrivi(QStringLiteral("key repeat %1").arg(nome));
        qt_handleKeyEvent(finestra(), QEvent::KeyPress, k, m, testo, true);
    } else if (come < 12 && tastiTenuti_.size() < 4) {
        descrivi(QStringLiteral("key press %1").arg(nome));
        qt_handleKeyEvent(finestra(), QEvent::KeyPress, k, m, testo);
        if (m == Qt::NoModifier || m == Qt::KeypadModifier)
            tastiTenuti_.emplace_back(k, testo);
        else
            qt_handleKeyEvent(finestra(), QEvent::KeyRelease, k, m, testo);
    } else {
        descrivi(QStringLiteral("key %1").arg(nome));
        premi(k, testo, m);
    }
}

void Scimmia::incolla() {
    // Long pastes are rare: the toolkit's line box takes a paste in time that grows with its
    // square. They land near the limits that matter: the answer box's, the sheet's, and beyond.
    const bool lungo = dado_.p(0.008);
    static const int limiti[] = {32767, 64000, 70000};
    const int n = lungo          ? std::min(70000, limiti[dado_(3)] - 2 + dado_(5))
                  : dado_.p(0.7) ? 1 + dado_(20)
                                 : 1 + dado_(1000);
    QApplication::clipboard()->setText(TestoCasuale(dado_, n));
    ++f_.incolla;
    f_.incollaLunghi += lungo;
    const bool ins = dado_.p(0.2);
    descrivi(QStringLiteral("paste %1 characters with %2").arg(n).arg(ins ? "Shift+Insert" : "Ctrl+V"));
    if (ins)
        premi(Qt::Key_Insert, QString(), Qt::ShiftModifier);
    else
        premi(Qt::Key_V, QString(), Qt::ControlModifier);
}

// What an on-screen keyboard or an input method hands over: a committed string.
void Scimmia::metodoDiInput() {
    QWidget* w = QApplication::focusWidget();
    const QString t = TestoCasuale(dado_, 1 + dado_(12));
    descrivi(
        QStringLiteral("input method commits %1 characters to %2").arg(t.size()).arg(w ? w->objectName() : QString()));
    if (!w || !w->testAttribute(Qt::WA_InputMethodEnabled)) return;
    QInputMethodEvent e;
    e.setCommitString(t);
    QApplication::sendEvent(w, &e);
}

void Scimmia::chiudi() {
    ++f_.chiusure;
    chiusura_ = true;
    primaDellaChiusura_ = fotografia();
    if (dado_.p(0.5)) {
        descrivi(QStringLiteral("close request to the window"));
        finestra()->close();
    } else {
        descrivi(QStringLiteral("close() on the window"));
        a_->app.finestra.close();
    }
}

// The right answer typed key by key: what is wrong is selected and wiped first.
bool Scimmia::scrivi(QLineEdit* box, const QString& atteso) {
    if (!box->hasFocus()) {
        clic(box);
        return true;
    }
    const QString t = box->text();
    if (t == atteso) {
        descrivi(QStringLiteral("Enter with '%1'").arg(atteso));
        premi(Qt::Key_Return, QStringLiteral("\r"));
        return true;
    }
    if (atteso.startsWith(t, Qt::CaseInsensitive) && !box->hasSelectedText() && box->cursorPosition() == t.size()) {
        const QChar c = atteso.at(t.size()).toLower();
        descrivi(QStringLiteral("type '%1'").arg(c));
        premi(c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue()) : Qt::Key(c.toUpper().unicode()), QString(c));
        return true;
    }
    if (box->hasSelectedText() && box->selectedText() == t) {
        descrivi(QStringLiteral("Backspace on the selection"));
        premi(Qt::Key_Backspace, QStringLiteral("\b"));
    } else {
        descrivi(QStringLiteral("Ctrl+A"));
        premi(Qt::Key_A, QString(), Qt::ControlModifier);
    }
    return true;
}

// One step of a child who knows the answer. False where there is nothing to do.
bool Scimmia::diligente() {
    Schermo* s = a_->schermi().attivo();
    if (!s) return false;
    Scheda& k = scheda(s);
    if (k.nome == QLatin1String("FormAvvio")) {
        return clicSu(s->findChild<QWidget*>(QStringLiteral("BottoneAvvio")));
    }
    if (maratona_ && k.nome == QLatin1String("FormMenu")) {
        return clicSu(s->findChild<QWidget*>(QStringLiteral("Command16")));
    }
    if (k.txtCD) {
        // A teacher at the sheet: edits it, changes the options, saves, prints, leaves.
        ++f_.passiDiligenti;
        const int r = dado_(100);
        if (r < 50) {
            if (!k.txtCD->hasFocus()) return clicSu(k.txtCD->viewport());
            static const QString segni = QStringLiteral("aeiouBCD 0123 àèéìòù€“”‘’…–\u00A0\u00A0\t.,");
            if (dado_.p(0.1)) {
                descrivi(QStringLiteral("Enter in the sheet"));
                premi(Qt::Key_Return, QStringLiteral("\r"));
                return true;
            }
            const QChar c = dado_.tra(segni);
            descrivi(QStringLiteral("type U+%1 in the sheet").arg(c.unicode(), 4, 16, QLatin1Char('0')));
            premi(c.isLetterOrNumber() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                  QString(c));
            return true;
        }
        if (r < 58) {
            if (!k.txtCD->hasFocus()) return clicSu(k.txtCD->viewport());
            incolla();
            return true;
        }
        static const char* const opzioni[] = {"OptionColonne(1)",   "OptionColonne(2)",   "OptionColonne(3)",
                                              "OptionColonne(4)",   "Option1(0)",         "Option1(1)",
                                              "OptionCarattere(0)", "OptionCarattere(1)", "OptionCarattere(2)"};
        if (r < 72) return clicSu(s->findChild<QWidget*>(QLatin1String(opzioni[dado_(9)])));
        if (r < 92) return clicSu(s->findChild<QWidget*>(QStringLiteral("Command1")));
        if (r < 97) return clicSu(s->findChild<QWidget*>(QStringLiteral("btnCD")));
        return clicSu(s->findChild<QWidget*>(QStringLiteral("BottoneEsci")));
    }
    if (!k.es) return false;
    ++f_.passiDiligenti;
    if (auto* p = QApplication::activePopupWidget()) {
        descrivi(QStringLiteral("Escape on the popup"));
        premi(Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, p->windowHandle());
        return true;
    }
    if (auto* cornice = s->findChild<QWidget*>(QStringLiteral("CorniceNumeroMassimo"));
        cornice && cornice->isVisible()) {
        return clicSu(cornice->findChild<QWidget*>(QStringLiteral("OpzioneNumeroMassimo(%1)").arg(dado_(9))));
    }
    auto* avanti = s->findChild<QWidget*>(QStringLiteral("BottoneAvanti"));
    if (!avanti) return false;
    const Sessione& st = a_->sessione();
    switch (k.es->genere) {
        case Genere::Costruisci: {
            auto* conferma = s->findChild<QWidget*>(QStringLiteral("BottoneConferma"));
            if (!conferma) return false;
            if (!conferma->isEnabled() && avanti->isVisible() && avanti->isEnabled()) {
                clic(avanti);
                return true;
            }
            const int n = st.NumeroCorrente;
            const int cifre[] = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
            for (int i = 0; i < 4; ++i) {
                if (!k.aste[std::size_t(i)]) continue;
                const int c = k.aste[std::size_t(i)]->asta().conteggio();
                if (c == cifre[i]) continue;
                QWidget* bottone = s->findChild<QWidget*>(QStringLiteral("Bot_") + QLatin1String(kPosti[i]));
                if (!bottone) return false;
                clic(bottone, c < cifre[i] ? Qt::LeftButton : Qt::RightButton);
                return true;
            }
            clic(conferma);
            return true;
        }
        case Genere::Cifre:
        case Genere::Parole: {
            if (!k.casella->isEnabled() && avanti->isVisible() && avanti->isEnabled()) {
                clic(avanti);
                return true;
            }
            const int n = st.NumeroCorrente;
            return scrivi(k.casella, k.es->genere == Genere::Cifre ? QString::number(n) : NumeroInLettere(Intero(n)));
        }
        case Genere::Addizione:
        case Genere::Sottrazione: {
            const bool piu = k.es->genere == Genere::Addizione;
            if (k.casella->isVisible() && k.casella->isEnabled())
                return scrivi(k.casella, QString::number(piu ? st.NumeroTotale : st.PrimoNumero));
            if (avanti->isVisible() && avanti->isEnabled()) {
                clic(avanti);
                return true;
            }
            const std::array<int, 3> op = {st.PrimoNumero, st.SecondoNumero, st.NumeroTotale};
            if (piano_.empty() || pianoSu_ != s || pianoPer_ != op) {
                bool vuoto = true;
                for (const auto& a : k.aste) vuoto = vuoto && (!a || a->asta().conteggio() == 0);
                if (!vuoto) {
                    piano_.clear();
                    return clicSu(s->findChild<QWidget*>(QStringLiteral("Bot_ricomincia")));
                }
                // The operation worked as the instructions lead, exchanging where a rod runs short
                // or overflows.
                pianoSu_ = s;
                pianoPer_ = op;
                piano_.clear();
                const auto volte = [this](const char* nome, int n) {
                    for (int i = 0; i < n; ++i) piano_.emplace_back(QLatin1String(nome));
                };
                const int p = op[0], q = op[1], t = op[2];
                const bool centinaia = k.aste[1];
                if (piu && !centinaia) {
                    volte("Bot_da", p / 10);
                    volte("Bot_u", p % 10);
                    volte("Bot_da", q / 10);
                    volte("Bot_u", q % 10);
                    if (p % 10 + q % 10 >= 10) volte("BottoneCambio", 1);
                } else if (piu) {
                    volte("Bot_h", t / 100);
                    volte("Bot_da", t / 10 % 10);
                    volte("Bot_u", t % 10);
                } else {
                    if (centinaia) volte("Bot_h", t / 100);
                    volte("Bot_da", t / 10 % 10);
                    volte("Bot_u", t % 10);
                    int da = t / 10 % 10;
                    if (t % 10 < q % 10) {
                        if (da == 0) {
                            volte("BottoneCambio2", 1);
                            da = 10;
                        }
                        volte("BottoneCambio", 1);
                        --da;
                    }
                    if (centinaia && da < q / 10 % 10) volte("BottoneCambio2", 1);
                    volte(centinaia ? "Command3" : "Command2", q % 10);
                    volte(centinaia ? "Command2" : "Command1", q / 10 % 10);
                    if (centinaia) volte("Command1", q / 100);
                }
                if (piano_.empty()) return false;
            }
            QWidget* w = s->findChild<QWidget*>(piano_.front());
            piano_.pop_front();
            if (!w || !w->isVisible()) return false;
            clic(w);
            return true;
        }
    }
    return false;
}

void Scimmia::evento() {
    // A press held since an earlier event is let go before the mouse does anything else.
    const int r = dado_(1000);
    const bool colDelMouse = r < 560;
    if (mouseTenuto_ && (colDelMouse || dado_.p(0.2))) {
        Tenuto t = *mouseTenuto_;
        mouseTenuto_.reset();
        if (t.w) {
            descrivi(QStringLiteral("release %1 at %2,%3").arg(int(t.tasto)).arg(t.pos.x()).arg(t.pos.y()));
            mouse(t.w, QEvent::MouseButtonRelease, t.tasto, t.pos);
            return;
        }
    }
    if ((maratona_ || (diligenza_ && dado_.p(0.85))) && diligente()) return;
    if (r < 420) return mouseSuControllo();
    if (r < 470) return tocco();
    if (r < 525) return mouseOvunque();
    if (r < 560) return voceDiMenu();
    if (r < 885) return tasto();
    if (r < 893) return incolla();
    if (r < 896) return passoAccessibile();
    if (r < 898) return metodoDiInput();
    if (dado_.p(0.4) && r < 899) return chiudi();
    if (!diligente()) mouseSuControllo();
}

// A loop of the toolkit's own inside an event (a context menu, a drag): the child closes it or
// picks an entry, as a child would. A real dialog must never show up at all.
void Scimmia::sblocca() {
    if (QThread::currentThread()->loopLevel() <= livelloBase_) return;
    ++giriAnnidati_;
    if (QWidget* m = QApplication::activeModalWidget()) {
        if (guasto_.isEmpty())
            guasto_ = QStringLiteral("a window of the toolkit opened: %1 '%2'")
                          .arg(m->metaObject()->className(), m->windowTitle());
        m->close();
        return;
    }
    if (QWidget* p = QApplication::activePopupWidget()) {
        if (dado_.p(0.4)) {
            descrivi(QStringLiteral("Escape on the context menu"));
            premi(Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, p->windowHandle());
        } else {
            const int giu = 1 + dado_(8);
            descrivi(QStringLiteral("context menu entry %1").arg(giu));
            for (int i = 0; i < giu; ++i) premi(Qt::Key_Down, QString(), Qt::NoModifier, p->windowHandle());
            premi(Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, p->windowHandle());
        }
        return;
    }
    if (giriAnnidati_ > 2000) {
        if (guasto_.isEmpty()) guasto_ = QStringLiteral("an event never returned: stuck in a loop of the toolkit");
        QCoreApplication::exit(1);
        return;
    }
    premi(Qt::Key_Escape, QStringLiteral("\x1b"));
}

// ---------------------------------------------------------------------------------------------
// Checks

Prima Scimmia::rileva() {
    Prima p;
    Schermo* s = a_->schermi().attivo();
    p.attivo = s;
    p.registro = a_->sessione().NumeroEsercizi;
    p.detti = a_->voce.detti.size();
    if (s) {
        p.nome = s->objectName();
        if (auto* e = qobject_cast<SchermoEsercizio*>(s)) {
            p.esatti = e->esatti();
            p.errati = e->errati();
        }
    }
    const QStackedWidget& pila = a_->app.finestra;
    for (int i = 0; i < pila.count(); ++i)
        if (auto* sc = qobject_cast<Schermo*>(pila.widget(i))) p.aperti.push_back(sc);
    return p;
}

// Everything a close answered No must leave as it was.
QString Scimmia::fotografia() {
    QStringList f;
    const Sessione& s = a_->sessione();
    Schermo* attivo = a_->schermi().attivo();
    f << (attivo ? attivo->objectName() : QString()) << QString::number(s.ContaEsatti) << QString::number(s.ContaErrati)
      << QString::number(s.NumeroCorrente) << QString::number(s.NumeroMassimo) << QString::number(s.ProsegueAutomatico)
      << QString::number(s.PrimoNumero) << QString::number(s.SecondoNumero) << QString::number(s.NumeroTotale)
      << s.TitoloEsercizi << QString::number(s.NumeroEsercizi);
    for (int i = 1; i <= s.NumeroEsercizi; ++i) f << s.EserciziEseguiti[std::size_t(i)];
    const QStackedWidget& pila = a_->app.finestra;
    for (int i = 0; i < pila.count(); ++i) {
        QWidget* w = pila.widget(i);
        f << w->objectName() << QString::number(w->isVisible());
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->window() != &a_->app.finestra) continue;  // popups close with the request
            f << c->objectName() << QString::number(c->isVisible()) << QString::number(c->isEnabled());
            if (auto* l = qobject_cast<QLabel*>(c)) f << l->text();
            if (auto* e = qobject_cast<QLineEdit*>(c)) f << e->text();
            if (auto* t = qobject_cast<QPlainTextEdit*>(c)) f << TestoGrezzo(t);
            if (auto* b = qobject_cast<QAbstractButton*>(c)) f << QString::number(b->isChecked());
            if (auto* v = qobject_cast<VistaAsta*>(c)) f << QString::number(v->asta().conteggio());
        }
    }
    return f.join(QLatin1Char('|'));
}

// The beads on the picture of a rod: drawn at twice the size, each bead's fill is a patch of
// colour ringed by its dark outline.
int PerleDisegnate(QWidget* vista) {
    QImage img(vista->size() * 2, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.scale(2, 2);
        vista->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const int w = img.width(), h = img.height();
    std::vector<char> colore(std::size_t(w) * std::size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const QRgb* riga = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = riga[x];
            const int hi = std::max({qRed(c), qGreen(c), qBlue(c)}), lo = std::min({qRed(c), qGreen(c), qBlue(c)});
            colore[std::size_t(y) * std::size_t(w) + std::size_t(x)] = qAlpha(c) > 200 && hi > 60 && hi - lo > 40;
        }
    }
    int perle = 0;
    std::vector<int> coda;
    for (std::size_t i = 0; i < colore.size(); ++i) {
        if (colore[i] != 1) continue;
        int area = 0;
        coda.assign(1, int(i));
        colore[i] = 2;
        while (!coda.empty()) {
            const int j = coda.back();
            coda.pop_back();
            ++area;
            const int x = j % w, y = j / w;
            const int vicini[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& v : vicini) {
                if (v[0] < 0 || v[1] < 0 || v[0] >= w || v[1] >= h) continue;
                const std::size_t k = std::size_t(v[1]) * std::size_t(w) + std::size_t(v[0]);
                if (colore[k] == 1) {
                    colore[k] = 2;
                    coda.push_back(int(k));
                }
            }
        }
        if (area >= 200) ++perle;  // specks of anti-aliasing are no bead
    }
    return perle;
}

QString Scimmia::controllaDisegno(Scheda& s) {
    for (int i = 0; i < 4; ++i) {
        VistaAsta* v = s.aste[std::size_t(i)];
        if (!v) continue;
        const int c = v->asta().conteggio();
        if (c == s.contiVisti[std::size_t(i)]) continue;
        s.contiVisti[std::size_t(i)] = c;
        // Drawing is dear: a rod that changed is looked at one time in a hundred.
        if (!dado_.p(1.0 / 100)) continue;
        ++f_.disegniControllati;
        const int disegnate = PerleDisegnate(v);
        if (disegnate != c)
            return QStringLiteral("%1: rod %2 holds %3 beads but %4 are drawn")
                .arg(s.nome, kPosti[i])
                .arg(c)
                .arg(disegnate);
    }
    return {};
}

QString Scimmia::controllaEsercizio(Scheda& s, bool inVista) {
    const Esercizio& es = *s.es;
    auto* e = static_cast<SchermoEsercizio*>(s.schermo.data());
    // Rods: the level's rods, each within its capacity, as many beads showing as it counts.
    for (int i = 0; i < 4; ++i) {
        VistaAsta* v = s.aste[std::size_t(i)];
        const int capacita = es.capacita[std::size_t(i)];
        if (bool(v) != (capacita > 0))
            return QStringLiteral("%1: rod %2 is %3").arg(s.nome, kPosti[i], v ? "there" : "missing");
        if (!v) continue;
        const Asta& a = v->asta();
        if (a.capacita() != capacita)
            return QStringLiteral("%1: rod %2 takes %3 beads, not %4")
                .arg(s.nome, kPosti[i])
                .arg(a.capacita())
                .arg(capacita);
        int visibili = 0;
        for (int b = 0; b < Asta::kMassimo; ++b) visibili += a.visibile(b);
        if (a.conteggio() < 0 || a.conteggio() > capacita || visibili != a.conteggio())
            return QStringLiteral("%1: rod %2 counts %3 beads (capacity %4) and shows %5")
                .arg(s.nome, kPosti[i])
                .arg(a.conteggio())
                .arg(capacita)
                .arg(visibili);
        if (&a != e->abaco().modello().asta(a.posto()))
            return QStringLiteral("%1: rod %2 draws beads the abacus does not hold").arg(s.nome, kPosti[i]);
    }
    // The answer box holds nothing its key filter would have changed.
    if (QLineEdit* box = s.casella) {
        const QString t = box->text();
        if (t.constData() != s.casellaVista.constData() || t.size() != s.casellaVista.size()) {
            for (const QChar c : t)
                if (Rifiutato(es.filtro, c))
                    return QStringLiteral("%1: the answer box holds '%2', which its keys never let through")
                        .arg(s.nome, c);
            s.casellaVista = t;
        }
    }
    // Count labels: "0", or a blank and the count the program holds.
    const std::array<QLabel*, 2> etichette = {s.esatti, s.errati};
    const std::array<int, 2> conti = {e->esatti(), e->errati()};
    for (std::size_t i = 0; i < 2; ++i) {
        const QString t = etichette[i]->text();
        const char* quale = i == 0 ? "Esatti" : "Errati";
        const int letto = ContoLetto(t);
        if (letto < 0) return QStringLiteral("%1: the %2 label reads '%3'").arg(s.nome, quale, t);
        if (!inVista) continue;
        if (conti[i] < 0 || conti[i] > 32767)
            return QStringLiteral("%1: %2 counts %3").arg(s.nome, quale).arg(conti[i]);
        // Also on a screen just brought back from behind the menu: it shows the counts as they are now.
        if (letto != conti[i])
            return QStringLiteral("%1: the %2 label reads '%3' but the count is %4")
                .arg(s.nome, quale, t)
                .arg(conti[i]);
    }
    return {};
}

// A reading screen never says the number on its abacus before it has been answered right: until
// then it says nothing, except, on the screens answered in words, what is typed read back.
QString Scimmia::controllaVoce(const Prima& p, Schermo* s, int giuste) {
    const Ambiente& a = *a_;
    const Esercizio* es = EsercizioDi(s->objectName());
    if (!a.piattaforma.voce || p.attivo != s || !es || giuste > 0) return {};
    if (es->genere != Genere::Cifre && es->genere != Genere::Parole) return {};
    // Answered, waiting for "avanti": the number may be said again.
    const auto* avanti = s->findChild<QAbstractButton*>(QStringLiteral("BottoneAvanti"));
    if (avanti && avanti->isVisible() && avanti->isEnabled()) return {};
    const auto* casella = s->findChild<QLineEdit*>();
    const QString rilettura = es->genere == Genere::Parole && casella ? ParoleDaDire(casella->text()) : QString();
    for (qsizetype i = p.detti; i < a.voce.detti.size(); ++i)
        if (rilettura.isEmpty() || a.voce.detti.at(i).testo != rilettura)
            return QStringLiteral("%1 said '%2' before its number was answered")
                .arg(s->objectName(), a.voce.detti.at(i).testo);
    return {};
}

QString Scimmia::controlla(const Prima& p) {
    Ambiente& a = *a_;
    if (!guasto_.isEmpty()) return guasto_;
    if (QWidget* m = QApplication::activeModalWidget())
        return QStringLiteral("a window of the toolkit is open: %1").arg(m->metaObject()->className());
    if (QString e = controllaSalvataggi(); !e.isEmpty()) return e;

    if (chiusura_) {
        chiusura_ = false;
        const auto& c = a.dialoghi.chiamate;
        const auto domanda = std::find_if(c.begin(), c.end(), [](const DialoghiScriptati::Chiamata& x) {
            return x.tipo == QLatin1String("domanda");
        });
        if (domanda == c.end()) return QStringLiteral("closing the window asked nothing");
        {
            ++f_.chiusureChieste;
            if (domanda->testo != QLatin1String("Vuoi uscire dal programma?"))
                return QStringLiteral("closing the window asks '%1'").arg(domanda->testo);
            const bool si = risposte_.empty() ? rispostaPredefinita_ : risposte_.front();
            if (si && !a.terminato) return QStringLiteral("closing the window answered Yes and the program goes on");
            if (!si && (a.terminato || a.app.finestra.isHidden()))
                return QStringLiteral("closing the window answered No and the program ended");
        }
        if (!a.terminato && fotografia() != primaDellaChiusura_)
            return QStringLiteral("a close request that did not end the program changed what was on view");
    }
    if (a.terminato) return {};
    if (a.app.finestra.isHidden()) return QStringLiteral("the window closed and the program did not end");

    // Exactly one screen on view, the one the screens call active.
    const QStackedWidget& pila = a.app.finestra;
    int inVista = 0;
    for (int i = 0; i < pila.count(); ++i) inVista += pila.widget(i)->isVisible();
    Schermo* s = a.schermi().attivo();
    if (inVista != 1 || !s || !s->isVisible() || s != pila.currentWidget())
        return QStringLiteral("%1 screens on view").arg(inVista);
    const QString nome = s->objectName();
    if (!EsercizioDi(nome) && !std::count(std::begin(kAltriSchermi), std::end(kAltriSchermi), nome))
        return QStringLiteral("an unknown screen on view: %1").arg(nome);
    if (a.schermi().aperto(nome) != s) return QStringLiteral("%1 is on view but not open").arg(nome);
    if (!visitati_.contains(nome) || p.attivo != s) {
        visitati_.insert(nome);
        ++visite_[nome];
        ++f_.cambi;
    }

    if (QString e = controllaAttesa(); !e.isEmpty()) return e;

    Scheda& k = scheda(s);
    for (int i = 0; i < pila.count(); ++i) {
        auto* altro = qobject_cast<Schermo*>(pila.widget(i));
        if (!altro) continue;
        Scheda& sk = altro == s ? k : scheda(altro);
        if (!sk.es) continue;
        if (QString e = controllaEsercizio(sk, altro == s); !e.isEmpty()) return e;
    }
    if (k.es)
        if (QString e = controllaDisegno(k); !e.isEmpty()) return e;

    // The log: at most 500 entries; emptied, or one more on an event that counted a right answer,
    // and one more on every such event while there is room.
    const Sessione& st = a.sessione();
    const int ne = st.NumeroEsercizi;
    f_.registroMassimo = std::max(f_.registroMassimo, ne);
    if (ne < 0 || ne > Sessione::kCapacitaRegistro) return QStringLiteral("the log holds %1 entries").arg(ne);
    // Counts move by at most one a click within an event, or go back to 0.
    const bool stesso = p.attivo == s && k.es;
    const auto* e = qobject_cast<SchermoEsercizio*>(s);
    const int giuste = stesso && e->esatti() != 0 ? e->esatti() - p.esatti : 0;
    if (stesso && e->esatti() != 0 && (giuste < 0 || giuste > colpi_))
        return QStringLiteral("%1: Esatti went from %2 to %3 in one event").arg(nome).arg(p.esatti).arg(e->esatti());
    const int sbagliate = stesso && e->errati() != 0 ? e->errati() - p.errati : 0;
    if (stesso && e->errati() != 0 && (sbagliate < 0 || sbagliate > colpi_))
        return QStringLiteral("%1: Errati went from %2 to %3 in one event").arg(nome).arg(p.errati).arg(e->errati());
    f_.giuste += giuste;
    f_.sbagliate += sbagliate;
    if (QString e = controllaVoce(p, s, giuste); !e.isEmpty()) return e;
    const int attese = std::min(giuste, Sessione::kCapacitaRegistro - p.registro);
    if (ne != 0 && ne != p.registro + attese)
        return QStringLiteral("%1: the log went from %2 to %3 entries on an event that counted %4 right answers")
            .arg(p.nome)
            .arg(p.registro)
            .arg(ne)
            .arg(giuste);
    for (int i = p.registro + 1; i <= ne; ++i)
        if (st.EserciziEseguiti[std::size_t(i)].isEmpty())
            return QStringLiteral("%1: a right answer logged an empty entry").arg(nome);
    const bool giusta = giuste > 0;
    if (maratona_ && giusta && p.registro == Sessione::kCapacitaRegistro && ++giusteOltreIlPieno_ >= 3) {
        maratona_ = false;
        maratonaFatta_ = true;
    }
    if (nome == QLatin1String("FormMenu") && ne != 0)
        return QStringLiteral("the menu is on view with %1 entries in the log").arg(ne);
    if (nome == QLatin1String("formStampa") && p.nome == nome && ne != p.registro)
        return QStringLiteral("the log changed while the sheet was open");

    // The sheet's box never holds more than the sheet may (line ends count two).
    if (QPlainTextEdit* box = k.txtCD; box && box->document()->revision() != k.revisioneVista) {
        const QString t = TestoGrezzo(box);
        const qsizetype lunghezza = t.size() + t.count(QChar::ParagraphSeparator) + t.count(QChar::LineSeparator);
        if (lunghezza > 64000) return QStringLiteral("the sheet holds %1 characters").arg(lunghezza);
        k.revisioneVista = box->document()->revision();
    }
    // Prints: in the sheet's font, at one of its three sizes.
    for (const StampanteScriptata::Stampa& st : a.stampante.stampe) {
        if (st.famiglia != QLatin1String("MS Sans Serif") || (st.punti != 10 && st.punti != 12 && st.punti != 14))
            return QStringLiteral("a print in %1 at %2 points").arg(st.famiglia).arg(st.punti);
        ++f_.stampe;
    }
    return {};
}

// Every Save-As the event made: what the file must hold now, what any other must still hold,
// and no stray file left behind.
QString Scimmia::controllaSalvataggi() {
    const auto& chiamate = a_->dialoghi.chiamate;
    std::size_t risposta = 0;
    const auto prossima = [&] { return risposta < risposte_.size() ? risposte_[risposta++] : rispostaPredefinita_; };
    bool salvato = false;
    for (qsizetype i = 0; i < chiamate.size(); ++i) {
        const auto& c = chiamate[i];
        if (c.tipo == QLatin1String("domanda")) prossima();
        if (c.tipo != QLatin1String("salva")) continue;
        salvato = true;
        const Percorso& p = *percorsoDato_;
        const auto dopo = [&](const char* tipo) {
            return i + 1 < chiamate.size() && chiamate[i + 1].tipo == QLatin1String(tipo);
        };
        // What this save asked and said, up to the next one (a double click saves twice).
        qsizetype fine = i + 1;
        while (fine < chiamate.size() && chiamate[fine].tipo != QLatin1String("salva")) ++fine;
        const bool avviso = std::any_of(chiamate.begin() + i + 1, chiamate.begin() + fine, [](const auto& x) {
            return x.tipo == QLatin1String("avvisa") &&
                   x.testo == QLatin1String("Errore nel salvataggio. Per favore riprova.");
        });
        Schermo* foglio = a_->schermi().attivo();
        auto* box = foglio ? foglio->findChild<QPlainTextEdit*>(QStringLiteral("txtCD")) : nullptr;
        if (!box) return QStringLiteral("a Save-As came from a screen without the sheet");
        const QByteArray attesi = BytesScheda(TestoGrezzo(box));
        bool riesce = false;
        switch (p.via) {
            case Via::Annulla:
                if (avviso) return QStringLiteral("a cancelled Save-As reported an error");
                break;
            case Via::File: {
                const bool esiste = file_.contains(p.percorso);
                if (esiste != dopo("stop"))
                    return QStringLiteral("saving to %1 file %2 the overwrite question")
                        .arg(esiste ? "an existing" : "a new", esiste ? "did not ask" : "asked");
                const bool scrive = !esiste || prossima();
                riesce = scrive && (!discoPieno_ || attesi.size() <= qsizetype(kDiscoPieno));
                if (riesce) file_.insert(p.percorso, attesi);
                if (avviso != (scrive && !riesce))
                    return QStringLiteral("a save that %1 %2 the error")
                        .arg(riesce   ? "worked"
                             : scrive ? "failed"
                                      : "was declined",
                             avviso ? "reported" : "did not report");
                break;
            }
            default:
                if (!avviso) return QStringLiteral("saving to a path that cannot be a file reported no error");
                break;
        }
        if (riesce)
            ++f_.salvate;
        else if (p.via != Via::Annulla)
            ++f_.salvataggiFalliti;
    }
    if (!salvato) return {};
    // Every file as the model has it, and nothing else in the folder.
    QStringList attesi;
    for (auto it = file_.cbegin(); it != file_.cend(); ++it) {
        const QByteArray b = LeggiFile(it.key());
        if (b == kIlleggibile) return QStringLiteral("%1 is gone").arg(it.key());
        if (b != it.value()) {
            const qsizetype d =
                std::mismatch(b.begin(), b.end(), it.value().begin(), it.value().end()).first - b.begin();
            return QStringLiteral("%1 holds %2 bytes, %3 expected; they differ from byte %4 (0x%5 for 0x%6)")
                .arg(QFileInfo(it.key()).fileName())
                .arg(b.size())
                .arg(it.value().size())
                .arg(d)
                .arg(d < b.size() ? quint8(b.at(d)) : 0, 2, 16, QLatin1Char('0'))
                .arg(d < it.value().size() ? quint8(it.value().at(d)) : 0, 2, 16, QLatin1Char('0'));
        }
        attesi << QFileInfo(it.key()).fileName();
    }
    attesi << QStringLiteral("cartella");
    QStringList trovati = QDir(cartella_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    attesi.sort();
    trovati.sort();
    if (trovati != attesi)
        return QStringLiteral("the folder holds %1, expected %2").arg(trovati.join(u','), attesi.join(u','));
    if (!QDir(cartella_.path() + QStringLiteral("/cartella")).isEmpty())
        return QStringLiteral("a file was written into a folder");
    return {};
}

// What the program asked during the event and what it was answered.
QString Scimmia::dialoghiDescritti() const {
    QStringList l;
    std::size_t r = 0;
    for (const DialoghiScriptati::Chiamata& c : a_->dialoghi.chiamate) {
        const QString testo = c.testo.size() > 40 ? c.testo.left(40) + QStringLiteral("...") : c.testo;
        if (c.tipo == QLatin1String("domanda") || c.tipo == QLatin1String("stop")) {
            const bool si = r < risposte_.size() ? risposte_[r] : rispostaPredefinita_;
            ++r;
            l << QStringLiteral("%1 '%2' %3").arg(c.tipo, testo, si ? "Sì" : "No");
        } else if (c.tipo == QLatin1String("salva")) {
            const Percorso& p = *percorsoDato_;
            l << QStringLiteral("Save-As gives %1%2")
                     .arg(p.via == Via::Annulla
                              ? QStringLiteral("cancel")
                              : QLatin1Char('\'') + QDir(cartella_.path()).relativeFilePath(p.percorso) +
                                    QLatin1Char('\''),
                          discoPieno_ && p.via != Via::Annulla ? " on a full disk" : "");
        } else {
            l << QStringLiteral("%1 '%2'").arg(c.tipo, testo);
        }
    }
    return l.join(QStringLiteral("; "));
}

void Scimmia::fallisci(const QString& perche) {
    fallito_ = true;
    std::printf("monkey: FAILED at event %d, seed %llu: %s\n", n_, static_cast<unsigned long long>(seme_),
                qPrintable(perche));
    std::printf("monkey: the last %zu events:\n", ultimi_.size());
    for (const QString& u : ultimi_) std::printf("  %s\n", qPrintable(u));
    std::printf("monkey: replay with ABACO_MONKEY_SEED=%llu (ABACO_MONKEY_EVENTI=%d stops right there)\n",
                static_cast<unsigned long long>(seme_), n_);
    std::fflush(stdout);
}

bool Scimmia::corri() {
    if (!cartella_.isValid()) {
        fallisci(QStringLiteral("no temporary folder for the saved sheets"));
        return false;
    }
    nuovoProgramma();
    for (n_ = 1; n_ <= eventi_ && !fallito_; ++n_) {
        preparaPiattaforma();
        const Prima prima = rileva();
        descrizione_.clear();
        colpi_ = 1;
        giriAnnidati_ = 0;
        perAsta_.reset();
        // The marathon: once a run, the units exercise answered until the log is full and beyond.
        if (!maratonaFatta_ && !maratona_ && n_ > kMaratona && prima.nome == QLatin1String("FormMenu")) {
            maratona_ = true;
            giusteOltreIlPieno_ = 0;
        }
        if (maratona_ && !prima.nome.isEmpty() && prima.nome != QLatin1String("FormMenu") &&
            prima.nome != QLatin1String("Form6") && prima.nome != QLatin1String("FormAvvio"))
            maratona_ = false, maratonaFatta_ = true;  // walked away: once is enough
        // Diligent a third of the time, in stretches of a few hundred events.
        if (dado_.p(diligenza_ ? 1.0 / 300 : 1.0 / 600)) diligenza_ = !diligenza_;

        std::optional<DiscoPieno> pieno;
        if (discoPieno_) pieno.emplace(kDiscoPieno);
        sblocco_.start();
        QElapsedTimer t;
        t.start();
        evento();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The offscreen platform leaves no window active once a popup has gone; a desktop hands
        // activation back to the window below.
        if (!QGuiApplication::focusWindow() && !QApplication::activePopupWidget() && a_->app.finestra.isVisible()) {
            a_->app.finestra.activateWindow();
            QCoreApplication::processEvents();
        }
        if (n_ % kFotogramma == 0) disegna();
        f_.lento = std::max(f_.lento, t.nsecsElapsed());
        sblocco_.stop();
        pieno.reset();
        f_.annidati += giriAnnidati_ > 0;

        if (!a_->dialoghi.chiamate.isEmpty()) descrivi(dialoghiDescritti());
        ultimi_.push_back(QStringLiteral("#%1 %2: %3").arg(n_).arg(prima.nome, descrizione_));
        if (ultimi_.size() > 20) ultimi_.pop_front();
        if (traccia_) std::printf("%s\n", qPrintable(ultimi_.back()));
        const QString guasto = controlla(prima);
        if (!guasto.isEmpty()) {
            fallisci(guasto);
            break;
        }
        if (a_->terminato || a_->app.finestra.isHidden()) nuovoProgramma();
    }
    n_ = std::min(n_ - 1, eventi_);
    return !fallito_;
}

quint64 SemeDellaCorsa() {
    bool ok = false;
    const quint64 s = qEnvironmentVariable("ABACO_MONKEY_SEED").toULongLong(&ok);
    return ok ? s : quint64(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void centomilaEventi();
};

namespace {

// The offscreen platform cannot raise windows or grab the keyboard for popups; it says so at every
// popup, which is noise here.
QtMessageHandler gGestore = nullptr;
void FiltraAvvisi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (testo.startsWith(QLatin1String("This plugin does not support"))) return;
    gGestore(tipo, contesto, testo);
}

}  // namespace

void TestMonkey::centomilaEventi() {
    gGestore = qInstallMessageHandler(FiltraAvvisi);
    const quint64 seme = SemeDellaCorsa();
    bool ok = false;
    int eventi = qEnvironmentVariableIntValue("ABACO_MONKEY_EVENTI", &ok);
    if (!ok || eventi <= 0) eventi = 100000;
    std::printf("monkey: seed %llu, %d events\n", static_cast<unsigned long long>(seme), eventi);
    std::fflush(stdout);

    Scimmia scimmia(seme, eventi);
    QElapsedTimer orologio;
    orologio.start();
    const bool riuscita = scimmia.corri();
    const double secondi = orologio.nsecsElapsed() / 1e9;
    QVERIFY2(riuscita, "a rule broke: see the monkey's report above");

    const Figure& f = scimmia.figure();
    std::printf(
        "monkey: %.1f s, %.0f events/s; %lld programs, %lld screens shown, %lld right and %lld wrong answers, the log "
        "up to %d "
        "entries, %lld diligent steps\n",
        secondi, eventi / secondi, f.programmi, f.cambi, f.giuste, f.sbagliate, f.registroMassimo, f.passiDiligenti);
    std::printf(
        "monkey: %lld saves failed as they should, %lld prints, %lld pastes (%lld long), %lld events inside a "
        "loop of the toolkit, %lld rods checked on their picture\n",
        f.salvataggiFalliti, f.stampe, f.incolla, f.incollaLunghi, f.annidati, f.disegniControllati);
    std::printf("monkey: %lld close requests, %lld answered\n", f.chiusure, f.chiusureChieste);
    std::printf("monkey: aimed at a rod and checked: %lld taps, %lld keys, %lld accessibility steps\n", f.tocchi,
                f.tastiSulleAste, f.passiAccessibili);
    const QStringList mancanti = scimmia.nonVisitati();
    std::printf("monkey: %d events, %d screens visited, %lld sheets saved, slowest event %.1f ms, seed %llu\n", eventi,
                QuantiSchermi() - int(mancanti.size()), f.salvate, f.lento / 1e6,
                static_cast<unsigned long long>(seme));
    std::fflush(stdout);
    // A shorter run than the default may miss a screen; a full one must not.
    if (eventi >= 100000)
        QVERIFY2(mancanti.isEmpty(), qPrintable(QStringLiteral("never visited: ") + mancanti.join(u' ')));
}

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
