// SPDX-License-Identifier: GPL-3.0-or-later
// A child's whole run: start, menu, one exercise on each of the 18 screens (some answered wrong
// first), the sheet of the last one, back to the menu, and out. It guards the joins between screens.

#include "catalogo.h"
#include "guida.h"

#include "core/numbers/parole.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <random>

using namespace guida;

namespace {

enum class Tipo { Costruisci, Cifre, Parole, Addizione, Sottrazione };

struct Tappa {
    const char* bottone;
    const char* schermo;
    Tipo tipo;
};

Tipo TipoDi(const Schermata& s) {
    if (std::holds_alternative<RigaCostruisci>(s.esercizio)) return Tipo::Costruisci;
    if (const auto* scrivi = std::get_if<RigaScrivi>(&s.esercizio))
        return scrivi->scrittura == Scrittura::Cifre ? Tipo::Cifre : Tipo::Parole;
    return std::holds_alternative<RigaAddizione>(s.esercizio) ? Tipo::Addizione : Tipo::Sottrazione;
}

// Every screen of the catalogue, in the order a class might take them in: building, reading,
// then the worked operations; each kind from the lowest level up.
std::vector<Tappa> Tappe() {
    std::vector<Tappa> tappe;
    for (const Schermata& s : Catalogo()) tappe.push_back({s.menu.nome, s.nome, TipoDi(s)});
    std::stable_sort(tappe.begin(), tappe.end(), [](const Tappa& x, const Tappa& y) { return x.tipo < y.tipo; });
    return tappe;
}

bool Ha(QWidget* s, const char* nome) { return s->findChild<QWidget*>(QString::fromLatin1(nome)) != nullptr; }

void Clic(QWidget* s, const char* nome, int volte = 1) {
    for (int i = 0; i < volte; ++i) Bottone(s, QString::fromLatin1(nome))->click();
}

QLineEdit* Casella(QWidget* s) { return s->findChild<QLineEdit*>(); }

// Types an answer and gives it with Enter, after wiping what a wrong try left.
void Rispondi(QWidget* s, const QString& testo) {
    QLineEdit* box = Casella(s);
    QVERIFY(box->isVisible() && box->isEnabled());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    Digita(box, testo);
    QTest::keyClick(box, Qt::Key_Return);
}

// Puts the digits of n on the rod buttons of a build screen, one press per bead.
void Forma(QWidget* s, int n) {
    const char* bottoni[] = {"Bot_k", "Bot_h", "Bot_da", "Bot_u"};
    const int cifre[] = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
    for (int i = 0; i < 4; ++i)
        if (Ha(s, bottoni[i])) Premi(s, QString::fromLatin1(bottoni[i]), cifre[i]);
}

// Works the addition on the abacus as the instructions lead, exchanging where ten beads pile up.
void FaiAddizione(SchermoEsercizio* s, const Sessione& st) {
    const int p = st.PrimoNumero, q = st.SecondoNumero, t = st.NumeroTotale;
    if (!Ha(s, "Bot_h")) {
        Premi(s, QStringLiteral("Bot_da"), p / 10);
        Premi(s, QStringLiteral("Bot_u"), p % 10);
        Premi(s, QStringLiteral("Bot_da"), q / 10);
        Premi(s, QStringLiteral("Bot_u"), q % 10);
        if (p % 10 + q % 10 >= 10) Clic(s, "BottoneCambio");
    } else {
        Forma(s, t);  // the hundreds screen takes the sum however it is built
    }
}

// Puts the minuend on with "+", then takes the subtrahend off with "-", breaking a bead of the
// rod on the left where a rod has too few.
void FaiSottrazione(SchermoEsercizio* s, const Sessione& st) {
    const int t = st.NumeroTotale, q = st.SecondoNumero;
    const bool centinaia = Ha(s, "Bot_h");
    if (centinaia) Clic(s, "Bot_h", t / 100);
    Clic(s, "Bot_da", t / 10 % 10);
    Clic(s, "Bot_u", t % 10);
    int da = t / 10 % 10;
    if (t % 10 < q % 10) {
        if (da == 0) {
            Clic(s, "BottoneCambio2");
            da = 10;
        }
        Clic(s, "BottoneCambio");
        --da;
    }
    if (centinaia && da < q / 10 % 10) Clic(s, "BottoneCambio2");
    const char* togli[] = {centinaia ? "Command3" : "Command2", centinaia ? "Command2" : "Command1", "Command1"};
    Clic(s, togli[0], q % 10);
    Clic(s, togli[1], q / 10 % 10);
    if (centinaia) Clic(s, togli[2], q / 100);
}

QString Testo(int n) { return QLatin1Char(' ') + QString::number(n); }

}  // namespace

class TestPercorso : public QObject {
    Q_OBJECT
private slots:
    void unaSessioneIntera_data();
    void unaSessioneIntera();
};

void TestPercorso::unaSessioneIntera_data() {
    // Each seed is another class on another day: other numbers, other exchanges.
    QTest::addColumn<int>("seme");
    for (int seme : {1, 2, 3, 4, 5, 6, 7, 8}) QTest::addRow("seed %d", seme) << seme;
}

