// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on the screens, through the real widgets and the window's own key path: every
// exercise done with keys alone, the rod buttons' keys and their place in the Tab chain, where the
// focus goes after a right answer, Enter on command buttons, the maximum frame, the menu bar, and
// the counts of a screen brought back from behind the menu.

#include "exercises/guida_operazioni.h"
#include "prova.h"

#include "core/numbers/parole.h"
#include "ui/fuoco.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QMenuBar>

using namespace guida;

namespace {

enum class Tipo { Costruisci, Cifre, Parole, Addizione, Sottrazione };

QWidget* Fuoco() { return QApplication::focusWidget(); }
QString NomeFuoco() { return Fuoco() ? Fuoco()->objectName() : QStringLiteral("(none)"); }

// A key as the keyboard sends it: to the window, which hands it to the control with the focus.
void Tasto(Ambiente& a, Qt::Key tasto, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(a.app.finestra.windowHandle(), tasto, mod);
}
void Scrivi(Ambiente& a, const QString& testo) {
    for (const QChar c : testo) QTest::keyClick(a.app.finestra.windowHandle(), c.toLatin1());
}

int Perle(QWidget* s) {
    int n = 0;
    for (auto* v : s->findChildren<VistaAsta*>()) n += v->asta().conteggio();
    return n;
}

// The build screens' number on their rod buttons, one mouse press a bead.
void Forma(QWidget* s, int n) {
    const char* bottoni[] = {"Bot_k", "Bot_h", "Bot_da", "Bot_u"};
    const int cifre[] = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
    for (int i = 0; i < 4; ++i)
        if (s->findChild<QWidget*>(QString::fromLatin1(bottoni[i])))
            Premi(s, QString::fromLatin1(bottoni[i]), cifre[i]);
}

// Opens the screen and answers its exercise right, as a child would: beads with the mouse and
// "Conferma" clicked, or the answer typed and given with Enter.
SchermoEsercizio* ApriERispondi(Ambiente& a, const char* bottone, Tipo tipo) {
    switch (tipo) {
        case Tipo::Costruisci: {
            SchermoEsercizio* s = Apri(a, QString::fromLatin1(bottone));
            Forma(s, a.sessione().NumeroCorrente);
            QTest::mouseClick(Bottone(s, QStringLiteral("BottoneConferma")), Qt::LeftButton);
            return s;
        }
        case Tipo::Cifre:
        case Tipo::Parole: {
            SchermoEsercizio* s = Apri(a, QString::fromLatin1(bottone));
            const int n = a.sessione().NumeroCorrente;
            auto* box = s->findChild<QLineEdit*>();
            box->setFocus();
            Digita(box, tipo == Tipo::Cifre ? QString::number(n) : NumeroInLettere(Intero(n)).toLower());
            Tasto(a, Qt::Key_Return);
            return s;
        }
        case Tipo::Addizione: {
            // 262 + 123 = 385: the hundreds screen opens the box once the abacus shows the sum.
            SchermoAritmetico* s = ApriOperazione(a, bottone, Centinaia(385, 123));
            Forma(s, 385);
            Scrivi(a, QStringLiteral("385"));
            Tasto(a, Qt::Key_Return);
            return s;
        }
        case Tipo::Sottrazione: {
            // 385 - 262 = 123, no exchange needed: "+" for the minuend, "-" for the subtrahend.
            SchermoAritmetico* s = ApriOperazione(a, bottone, Centinaia(385, 123));
            for (const auto& [nome, volte] : {std::pair{"Bot_h", 3},
                                              {"Bot_da", 8},
                                              {"Bot_u", 5},
                                              {"Command3", 2},
                                              {"Command2", 6},
                                              {"Command1", 2}})
                for (int i = 0; i < volte; ++i) Bottone(s, QString::fromLatin1(nome))->click();
            Scrivi(a, QStringLiteral("123"));
            Tasto(a, Qt::Key_Return);
            return s;
        }
    }
    return nullptr;
}

// What a button did: the screen on view, the counts, the beads, the number, prints and questions.
QString Stato(Ambiente& a) {
    Schermo* s = a.schermi().attivo();
    auto* e = qobject_cast<SchermoEsercizio*>(s);
    return QStringLiteral("%1 esatti %2 errati %3 perle %4 numero %5 stampe %6 chiamate %7 fine %8")
        .arg(s->objectName())
        .arg(e ? e->esatti() : -1)
        .arg(e ? e->errati() : -1)
        .arg(Perle(s))
        .arg(a.sessione().NumeroCorrente)
        .arg(a.stampante.stampe.size())
        .arg(a.dialoghi.chiamate.size())
        .arg(a.terminato);
}

}  // namespace

class TestTastiera : public ProvaSulProgramma {
    Q_OBJECT
public:
    TestTastiera() : ProvaSulProgramma(Inizio::MenuFinestraAttiva) {}

private slots:
    void fuocoDopoGiusto_data();
    void fuocoDopoGiusto();
    void invioComeClic_data();
    void invioComeClic();
    void tastiSulleAste_data();
    void tastiSulleAste();
    void ordineDiTab_data();
    void ordineDiTab();
    void diciottoDaiTasti_data();
    void diciottoDaiTasti();
    void nuovoComeAvanti_data();
    void nuovoComeAvanti();
    void corniceTieneITasti();
    void escChiudeLaCornice();
    void alMenuSulloSchermoLasciato();
    void barraRidaIlFuoco_data();
    void barraRidaIlFuoco();
    void sceltaDelMassimo_data();
    void sceltaDelMassimo();
    void contiDiUnoSchermoRipreso();
};

