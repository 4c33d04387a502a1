// SPDX-License-Identifier: GPL-3.0-or-later
// The abacus by touch, by the mouse on its beads and by accessibility tools: a tap on a rod
// button puts one bead on, a tap on any bead of a rod takes its top bead off through the rod's
// own way of taking one off, tools step a rod by one; a rod that only shows a number takes none
// of these. The bead screens are done by touch alone, from the start screen to the logged answer.

#include "exercises/guida_operazioni.h"
#include "prova.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QInputMethodEvent>
#include <QPointingDevice>

using namespace guida;

namespace {

QPointingDevice* Dito() {
    static QPointingDevice* dito = QTest::createTouchDevice();
    return dito;
}

// Fingers down at points of a widget, then up, as a touch screen or a whiteboard reports them:
// to the window, as the window system does.
void Tocca(QWidget* w, const QList<QPoint>& punti) {
    QWidget* finestra = w->window();
    {
        auto giu = QTest::touchEvent(finestra->windowHandle(), Dito());
        for (int i = 0; i < punti.size(); ++i) giu.press(i, w->mapTo(finestra, punti[i]), finestra->windowHandle());
    }
    auto su = QTest::touchEvent(finestra->windowHandle(), Dito());
    for (int i = 0; i < punti.size(); ++i) su.release(i, w->mapTo(finestra, punti[i]), finestra->windowHandle());
}
void Tocca(QWidget* w, QPoint punto) { Tocca(w, QList<QPoint>{punto}); }
void Tocca(QWidget* w) { Tocca(w, w->rect().center()); }

VistaAsta* VistaDi(QWidget* s, const QString& perle) { return Trova<VistaAsta>(s, perle); }

// The lowest bead showing on a rod (the beads above it stand on it).
QPoint PerlaInBasso(VistaAsta* v) {
    for (int i = 0; i < v->asta().capacita(); ++i)
        if (v->asta().visibile(i)) return v->boxPerla(i).center();
    return {};
}

// A count as the labels under the rods write it.
QString Scritto(int n) { return QLatin1Char(' ') + QString::number(n); }

// Each rod's beads, left to right.
QList<int> Conti(QWidget* s) {
    QList<int> c;
    for (const Asta& asta : qobject_cast<SchermoEsercizio*>(s)->abaco().modello().aste()) c << asta.conteggio();
    return c;
}

// What an on-screen keyboard hands over: the text committed, then its Enter key.
void TastieraSulloSchermo(Ambiente& a, const QString& testo) {
    QWidget* box = QApplication::focusWidget();
    QVERIFY2(box && box->isVisible(), "no answer box with the focus");
    QInputMethodEvent e;
    e.setCommitString(testo);
    QApplication::sendEvent(box, &e);
    QTest::keyClick(a.app.finestra.windowHandle(), Qt::Key_Return);
}

// A bead screen worked by touch: "Bot_u*3" three taps on a rod button, "pal_u*2" two taps on
// the lowest bead of a rod, a plain name one tap on that button, "=42" the answer typed.
void Lavora(Ambiente& a, QWidget* s, const QString& gesti) {
    for (const QString& gesto : gesti.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (gesto.startsWith(QLatin1Char('='))) {
            TastieraSulloSchermo(a, gesto.mid(1));
            continue;
        }
        const QStringList parti = gesto.split(QLatin1Char('*'));
        const int volte = parti.size() > 1 ? parti[1].toInt() : 1;
        for (int i = 0; i < volte; ++i) {
            if (parti[0].startsWith(QLatin1String("pal_"))) {
                VistaAsta* v = VistaDi(s, parti[0]);
                QVERIFY2(v->asta().conteggio() > 0, qPrintable(gesto));
                Tocca(v, PerlaInBasso(v));
            } else {
                Tocca(Trova(s, parti[0]));
            }
        }
    }
}

}  // namespace

class TestTocco : public ProvaSulProgramma {
    Q_OBJECT
public:
    TestTocco() : ProvaSulProgramma(Inizio::FinestraAttiva) {}

private slots:
    void dieciColTocco_data();
    void dieciColTocco();
    void toccoSulBottone_data();
    void toccoSulBottone();
    void toccoSullePerle_data();
    void toccoSullePerle();
    void passiAccessibili_data();
    void passiAccessibili();
    void lettureFerme_data();
    void lettureFerme();
};