void TestPercorso::unaSessioneIntera() {
    QFETCH(int, seme);
    Ambiente a;
    std::mt19937 generatore(static_cast<unsigned>(seme));
    QList<double> estrazioni;
    for (int i = 0; i < 4000; ++i) estrazioni << std::uniform_real_distribution<double>(0.0, 1.0)(generatore);
    a.app.finestra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&a.app.finestra));
    a.casuale.script(estrazioni);
    a.app.Main();
    Bottone(Attivo(a), QStringLiteral("BottoneAvvio"))->click();
    int sbagliate = 0;

    const std::vector<Tappa> tappe = Tappe();
    for (const Tappa& tappa : tappe) {
        const QString nome = QString::fromLatin1(tappa.schermo);
        SchermoEsercizio* s = Apri(a, QString::fromLatin1(tappa.bottone));
        QVERIFY2(s && s->objectName() == nome, tappa.schermo);
        QCOMPARE(Testo(s, QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
        Sessione& st = a.sessione();
        QString voce;
        switch (tappa.tipo) {
            case Tipo::Costruisci: {
                const int n = st.NumeroCorrente;
                if (n != 0) {  // an empty abacus is a wrong answer first
                    Bottone(s, QStringLiteral("BottoneConferma"))->click();
                    ++sbagliate;
                }
                Forma(s, n);
                Bottone(s, QStringLiteral("BottoneConferma"))->click();
                voce = Testo(n);
                break;
            }
            case Tipo::Cifre:
            case Tipo::Parole: {
                const int n = st.NumeroCorrente;
                const bool parole = tappa.tipo == Tipo::Parole;
                Rispondi(s, parole ? QStringLiteral("sbagliato") : QString::number(n + 1));
                ++sbagliate;
                QCOMPARE(Casella(s)->hasFocus(), true);
                Rispondi(s, parole ? NumeroInLettere(Intero(n)).toLower() : QString::number(n));
                voce = parole ? NumeroInLettere(Intero(n)) : Testo(n);
                break;
            }
            case Tipo::Addizione:
            case Tipo::Sottrazione: {
                const bool piu = tappa.tipo == Tipo::Addizione;
                const Sessione prima = st;
                (piu ? FaiAddizione : FaiSottrazione)(s, prima);
                const int risultato = piu ? prima.NumeroTotale : prima.PrimoNumero;
                Rispondi(s, QString::number(risultato + 1));
                ++sbagliate;
                Rispondi(s, QString::number(risultato));
                voce = piu ? Testo(prima.PrimoNumero) + QStringLiteral(" + ") + Testo(prima.SecondoNumero) +
                                 QStringLiteral(" = ") + Testo(prima.NumeroTotale)
                           : Testo(prima.NumeroTotale) + QStringLiteral(" - ") + Testo(prima.SecondoNumero) +
                                 QStringLiteral(" = ") + Testo(prima.PrimoNumero);
                break;
            }
        }
        QVERIFY2(s->esatti() == 1, tappa.schermo);
        QCOMPARE(st.NumeroEsercizi, Intero(1));
        QCOMPARE(st.EserciziEseguiti[1], voce);
        QVERIFY(Bottone(s, QStringLiteral("BottoneAvanti"))->isEnabled());

        if (&tappa == &tappe.back()) break;
        a.dialoghi.risposte = {true};
        Voce(s, QStringLiteral("mnuEsci"))->trigger();
        QCOMPARE(Attivo(a)->objectName(), QStringLiteral("FormMenu"));
        QCOMPARE(st.NumeroEsercizi, Intero(0));
        QVERIFY(!a.schermi().aperto(nome));
    }
    QVERIFY(sbagliate >= 17);
    QCOMPARE(a.sessione().ContaErrati, Intero(1));  // the last screen's own count

    // The sheet of the last screen, then back to the menu with that screen left open behind it.
    SchermoEsercizio* ultimo = qobject_cast<SchermoEsercizio*>(Attivo(a));
    const QString voce = a.sessione().EserciziEseguiti[1];
    Voce(ultimo, QStringLiteral("mnuStampa"))->trigger();
    QCOMPARE(Attivo(a)->objectName(), QStringLiteral("formStampa"));
    const QString scheda = Trova<QPlainTextEdit>(Attivo(a), QStringLiteral("txtCD"))->toPlainText();
    QVERIFY(scheda.contains(QStringLiteral(" Esercizi eseguiti il 16/12/2026 22:10:38")));
    QVERIFY(scheda.contains(QStringLiteral("     Ho eseguito le sottrazioni")));
    QVERIFY(scheda.contains(QStringLiteral("        ") + voce));
    Bottone(Attivo(a), QStringLiteral("BottoneEsci"))->click();
    QCOMPARE(Attivo(a)->objectName(), QStringLiteral("FormMenu"));
    QCOMPARE(a.sessione().NumeroEsercizi, Intero(0));
    QCOMPARE(a.schermi().aperto(QStringLiteral("Form999d")), ultimo);

    a.dialoghi.risposte = {true};
    Bottone(Attivo(a), QStringLiteral("Command1"))->click();
    QVERIFY(a.terminato);
}

QTEST_MAIN(TestPercorso)
#include "test_percorso.moc"