void TestTastiera::fuocoDopoGiusto_data() {
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("automatico");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("fuoco");  // after the right answer
    QTest::addColumn<QString>("poi");    // after the key on it
    struct Riga {
        const char* nome;
        const char* bottone;
        Tipo tipo;
        const char* lavoro;  // where the child works on a new exercise
    };
    const Riga righe[] = {
        {"Form4 build", "Command14", Tipo::Costruisci, "Bot_u"},
        {"F9999a build", "Command13", Tipo::Costruisci, "Bot_k"},
        {"Form99b digits on the press", "Command35", Tipo::Cifre, "TestoNumero"},
        {"Form6 digits on the release", "Command16", Tipo::Cifre, "Text1"},
        {"F9999c words", "Command12", Tipo::Parole, "Text1"},
        {"Form999c addition", "Command4", Tipo::Addizione, "Bot_h"},
        {"Form999d subtraction", "Command7", Tipo::Sottrazione, "Bot_h"},
    };
    for (const Riga& r : righe) {
        for (const auto& [nomeTasto, tasto] : {std::pair{"Space", Qt::Key_Space}, {"Enter", Qt::Key_Return}}) {
            // Step by step: "avanti" waits with the focus; its key goes on, and the focus to
            // where the child works: the leftmost rod button, or the answer box of a reading.
            QTest::addRow("%s, step by step, %s", r.nome, nomeTasto)
                << r.bottone << int(r.tipo) << false << int(tasto) << "BottoneAvanti" << r.lavoro;
            // Auto-advance: there at once, never "Ricomincia", "Cambio" or "Conferma".
            QTest::addRow("%s, auto-advance, %s", r.nome, nomeTasto)
                << r.bottone << int(r.tipo) << true << int(tasto) << r.lavoro << r.lavoro;
        }
    }
}

void TestTastiera::fuocoDopoGiusto() {
    QFETCH(QString, bottone);
    QFETCH(int, tipo);
    QFETCH(bool, automatico);
    QFETCH(int, tasto);
    QFETCH(QString, fuoco);
    QFETCH(QString, poi);
    a->sessione().ProsegueAutomatico = automatico;
    SchermoEsercizio* s = ApriERispondi(*a, qPrintable(bottone), Tipo(tipo));
    QCOMPARE(s->esatti(), 1);
    QCOMPARE(s->errati(), 0);
    QCOMPARE(NomeFuoco(), fuoco);
    // The ring goes round the control with the focus; the canvas gets none.
    QCOMPARE(s->anello()->seguito(), fuoco == QLatin1String("tela") ? nullptr : Fuoco());
    auto* avanti = Bottone(s, QStringLiteral("BottoneAvanti"));
    QCOMPARE(avanti->isEnabled(), !automatico);  // the release of the answer's Enter pressed nothing

    const int perle = Perle(s);
    Tasto(*a, Qt::Key(tasto));
    QCOMPARE(s->esatti(), 1);
    QCOMPARE(s->errati(), 0);
    QCOMPARE(avanti->isEnabled(), false);
    QCOMPARE(NomeFuoco(), poi);
    // Nothing emptied the abacus; on a rod button the key put a bead on.
    if (automatico) QCOMPARE(Perle(s), perle + (poi.startsWith(QLatin1String("Bot_")) ? 1 : 0));
}

void TestTastiera::invioComeClic_data() {
    QTest::addColumn<QString>("bottoneMenu");  // the exercise to open first (empty: none)
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<bool>("giusto");  // answer the exercise right first
    QTest::newRow("start button") << ""
                                  << "BottoneAvvio" << false;
    QTest::newRow("menu entry") << "-"
                                << "Command16" << false;
    QTest::newRow("menu Esci") << "-"
                               << "Command1" << false;
    QTest::newRow("Conferma") << "Command6"
                              << "BottoneConferma" << false;
    QTest::newRow("Ricomincia") << "Command6"
                                << "Bot_ricomincia" << false;
    QTest::newRow("avanti") << "Command6"
                            << "BottoneAvanti" << true;
    QTest::newRow("Cambio") << "Command20"
                            << "BottoneCambio" << false;
    QTest::newRow("- u") << "Command25"
                         << "Command2" << false;
    QTest::newRow("+ u, a rod button that acts on a click") << "Command25"
                                                            << "Bot_u" << false;
    QTest::newRow("sheet: print") << "Command6"
                                  << "btnCD" << false;
    QTest::newRow("sheet: save") << "Command6"
                                 << "Command1" << false;
    QTest::newRow("sheet: Esci") << "Command6"
                                 << "BottoneEsci" << false;
}