void TestTocco::dieciColTocco_data() {
    QTest::addColumn<QString>("bottoneMenu");
    QTest::addColumn<QList<double>>("estratti");  // the exercise's draws, after its colour
    QTest::addColumn<QString>("gesti");
    QTest::addColumn<QString>("voce");  // the log entry of the right answer
    const auto tra = [](int k, int n) { return Tra(k, n); };
    // Every screen has one bead too many put on and taken back off by a tap on a bead.
    QTest::newRow("Form4 7") << "Command14" << QList<double>{tra(7, 10)} << "Bot_u*8 pal_u BottoneConferma"
                             << " 7";
    QTest::newRow("Form99a 47") << "Command6" << QList<double>{tra(46, 99)} << "Bot_da*4 Bot_u*8 pal_u BottoneConferma"
                                << " 47";
    QTest::newRow("Form999a 305") << "Command2" << QList<double>{tra(304, 999)}
                                  << "Bot_h*3 Bot_da pal_da Bot_u*5 BottoneConferma"
                                  << " 305";
    QTest::newRow("F9999a 1005") << "Command13" << QList<double>{tra(1004, 9999)}
                                 << "Bot_k*2 pal_k Bot_u*5 BottoneConferma"
                                 << " 1005";
    QTest::newRow("Form99c1 23 + 24") << "Command8" << QList<double>{tra(4, 10), tra(7, 10), tra(2, 4), tra(3, 7)}
                                      << "Bot_da*3 pal_da Bot_u*3 Bot_da*2 Bot_u*4 =47"
                                      << " 23 +  24 =  47";
    QTest::newRow("Form99c 17 + 25") << "Command20" << Decine(42, 17)
                                     << "Bot_da Bot_u*8 pal_u Bot_da*2 Bot_u*5 BottoneCambio =42"
                                     << " 17 +  25 =  42";
    // Subtractions: the subtrahend comes off by taps on the beads.
    QTest::newRow("Form99d1 47 - 24") << "Command9" << QList<double>{tra(4, 10), tra(7, 10), tra(2, 4), tra(3, 7)}
                                      << "Bot_da*5 pal_da Bot_u*7 pal_da*2 pal_u*4 =23"
                                      << " 47 -  24 =  23";
    QTest::newRow("Form99d 42 - 25") << "Command25" << Decine(42, 17)
                                     << "Bot_da*4 Bot_u*3 pal_u BottoneCambio pal_da*2 pal_u*5 =17"
                                     << " 42 -  25 =  17";
    QTest::newRow("Form999c 358 + 267") << "Command4" << Centinaia(625, 358)
                                        << "Bot_h*5 Bot_da*11 Bot_u*16 pal_u BottoneCambio BottoneCambio2 =625"
                                        << " 358 +  267 =  625";
    QTest::newRow("Form999d 305 - 128")
        << "Command7" << Centinaia(305, 177)
        << "Bot_h*3 Bot_u*6 pal_u BottoneCambio2 BottoneCambio pal_h pal_da*2 pal_u*8 =177"
        << " 305 -  128 =  177";
}

