// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on the screens, through the real widgets and the window's own key path: where the
// focus goes after a right answer, Enter on command buttons, the maximum frame, and the counts
// of a screen brought back from behind the menu.

#include "exercises/guida_operazioni.h"

#include "core/numbers/parole.h"
#include "ui/fuoco.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>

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
        if (s->findChild<QWidget*>(QString::fromLatin1(bottoni[i]))) Premi(s, QString::fromLatin1(bottoni[i]), cifre[i]);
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
            for (const auto& [nome, volte] : {std::pair{"Bot_h", 3}, {"Bot_da", 8}, {"Bot_u", 5}, {"Command3", 2},
                                              {"Command2", 6}, {"Command1", 2}})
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
    Schermo* s = a.registro().attivo();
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

class TestTastiera : public QObject {
    Q_OBJECT
private slots:
    void init() {
        a = std::make_unique<Ambiente>();
        QApplication::setActiveWindow(&a->app.finestra);
        QVERIFY(QTest::qWaitForWindowActive(&a->app.finestra));
        AlMenu(*a);
    }
    void cleanup() { a.reset(); }

    void fuocoDopoGiusto_data();
    void fuocoDopoGiusto();
    void invioComeClic_data();
    void invioComeClic();
    void asteIgnoranoITasti();
    void corniceTieneITasti();
    void sceltaDelMassimo_data();
    void sceltaDelMassimo();
    void contiDiUnoSchermoRipreso();

private:
    std::unique_ptr<Ambiente> a;
};

void TestTastiera::fuocoDopoGiusto_data() {
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("automatico");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("fuoco");   // after the right answer
    QTest::addColumn<QString>("poi");     // after the key on it
    struct Riga {
        const char* nome;
        const char* bottone;
        Tipo tipo;
        const char* risposta;  // the answer control
    };
    const Riga righe[] = {
        {"Form4 build", "Command14", Tipo::Costruisci, "BottoneConferma"},
        {"F9999a build", "Command13", Tipo::Costruisci, "BottoneConferma"},
        {"Form99b digits on the press", "Command35", Tipo::Cifre, "TestoNumero"},
        {"Form6 digits on the release", "Command16", Tipo::Cifre, "Text1"},
        {"F9999c words", "Command12", Tipo::Parole, "Text1"},
        {"Form999c addition", "Command4", Tipo::Addizione, "tela"},
        {"Form999d subtraction", "Command7", Tipo::Sottrazione, "tela"},
    };
    for (const Riga& r : righe) {
        for (const auto& [nomeTasto, tasto] : {std::pair{"Space", Qt::Key_Space}, {"Enter", Qt::Key_Return}}) {
            // Step by step: "avanti" waits with the focus; its key goes on, and the focus to the
            // answer control (the canvas on the worked operations, whose box is hidden again).
            QTest::addRow("%s, step by step, %s", r.nome, nomeTasto)
                << r.bottone << int(r.tipo) << false << int(tasto) << "BottoneAvanti" << r.risposta;
            // Auto-advance: the answer control, or the canvas, never "Ricomincia" or "Cambio".
            QTest::addRow("%s, auto-advance, %s", r.nome, nomeTasto)
                << r.bottone << int(r.tipo) << true << int(tasto) << r.risposta << r.risposta;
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

    // "Conferma" with the focus answers the new exercise: that is the child's answer, not an undo.
    if (fuoco == QLatin1String("BottoneConferma")) return;
    const int perle = Perle(s);
    Tasto(*a, Qt::Key(tasto));
    QCOMPARE(s->esatti(), 1);
    QCOMPARE(s->errati(), 0);
    QCOMPARE(avanti->isEnabled(), false);
    QCOMPARE(NomeFuoco(), poi);
    if (automatico) QCOMPARE(Perle(s), perle);  // nothing emptied the abacus
}

void TestTastiera::invioComeClic_data() {
    QTest::addColumn<QString>("bottoneMenu");  // the exercise to open first (empty: none)
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<bool>("giusto");          // answer the exercise right first
    QTest::newRow("start button") << "" << "BottoneAvvio" << false;
    QTest::newRow("menu entry") << "-" << "Command16" << false;
    QTest::newRow("menu Esci") << "-" << "Command1" << false;
    QTest::newRow("Conferma") << "Command6" << "BottoneConferma" << false;
    QTest::newRow("Ricomincia") << "Command6" << "Bot_ricomincia" << false;
    QTest::newRow("avanti") << "Command6" << "BottoneAvanti" << true;
    QTest::newRow("Cambio") << "Command20" << "BottoneCambio" << false;
    QTest::newRow("- u") << "Command25" << "Command2" << false;
    QTest::newRow("+ u, a rod button that acts on a click") << "Command25" << "Bot_u" << false;
    QTest::newRow("sheet: print") << "Command6" << "btnCD" << false;
    QTest::newRow("sheet: save") << "Command6" << "Command1" << false;
    QTest::newRow("sheet: Esci") << "Command6" << "BottoneEsci" << false;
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
            if (scheda) a->registro().Mostra(QStringLiteral("formStampa"));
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

void TestTastiera::asteIgnoranoITasti() {
    // The rod buttons that act on a mouse press take no focus and no key.
    auto* s = Apri(*a, QStringLiteral("Command6"));
    auto* u = Bottone(s, QStringLiteral("Bot_u"));
    QCOMPARE(u->focusPolicy(), Qt::NoFocus);
    u->setFocus();
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(u, k);
    QCOMPARE(Perle(s), 0);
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