void TestTastiera::invioComeClic() {
    QFETCH(QString, bottoneMenu);
    QFETCH(QString, controllo);
    QFETCH(bool, giusto);
    const bool scheda = controllo == QLatin1String("btnCD") || controllo == QLatin1String("BottoneEsci") ||
                        (controllo == QLatin1String("Command1") && bottoneMenu.size() > 1);
    // The same run twice from the same draws: once clicked, once with Enter on the focused button.
    QStringList stati;
    for (const int modo : {0, 1, 2}) {
        a = std::make_unique<Ambiente>();
        QApplication::setActiveWindow(&a->app.finestra);
        QVERIFY(QTest::qWaitForWindowActive(&a->app.finestra));
        a->casuale.script({0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
        a->app.Main();
        if (!bottoneMenu.isEmpty()) Bottone(Attivo(*a), QStringLiteral("BottoneAvvio"))->click();
        if (bottoneMenu.size() > 1) {
            auto* s = Apri(*a, bottoneMenu);
            if (giusto) {
                Forma(s, a->sessione().NumeroCorrente);
                Bottone(s, QStringLiteral("BottoneConferma"))->click();
            }
            // Something for the button to change: a bead to take off or to throw away, too few
            // beads for an exchange (a wrong try).
            if (controllo == QLatin1String("Command2")) Bottone(s, QStringLiteral("Bot_u"))->click();
            if (controllo == QLatin1String("Bot_ricomincia")) Premi(s, QStringLiteral("Bot_u"));
            if (controllo == QLatin1String("BottoneCambio")) Premi(s, QStringLiteral("Bot_u"), 5);
            if (scheda) a->schermi().mostra(QStringLiteral("formStampa"));
        }
        const QString prima = Stato(*a);
        auto* b = Bottone(Attivo(*a), controllo);
        QVERIFY(b->isEnabled());
        b->setFocus();
        QCOMPARE(NomeFuoco(), controllo);
        if (modo == 0) {
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            // The main Enter, then the keypad's.
            Tasto(*a, modo == 1 ? Qt::Key_Return : Qt::Key_Enter, modo == 1 ? Qt::NoModifier : Qt::KeypadModifier);
        }
        stati << Stato(*a);
        QVERIFY2(stati.last() != prima, qPrintable(prima));
    }
    QCOMPARE(stati.at(1), stati.at(0));
    QCOMPARE(stati.at(2), stati.at(0));
}

void TestTastiera::tastiSulleAste_data() {
    QTest::addColumn<QString>("bottoneMenu");
    QTest::addColumn<QString>("prima");  // keys that set the rods up, from the leftmost rod button
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<QList<int>>("perle");  // each rod's beads after, left to right
    QTest::addColumn<QString>("fuoco");
    // Form99a acts on the press of the mouse, Form99d on the click: the keys are the same.
    for (const auto& [schermo, bottone] : {std::pair{"Form99a", "Command6"}, {"Form99d", "Command25"}}) {
        const auto riga = [&](const char* nome, const char* prima, const char* tasti, QList<int> perle,
                              const char* fuoco) {
            QTest::addRow("%s: %s", schermo, nome) << bottone << prima << tasti << perle << fuoco;
        };
        riga("+ adds", "", "+", {1, 0}, "Bot_da");
        riga("Up, Space and Enter add", "", "^ space enter", {3, 0}, "Bot_da");
        riga("- takes away", "+x3", "-", {2, 0}, "Bot_da");
        riga("Down, Backspace and Delete take away", "+x5", "v bksp del", {2, 0}, "Bot_da");
        riga("Right and Left go between the rods", "", "> +x2 < + >", {1, 2}, "Bot_u");
        riga("Left on the leftmost rod stays", "", "< +", {1, 0}, "Bot_da");
        riga("Right on the rightmost rod stays", "", "> > +", {0, 1}, "Bot_u");
        riga("a held key repeats", "", "^hold5", {6, 0}, "Bot_da");
        riga("a full rod takes no more", "+x9", "+ ^hold3", {9, 0}, "Bot_da");
        riga("an empty rod gives nothing", "", "- vhold3 bksp", {0, 0}, "Bot_da");
    }
    // The double rod of the addition with exchange holds nineteen.
    QTest::addRow("Form99c: a double rod fills to 19") << "Command20"
                                                       << ">"
                                                       << "+x20" << QList<int>{0, 19} << "Bot_u";
}

void TestTastiera::tastiSulleAste() {
    QFETCH(QString, bottoneMenu);
    QFETCH(QString, prima);
    QFETCH(QString, tasti);
    QFETCH(QList<int>, perle);
    QFETCH(QString, fuoco);
    auto* s = Apri(*a, bottoneMenu);
    QWindow* w = a->app.finestra.windowHandle();
    QCOMPARE(NomeFuoco(), QStringLiteral("Bot_da"));
    Tasti(w, prima);
    const auto conti = [s] {
        return QStringList{Testo(s, QStringLiteral("EtichettaEsatti")), Testo(s, QStringLiteral("EtichettaErrati"))};
    };
    const QStringList contiPrima = conti();
    Tasti(w, tasti);
    QList<int> viste;
    for (const Asta& asta : s->abaco().modello().aste()) viste << asta.conteggio();
    QCOMPARE(viste, perle);
    QCOMPARE(NomeFuoco(), fuoco);
    QCOMPARE(s->anello()->seguito(), Fuoco());
    // Keys on the rods are no answer: the counts stay.
    QCOMPARE(conti(), contiPrima);
}

void TestTastiera::ordineDiTab_data() {
    QTest::addColumn<QString>("bottoneMenu");
    QTest::addColumn<QString>("giro");  // the Tab chain from the focus a new exercise gives
    QTest::newRow("Form4") << "Command14"
                           << "Bot_u BottoneConferma Bot_ricomincia";
    QTest::newRow("F9999a") << "Command13"
                            << "Bot_k Bot_h Bot_da Bot_u BottoneConferma Bot_ricomincia";
    QTest::newRow("Form99c") << "Command20"
                             << "Bot_da Bot_u BottoneCambio Bot_ricomincia";
    QTest::newRow("Form999d")
        << "Command7"
        << "Bot_h Bot_da Bot_u BottoneCambio BottoneCambio2 Bot_ricomincia Command1 Command2 Command3";
}

void TestTastiera::ordineDiTab() {
    // The rod buttons come first, left to right; Tab goes round, Backtab back. "Ricomincia" by
    // its key sends the focus back to the leftmost rod, with the ring.
    QFETCH(QString, bottoneMenu);
    QFETCH(QString, giro);
    auto* s = Apri(*a, bottoneMenu);
    QWindow* w = a->app.finestra.windowHandle();
    const QStringList nomi = giro.split(QLatin1Char(' '));
    for (int i = 0; i <= nomi.size(); ++i) {
        QCOMPARE(NomeFuoco(), nomi.at(i % nomi.size()));
        QCOMPARE(s->anello()->seguito(), Fuoco());
        Tasti(w, QStringLiteral("tab"));
    }
    Tasti(w, QStringLiteral("backtab backtab"));
    QCOMPARE(NomeFuoco(), nomi.at(nomi.size() - 1));
    Tasti(w, QStringLiteral("backtab"));
    QCOMPARE(NomeFuoco(), nomi.at(nomi.size() - 2));

    Tasti(w, QStringLiteral("tab tab +x3"));  // round to the leftmost rod, three beads on it
    QCOMPARE(Perle(s), 3);
    while (NomeFuoco() != QLatin1String("Bot_ricomincia")) Tasti(w, QStringLiteral("tab"));
    Tasti(w, QStringLiteral("enter"));
    QCOMPARE(Perle(s), 0);
    QCOMPARE(NomeFuoco(), nomi.first());
    QCOMPARE(s->anello()->seguito(), Fuoco());
}

void TestTastiera::diciottoDaiTasti_data() {
    QTest::addColumn<int>("tab");                 // presses of Tab on the menu to reach the exercise
    QTest::addColumn<QList<double>>("estratti");  // the exercise's draws, after its colour
    QTest::addColumn<QString>("lavoro");          // where the focus is when it opens
    QTest::addColumn<QString>("tasti");           // the keys that answer it
    QTest::addColumn<QString>("voce");            // the log entry of the right answer
    const auto tra = [](int k, int n) { return Tra(k, n); };
    // Build the number: an extra bead put on and taken back off, then "Conferma".
    QTest::newRow("Form4 7") << 0 << QList<double>{tra(7, 10)} << "Bot_u"
                             << "+x8 -x1 tab enter"
                             << " 7";
    QTest::newRow("Form5 TRE") << 1 << QList<double>{tra(2, 9)} << "Text1"
                               << "=tre enter"
                               << "TRE";
    QTest::newRow("Form6 8") << 2 << QList<double>{tra(7, 9)} << "Text1"
                             << "=8 enter"
                             << " 8";
    QTest::newRow("Form99a 47") << 3 << QList<double>{tra(46, 99)} << "Bot_da"
                                << "^x4 > spacex8 bksp tab enter"
                                << " 47";
    QTest::newRow("Form99b1 VENTUNO") << 4 << QList<double>{tra(21, 99)} << "TestoNumero"
                                      << "=ventuno enter"
                                      << "VENTUNO";
    QTest::newRow("Form99b 58") << 5 << QList<double>{tra(58, 99)} << "TestoNumero"
                                << "=58 enter"
                                << " 58";
    // The additions through every step: the first number, the second, the exchange, the result.
    QTest::newRow("Form99c1 23 + 24") << 6 << QList<double>{tra(4, 10), tra(7, 10), tra(2, 4), tra(3, 7)} << "Bot_da"
                                      << "+x2 > +x3 < +x2 > +x4 =47 enter"
                                      << " 23 +  24 =  47";
    QTest::newRow("Form99c 17 + 25") << 7 << Decine(42, 17) << "Bot_da"
                                     << "+ > +x7 < +x2 > +x5 tab enter =42 enter"
                                     << " 17 +  25 =  42";
    // The subtractions: the minuend put on, the subtrahend taken off, exchanging where short.
    QTest::newRow("Form99d1 47 - 24") << 8 << QList<double>{tra(4, 10), tra(7, 10), tra(2, 4), tra(3, 7)} << "Bot_da"
                                      << "+x4 > +x7 < vx2 > bkspx2 delx2 =23 enter"
                                      << " 47 -  24 =  23";
    QTest::newRow("Form99d 42 - 25") << 9 << Decine(42, 17) << "Bot_da"
                                     << "+x4 > +x2 tab enter -x2 > -x5 =17 enter"
                                     << " 42 -  25 =  17";
    QTest::newRow("Form999a 305") << 10 << QList<double>{tra(304, 999)} << "Bot_h"
                                  << "+x3 > > +x5 tab enter"
                                  << " 305";
    QTest::newRow("Form999b1 CENTOVENTITRE") << 11 << QList<double>{tra(123, 999)} << "TestoNumero"
                                             << "=centoventitre enter"
                                             << "CENTOVENTITRE";
    QTest::newRow("Form999b 640") << 12 << QList<double>{tra(640, 999)} << "TestoNumero"
                                  << "=640 enter"
                                  << " 640";
    // Both exchanges: the units, then the tens, which then shows the sum in digits.
    QTest::newRow("Form999c 358 + 267") << 13 << Centinaia(625, 358) << "Bot_h"
                                        << "+x5 > +x11 > +x15 tab enter tabx3 enter =625 enter"
                                        << " 358 +  267 =  625";
    // A hundred broken into tens, then a ten into units, then 1 hundred, 2 tens, 8 units off.
    QTest::newRow("Form999d 305 - 128") << 14 << Centinaia(305, 177) << "Bot_h"
                                        << "+x3 > > +x5 tabx2 enter tabx3 enter -x1 > -x2 > -x8 =177 enter"
                                        << " 305 -  128 =  177";
    QTest::newRow("F9999a 1005") << 15 << QList<double>{tra(1004, 9999)} << "Bot_k"
                                 << "+ > > > +x5 tab enter"
                                 << " 1005";
    QTest::newRow("F9999c DUEMILASETTANTATRE") << 16 << QList<double>{tra(2073, 9999)} << "Text1"
                                               << "=duemilasettantatre enter"
                                               << "DUEMILASETTANTATRE";
    QTest::newRow("F9999b 5730") << 17 << QList<double>{tra(5730, 9999)} << "TestoNumero"
                                 << "=5.730 enter"
                                 << " 5730";
}

void TestTastiera::diciottoDaiTasti() {
    // From the start screen to the logged answer and back to the menu, with keys alone.
    QFETCH(int, tab);
    QFETCH(QList<double>, estratti);
    QFETCH(QString, lavoro);
    QFETCH(QString, tasti);
    QFETCH(QString, voce);
    a = std::make_unique<Ambiente>();
    QApplication::setActiveWindow(&a->app.finestra);
    QVERIFY(QTest::qWaitForWindowActive(&a->app.finestra));
    QWindow* w = a->app.finestra.windowHandle();
    a->casuale.script({0.5, 0.5, 0.5});  // the start screen's, the menu's and the exercise's colour
    a->casuale.script(estratti);
    a->app.Main();
    Tasti(w, QStringLiteral("enter"));
    QCOMPARE(Attivo(*a)->objectName(), QStringLiteral("FormMenu"));
    Tasti(w, QStringLiteral("tabx%1 enter").arg(tab));
    auto* s = qobject_cast<SchermoEsercizio*>(Attivo(*a));
    QVERIFY(s);
    const QString nome = s->objectName();
    QCOMPARE(NomeFuoco(), lavoro);
    QCOMPARE(s->anello()->seguito(), Fuoco());

    Tasti(w, tasti);
    QCOMPARE(Testo(s, QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    QCOMPARE(a->sessione().NumeroEsercizi, 1);
    QCOMPARE(a->sessione().EserciziEseguiti[1], voce);
    QCOMPARE(NomeFuoco(), QStringLiteral("BottoneAvanti"));

    // "Esci" from the menu bar: back on the menu, on this exercise's button.
    a->dialoghi.rispostaPredefinita = true;
    Tasti(w, QStringLiteral("alt < enter"));
    QCOMPARE(Attivo(*a)->objectName(), QStringLiteral("FormMenu"));
    Tasti(w, QStringLiteral("enter"));
    QCOMPARE(Attivo(*a)->objectName(), nome);
}

void TestTastiera::nuovoComeAvanti_data() {
    QTest::addColumn<QString>("bottoneMenu");
    QTest::addColumn<QString>("risposta");  // the answer control
    QTest::addColumn<QString>("come");      // the menu item, or the maximum option chosen
    QTest::newRow("Form99a, a maximum") << "Command6"
                                        << "BottoneConferma"
                                        << "OpzioneNumeroMassimo(0)";
    QTest::newRow("Form99a, in cifre") << "Command6"
                                       << "BottoneConferma"
                                       << "MenuCifre";
    QTest::newRow("Form999a, in cifre") << "Command2"
                                        << "BottoneConferma"
                                        << "MenuCifre";
    QTest::newRow("F9999a, a maximum") << "Command13"
                                       << "BottoneConferma"
                                       << "OpzioneNumeroMassimo(8)";
    QTest::newRow("Form99b, a maximum") << "Command35"
                                        << "TestoNumero"
                                        << "OpzioneNumeroMassimo(3)";
    QTest::newRow("F9999c, a maximum") << "Command12"
                                       << "Text1"
                                       << "OpzioneNumeroMassimo(1)";
}

void TestTastiera::nuovoComeAvanti() {
    // While a right answer waits for "avanti", a new exercise from the maximum frame or from
    // "Numeri" starts as one from "avanti": answerable at once, "avanti" waiting for the next.
    QFETCH(QString, bottoneMenu);
    QFETCH(QString, risposta);
    QFETCH(QString, come);
    auto* s = ApriERispondi(*a, qPrintable(bottoneMenu),
                            risposta == QLatin1String("BottoneConferma") ? Tipo::Costruisci
                            : bottoneMenu == QLatin1String("Command12")  ? Tipo::Parole
                                                                         : Tipo::Cifre);
    QCOMPARE(s->esatti(), 1);
    auto* controllo = Trova(s, risposta);
    auto* avanti = Bottone(s, QStringLiteral("BottoneAvanti"));
    QVERIFY(!controllo->isEnabled());
    QVERIFY(avanti->isEnabled());
    const int prima = a->sessione().NumeroCorrente;
    a->casuale.script({0.5, 0.0});  // the colour, then the smallest number
    if (come.startsWith(QLatin1String("Opzione"))) {
        Voce(s, QStringLiteral("mnuMassimo"))->trigger();
        Bottone(s, come)->click();
    } else {
        Voce(s, come)->trigger();
    }
    QVERIFY(a->sessione().NumeroCorrente != prima);
    QVERIFY(controllo->isEnabled());
    QVERIFY(!avanti->isEnabled());
    // The focus where the child answers it: on the abacus, or in the answer box.
    QCOMPARE(Fuoco(), risposta == QLatin1String("BottoneConferma") ? s->abaco().primoBottone() : controllo);
    // And the new exercise takes its answer.
    if (risposta == QLatin1String("BottoneConferma")) {
        Forma(s, a->sessione().NumeroCorrente);
        QTest::mouseClick(Bottone(s, risposta), Qt::LeftButton);
    } else {
        const int n = a->sessione().NumeroCorrente;
        Digita(controllo,
               bottoneMenu == QLatin1String("Command12") ? NumeroInLettere(Intero(n)).toLower() : QString::number(n));
        Tasto(*a, Qt::Key_Return);
    }
    QCOMPARE(s->esatti(), 2);
    QCOMPARE(s->errati(), 0);
}

void TestTastiera::corniceTieneITasti() {
    a->casuale.script({0.5, Tra(48, 99)});
    auto* s = Apri(*a, QStringLiteral("Command35"));  // Form99b: judged on the press of Enter
    auto* box = Trova<QLineEdit>(s, QStringLiteral("TestoNumero"));
    QCOMPARE(NomeFuoco(), QStringLiteral("TestoNumero"));
    Voce(s, QStringLiteral("mnuMassimo"))->trigger();
    auto* cornice = Trova<QGroupBox>(s, QStringLiteral("CorniceNumeroMassimo"));
    QVERIFY(cornice->isVisible());
    // The first option takes the focus, unmarked.
    QCOMPARE(NomeFuoco(), QStringLiteral("OpzioneNumeroMassimo(0)"));
    QVERIFY(!Bottone(s, QStringLiteral("OpzioneNumeroMassimo(0)"))->isChecked());

    Scrivi(*a, QStringLiteral("77"));
    Tasto(*a, Qt::Key_Return);
    // Tab and Backtab go round the options, never out to the box under the frame.
    for (int i = 0; i < 10; ++i) {
        Tasto(*a, Qt::Key_Tab);
        QVERIFY2(cornice->isAncestorOf(Fuoco()), qPrintable(NomeFuoco()));
    }
    Tasto(*a, Qt::Key_Backtab);
    QVERIFY2(cornice->isAncestorOf(Fuoco()), qPrintable(NomeFuoco()));
    // Focus put under the frame from code comes back to it.
    box->setFocus();
    QVERIFY2(cornice->isAncestorOf(Fuoco()), qPrintable(NomeFuoco()));
    Scrivi(*a, QStringLiteral("48"));
    Tasto(*a, Qt::Key_Return);

    QCOMPARE(box->text(), QString());
    QCOMPARE(s->errati(), 0);
    QCOMPARE(s->esatti(), 0);
    QVERIFY(cornice->isVisible());
    QCOMPARE(a->sessione().NumeroMassimo, Intero(99));
}

void TestTastiera::escChiudeLaCornice() {
    // Esc closes the maximum frame and changes nothing: maximum, number, counts, log, focus.
    a->casuale.script({0.5, Tra(48, 99)});
    auto* s = Apri(*a, QStringLiteral("Command6"));  // Form99a, a number up to 99
    Tasti(a->app.finestra.windowHandle(), QStringLiteral("+x2"));
    const QString prima = Stato(*a);
    Voce(s, QStringLiteral("mnuMassimo"))->trigger();
    auto* cornice = Trova<QGroupBox>(s, QStringLiteral("CorniceNumeroMassimo"));
    QVERIFY(cornice->isVisible());
    Tasti(a->app.finestra.windowHandle(), QStringLiteral("tab esc"));
    QVERIFY(!cornice->isVisible());
    QCOMPARE(Stato(*a), prima);
    QCOMPARE(a->sessione().NumeroMassimo, Intero(99));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), NumeroInLettere(49));
    QCOMPARE(NomeFuoco(), QStringLiteral("Bot_da"));
    // Esc with the frame closed does nothing either.
    Tasti(a->app.finestra.windowHandle(), QStringLiteral("esc"));
    QCOMPARE(Stato(*a), prima);
}

void TestTastiera::alMenuSulloSchermoLasciato() {
    // The menu puts the focus on the button of the exercise just left, also when the way back
    // went through the sheet; the first time, on the first button.
    QCOMPARE(NomeFuoco(), QStringLiteral("Command14"));
    auto* s = Apri(*a, QStringLiteral("Command10"));  // Form999b
    Voce(s, QStringLiteral("mnuStampa"))->trigger();
    QCOMPARE(Attivo(*a)->objectName(), QStringLiteral("formStampa"));
    Bottone(Attivo(*a), QStringLiteral("BottoneEsci"))->click();
    QCOMPARE(Attivo(*a)->objectName(), QStringLiteral("FormMenu"));
    QCOMPARE(NomeFuoco(), QStringLiteral("Command10"));
    QCOMPARE(Attivo(*a)->anello()->seguito(), Fuoco());
    s = Apri(*a, QStringLiteral("Command25"));  // Form99d
    a->dialoghi.rispostaPredefinita = true;
    Voce(s, QStringLiteral("mnuEsci"))->trigger();
    QCOMPARE(NomeFuoco(), QStringLiteral("Command25"));
}

void TestTastiera::barraRidaIlFuoco_data() {
    QTest::addColumn<QString>("bottoneMenu");
    QTest::addColumn<QString>("tasti");  // from the screen's own focus, on the units rod
    QTest::addColumn<bool>("finestra");  // a window of its own opens over the screen meanwhile
    QTest::addColumn<QString>("fuoco");  // where the keys are after
    QTest::newRow("Alt, then Esc") << "Command20"
                                   << "alt esc" << false << "Bot_u";
    QTest::newRow("Alt twice") << "Command20"
                               << "alt alt" << false << "Bot_u";
    QTest::newRow("Alt, Enter on Azzera conteggio") << "Command20"
                                                    << "alt enter" << false << "Bot_u";
    QTest::newRow("Alt, Enter on Informazioni") << "Command20"
                                                << "alt > > enter" << true << "Bot_u";
    QTest::newRow("Alt, Enter on Esci, answered No") << "Command20"
                                                     << "alt < enter" << true << "Bot_u";
    // A new exercise from the menu starts where any new exercise does.
    QTest::newRow("Alt, Numeri, in cifre") << "Command6"
                                           << "alt > enter v enter" << false << "Bot_da";
}

void TestTastiera::barraRidaIlFuoco() {
    // Once the keys leave the menu bar, by itself or by a dialog opened from it, the focus and
    // its ring are back on the control that had them.
    QFETCH(QString, bottoneMenu);
    QFETCH(QString, tasti);
    QFETCH(bool, finestra);
    QFETCH(QString, fuoco);
    auto* s = Apri(*a, bottoneMenu);
    QWindow* w = a->app.finestra.windowHandle();
    Tasti(w, QStringLiteral("+x3 >"));
    QCOMPARE(NomeFuoco(), QStringLiteral("Bot_u"));
    // A message box is a window of its own: while it is open the screen's window is not active.
    a->dialoghi.durante = [&] {
        if (!finestra) return;
        QDialog d(&a->app.finestra);
        d.setModal(true);
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
    };
    Tasti(w, tasti);
    // The window system gives the window back its activation some time after the box has gone.
    QApplication::setActiveWindow(&a->app.finestra);
    QVERIFY(QTest::qWaitForWindowActive(&a->app.finestra));
    QCOMPARE(NomeFuoco(), fuoco);
    QCOMPARE(s->anello()->seguito(), Fuoco());
    QVERIFY(!s->findChild<QMenuBar*>()->activeAction());
    // And the keys work there again.
    const int perle = Perle(s);
    Tasti(w, QStringLiteral("+"));
    QCOMPARE(Perle(s), perle + 1);
}

void TestTastiera::sceltaDelMassimo_data() {
    QTest::addColumn<QString>("modo");
    QTest::addColumn<bool>("giaScelta");  // option 3 marked by an earlier choice
    QTest::addColumn<int>("massimo");     // the maximum applied
    QTest::newRow("Space on the first option") << "spazio" << false << 19;
    QTest::newRow("arrow down from the marked option") << "freccia" << true << 59;
    QTest::newRow("the marked option clicked again") << "clic" << true << 49;
    QTest::newRow("accessibility: toggle") << "alterna" << false << 59;
    QTest::newRow("accessibility: press") << "premi" << false << 59;
    QTest::newRow("from code") << "codice" << false << 59;
}

void TestTastiera::sceltaDelMassimo() {
    QFETCH(QString, modo);
    QFETCH(bool, giaScelta);
    QFETCH(int, massimo);
    auto* s = Apri(*a, QStringLiteral("Command35"));
    auto* cornice = Trova<QGroupBox>(s, QStringLiteral("CorniceNumeroMassimo"));
    const auto opzione = [s](int i) { return Bottone(s, QStringLiteral("OpzioneNumeroMassimo(%1)").arg(i)); };
    if (giaScelta) {
        Voce(s, QStringLiteral("mnuMassimo"))->trigger();
        opzione(3)->click();
        QVERIFY(!cornice->isVisible());
    }
    Voce(s, QStringLiteral("mnuMassimo"))->trigger();
    QVERIFY(cornice->isVisible());
    QCOMPARE(NomeFuoco(), QStringLiteral("OpzioneNumeroMassimo(%1)").arg(giaScelta ? 3 : 0));
    a->sessione().NumeroMassimo = 0;
    a->casuale.script({0.5, 0.999});  // the new exercise: colour, then the largest number allowed

    if (modo == QLatin1String("spazio")) {
        Tasto(*a, Qt::Key_Space);
    } else if (modo == QLatin1String("freccia")) {
        Tasto(*a, Qt::Key_Down);
    } else if (modo == QLatin1String("clic")) {
        QTest::mouseClick(opzione(3), Qt::LeftButton);
    } else if (modo == QLatin1String("codice")) {
        opzione(4)->setChecked(true);
    } else {
        QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(opzione(4));
        QVERIFY(acc && acc->actionInterface());
        QVERIFY(acc->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        acc->actionInterface()->doAction(modo == QLatin1String("alterna") ? QAccessibleActionInterface::toggleAction()
                                                                          : QAccessibleActionInterface::pressAction());
    }
    // The press of an accessibility tool comes after a short animation.
    QTRY_VERIFY(!cornice->isVisible());
    QCOMPARE(int(a->sessione().NumeroMassimo), massimo);
    QCOMPARE(int(a->sessione().NumeroCorrente), massimo - 1);  // the new exercise under the new bound
    QVERIFY(Fuoco() && !cornice->isAncestorOf(Fuoco()));
    QCOMPARE(NomeFuoco(), QStringLiteral("TestoNumero"));
}

void TestTastiera::contiDiUnoSchermoRipreso() {
    // Three right answers on Form99a; the sheet and the menu; two on Form6, which clears the
    // shared counts; then Form99a brought back shows them as they are.
    auto giusto = [this](SchermoEsercizio* s) {
        Forma(s, a->sessione().NumeroCorrente);
        Bottone(s, QStringLiteral("BottoneConferma"))->click();
        Bottone(s, QStringLiteral("BottoneAvanti"))->click();
    };
    auto* form99a = Apri(*a, QStringLiteral("Command6"));
    for (int i = 0; i < 3; ++i) giusto(form99a);
    QCOMPARE(Testo(form99a, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 3"));
    Voce(form99a, QStringLiteral("mnuStampa"))->trigger();
    Bottone(Attivo(*a), QStringLiteral("BottoneEsci"))->click();

    auto* form6 = Apri(*a, QStringLiteral("Command16"));
    for (int i = 0; i < 2; ++i) {
        auto* box = Trova<QLineEdit>(form6, QStringLiteral("Text1"));
        QTest::keyClicks(box, QString::number(a->sessione().NumeroCorrente));
        QTest::keyClick(box, Qt::Key_Return);
        Bottone(form6, QStringLiteral("BottoneAvanti"))->click();
    }
    QTest::keyClicks(Trova<QLineEdit>(form6, QStringLiteral("Text1")), QStringLiteral("x"));
    QTest::keyClick(Trova<QLineEdit>(form6, QStringLiteral("Text1")), Qt::Key_Return);
    QCOMPARE(a->sessione().ContaEsatti, Intero(2));
    QCOMPARE(a->sessione().ContaErrati, Intero(1));
    Voce(form6, QStringLiteral("mnuStampa"))->trigger();
    Bottone(Attivo(*a), QStringLiteral("BottoneEsci"))->click();

    QCOMPARE(Apri(*a, QStringLiteral("Command6")), form99a);
    QCOMPARE(Testo(form99a, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 2"));
    QCOMPARE(Testo(form99a, QStringLiteral("EtichettaErrati")), QStringLiteral(" 1"));
    giusto(form99a);
    QCOMPARE(Testo(form99a, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 3"));

    // Form999a keeps a pair of its own, which other screens leave alone.
    Voce(form99a, QStringLiteral("mnuStampa"))->trigger();
    Bottone(Attivo(*a), QStringLiteral("BottoneEsci"))->click();
    auto* form999a = Apri(*a, QStringLiteral("Command2"));
    giusto(form999a);
    Voce(form999a, QStringLiteral("mnuStampa"))->trigger();
    Bottone(Attivo(*a), QStringLiteral("BottoneEsci"))->click();
    a->sessione().ContaEsatti = 7;
    QCOMPARE(Apri(*a, QStringLiteral("Command2")), form999a);
    QCOMPARE(Testo(form999a, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    QCOMPARE(Testo(form999a, QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
}

QTEST_MAIN(TestTastiera)
#include "test_tastiera.moc"