void TestTocco::dieciColTocco() {
    QFETCH(QString, bottoneMenu);
    QFETCH(QList<double>, estratti);
    QFETCH(QString, gesti);
    QFETCH(QString, voce);
    a->casuale.script({0.5, 0.5, 0.5});  // the start screen's, the menu's and the exercise's colour
    a->casuale.script(estratti);
    a->app.Main();
    Tocca(Trova(Attivo(*a), QStringLiteral("BottoneAvvio")));
    Tocca(Trova(Attivo(*a), bottoneMenu));
    auto* s = qobject_cast<SchermoEsercizio*>(Attivo(*a));
    QVERIFY(s);
    Lavora(*a, s, gesti);
    QCOMPARE(Testo(s, QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    QCOMPARE(a->sessione().NumeroEsercizi, 1);
    QCOMPARE(a->sessione().EserciziEseguiti[1], voce);
    // "avanti" by touch too: the next exercise, on an empty abacus.
    Tocca(Trova(s, QStringLiteral("BottoneAvanti")));
    QVERIFY(!Bottone(s, QStringLiteral("BottoneAvanti"))->isEnabled());
    QCOMPARE(Conti(s), QList<int>(Conti(s).size(), 0));
}

void TestTocco::toccoSulBottone_data() {
    QTest::addColumn<QString>("bottoneMenu");
    QTest::newRow("Form99a, on the press") << "Command6";
    QTest::newRow("Form99d, on the click") << "Command25";
}

void TestTocco::toccoSulBottone() {
    // A tap is one bead: the touch and the mouse press the toolkit makes of it count once.
    QFETCH(QString, bottoneMenu);
    AlMenu(*a);
    auto* s = Apri(*a, bottoneMenu);
    auto* u = Trova(s, QStringLiteral("Bot_u"));
    for (int i = 1; i <= 3; ++i) {
        Tocca(u);
        QCOMPARE(Conta(s, "pal_u"), i);
    }
    QCOMPARE(Conta(s, "pal_da"), 0);
    // A tap leaves the focus where it was, as the mouse does.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Bot_da"));
}

void TestTocco::toccoSullePerle_data() {
    QTest::addColumn<QString>("bottoneMenu");
    QTest::addColumn<QString>("gesto");
    QTest::addColumn<QList<int>>("perle");  // each rod's beads after, from 4 tens and 6 units
    QTest::newRow("a tap on the top bead") << "Command6"
                                           << "top" << QList<int>{4, 5};
    QTest::newRow("a tap on the lowest bead takes the top one") << "Command6"
                                                                << "bottom" << QList<int>{4, 5};
    QTest::newRow("a tap on the rod above the beads") << "Command6"
                                                      << "rod" << QList<int>{4, 6};
    QTest::newRow("two fingers at once") << "Command6"
                                         << "two" << QList<int>{4, 4};
    QTest::newRow("a left click on a bead") << "Command6"
                                            << "left" << QList<int>{4, 5};
    QTest::newRow("a double click on the pile takes two") << "Command6"
                                                          << "double" << QList<int>{4, 4};
    QTest::newRow("a right click on a bead is the screen's") << "Command6"
                                                             << "right" << QList<int>{4, 6};
    QTest::newRow("subtraction: a tap on a bead") << "Command25"
                                                  << "top" << QList<int>{4, 5};
}

void TestTocco::toccoSullePerle() {
    QFETCH(QString, bottoneMenu);
    QFETCH(QString, gesto);
    QFETCH(QList<int>, perle);
    AlMenu(*a);
    auto* s = Apri(*a, bottoneMenu);
    for (int i = 0; i < 4; ++i) Tocca(Trova(s, QStringLiteral("Bot_da")));
    for (int i = 0; i < 6; ++i) Tocca(Trova(s, QStringLiteral("Bot_u")));
    VistaAsta* u = VistaDi(s, QStringLiteral("pal_u"));
    const QPoint cima = u->boxPerla(5).center();
    const QPoint fondo = u->boxPerla(0).center();
    if (gesto == QLatin1String("top")) {
        Tocca(u, cima);
    } else if (gesto == QLatin1String("bottom")) {
        Tocca(u, fondo);
    } else if (gesto == QLatin1String("rod")) {
        Tocca(u, QPoint(cima.x(), u->boxPerla(8).top()));
    } else if (gesto == QLatin1String("two")) {
        Tocca(u, {fondo, cima});
    } else if (gesto == QLatin1String("double")) {
        // Two clicks within the double-click time, as the window system sends them.
        QWindow* w = u->window()->windowHandle();
        const QPoint p = u->mapTo(u->window(), fondo);
        for (const auto& [tipo, tasti, istante] :
             {std::tuple{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton), 100000},
              {QEvent::MouseButtonRelease, Qt::MouseButtons(), 100010},
              {QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton), 100020},
              {QEvent::MouseButtonRelease, Qt::MouseButtons(), 100030}})
            qt_handleMouseEvent(w, p, w->mapToGlobal(p), tasti, Qt::LeftButton, tipo, Qt::NoModifier, istante);
    } else {
        QTest::mouseClick(u, gesto == QLatin1String("left") ? Qt::LeftButton : Qt::RightButton, Qt::NoModifier, cima);
    }
    QCOMPARE(Conti(s), perle);
    // The count under the rod follows, as after the rod's own button.
    if (auto* conto = s->findChild<QLabel*>(QStringLiteral("Label3"))) QCOMPARE(conto->text(), Scritto(perle[1]));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
}

void TestTocco::passiAccessibili_data() {
    QTest::addColumn<QString>("bottoneMenu");
    QTest::addColumn<QString>("passo");  // what the tool does on the units rod, which holds 5
    QTest::addColumn<int>("perle");
    for (const auto& [schermo, bottone] : {std::pair{"Form99a", "Command6"}, {"Form99d", "Command25"}}) {
        QTest::addRow("%s: value one more", schermo) << bottone << "6" << 6;
        QTest::addRow("%s: value one less", schermo) << bottone << "4" << 4;
        QTest::addRow("%s: value two more is refused", schermo) << bottone << "7" << 5;
        QTest::addRow("%s: value zero is refused", schermo) << bottone << "0" << 5;
        QTest::addRow("%s: increase", schermo) << bottone << "increase" << 6;
        QTest::addRow("%s: decrease", schermo) << bottone << "decrease" << 4;
    }
}

void TestTocco::passiAccessibili() {
    QFETCH(QString, bottoneMenu);
    QFETCH(QString, passo);
    QFETCH(int, perle);
    AlMenu(*a);
    auto* s = Apri(*a, bottoneMenu);
    for (int i = 0; i < 5; ++i) s->abaco().muovi(Posto::U, Mossa::Aggiungi);
    QAccessibleInterface* asta = QAccessible::queryAccessibleInterface(VistaDi(s, QStringLiteral("pal_u")));
    QVERIFY(asta && asta->valueInterface() && asta->actionInterface());
    QVERIFY(!asta->state().readOnly);
    QVERIFY(asta->actionInterface()->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    QVERIFY(asta->actionInterface()->actionNames().contains(QAccessibleActionInterface::decreaseAction()));
    if (passo == QLatin1String("increase") || passo == QLatin1String("decrease"))
        asta->actionInterface()->doAction(passo == QLatin1String("increase")
                                              ? QAccessibleActionInterface::increaseAction()
                                              : QAccessibleActionInterface::decreaseAction());
    else
        asta->valueInterface()->setCurrentValue(passo.toInt());
    QCOMPARE(Conta(s, "pal_u"), perle);
    QCOMPARE(asta->valueInterface()->currentValue().toInt(), perle);
    if (auto* conto = s->findChild<QLabel*>(QStringLiteral("Label3"))) QCOMPARE(conto->text(), Scritto(perle));
}

void TestTocco::lettureFerme_data() {
    QTest::addColumn<QString>("bottoneMenu");
    QTest::addColumn<double>("estratto");  // the number shown, the same on every screen: 5
    QTest::newRow("Form5") << "Command15" << Tra(4, 9);
    QTest::newRow("Form6") << "Command16" << Tra(4, 9);
    QTest::newRow("Form99b1") << "Command5" << Tra(55, 99);
    QTest::newRow("Form99b") << "Command35" << Tra(55, 99);
    QTest::newRow("Form999b1") << "Command3" << Tra(555, 999);
    QTest::newRow("Form999b") << "Command10" << Tra(555, 999);
    QTest::newRow("F9999c") << "Command12" << Tra(5555, 9999);
    QTest::newRow("F9999b") << "Command11" << Tra(5555, 9999);
}

void TestTocco::lettureFerme() {
    // The rods of a number to read take no key, no tap, no click and no tool's step.
    QFETCH(QString, bottoneMenu);
    QFETCH(double, estratto);
    AlMenu(*a);
    a->casuale.script({0.5, estratto});
    auto* s = Apri(*a, bottoneMenu);
    const QList<int> mostrati = Conti(s);
    QVERIFY(!mostrati.contains(0));
    QVERIFY(std::all_of(mostrati.begin(), mostrati.end(), [](int c) { return c == 5; }));
    QCOMPARE(s->abaco().primoBottone(), nullptr);

    // Keys: Tab never reaches a rod or its name plate, and their keys are the box's.
    QWindow* w = a->app.finestra.windowHandle();
    for (int i = 0; i < 12; ++i) {
        Tasti(w, QStringLiteral("tab"));
        QWidget* f = QApplication::focusWidget();
        QVERIFY(!qobject_cast<VistaAsta*>(f));
        QVERIFY(f->objectName() != QLatin1String("Bot_u"));
    }
    Tasti(w, QStringLiteral("+ ^ - v space"));
    for (auto* v : s->findChildren<VistaAsta*>()) {
        QVERIFY(!v->mobile());
        // Taps and clicks on every bead, and a tap on the name plate where there is one.
        for (int i = 0; i < 5; ++i) {
            Tocca(v, v->boxPerla(i).center());
            QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, v->boxPerla(i).center());
        }
        QAccessibleInterface* asta = QAccessible::queryAccessibleInterface(v);
        QVERIFY(asta->state().readOnly);
        QVERIFY(!asta->actionInterface()->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        asta->valueInterface()->setCurrentValue(6);
        asta->valueInterface()->setCurrentValue(4);
        asta->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        asta->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        QVERIFY(!s->abaco().muovi(v->asta().posto(), Mossa::Togli));
    }
    if (auto* targa = s->findChild<QWidget*>(QStringLiteral("Bot_u"))) Tocca(targa);
    QCOMPARE(Conti(s), mostrati);
    QCOMPARE(Testo(s, QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
}

QTEST_MAIN(TestTocco)
#include "test_tocco.moc"
