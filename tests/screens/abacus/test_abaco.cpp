// SPDX-License-Identifier: GPL-3.0-or-later
// The abacus model: bead presses, numbers shown and read, exchanges on double rods.

#include "catalogo.h"

#include "core/abacus/abaco.h"
#include "screens/abacus/geometria.h"

#include <QTest>

#include <random>

namespace {

Abaco Migliaia() { return Abaco({Asta(Posto::K, 9), Asta(Posto::H, 9), Asta(Posto::Da, 9), Asta(Posto::U, 9)}); }
Abaco ConCambio() { return Abaco({Asta(Posto::H, 9), Asta(Posto::Da, 19), Asta(Posto::U, 19)}); }

QList<int> Visibili(const Asta& a) {
    QList<int> v;
    for (int i = 0; i < Asta::kMassimo; ++i)
        if (a.visibile(i)) v << i;
    return v;
}

}  // namespace

class TestAbaco : public QObject {
    Q_OBJECT
private slots:
    void presseAiLimiti();
    void mostraELeggi_data();
    void mostraELeggi();
    void cambioVersoSinistraLasciaLaSecondaLinea();
    void cambioVersoDestraMostraLeProssimeDieci();
    void cambiRifiutati();
    void conteggioUgualeAllePallineVisibili();
    void perleDellAstaDoppia();
};

void TestAbaco::presseAiLimiti() {
    Asta singola(Posto::U, 9);
    for (int i = 0; i < 10; ++i) singola.AggiungiPallina();
    QCOMPARE(singola.conteggio(), 9);
    QVERIFY(!singola.AggiungiPallina());
    QCOMPARE(Visibili(singola), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    Asta vuota(Posto::Da, 9);
    QVERIFY(!vuota.TogliPallina());
    QCOMPARE(vuota.conteggio(), 0);

    Asta doppia(Posto::U, 19);
    for (int i = 0; i < 25; ++i) doppia.AggiungiPallina();
    QCOMPARE(doppia.conteggio(), 19);

    // A left press then a right press leaves the rod as it was.
    Asta tre(Posto::H, 9);
    tre.imposta(3);
    tre.AggiungiPallina();
    tre.TogliPallina();
    QCOMPARE(Visibili(tre), (QList<int>{0, 1, 2}));
}

void TestAbaco::mostraELeggi_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<QList<int>>("cifre");  // k, h, da, u
    QTest::newRow("0 empty") << 0 << QList<int>{0, 0, 0, 0};
    QTest::newRow("9999 full") << 9999 << QList<int>{9, 9, 9, 9};
    QTest::newRow("1005") << 1005 << QList<int>{1, 0, 0, 5};
    QTest::newRow("2073") << 2073 << QList<int>{2, 0, 7, 3};
    QTest::newRow("305") << 305 << QList<int>{0, 3, 0, 5};
}

void TestAbaco::mostraELeggi() {
    QFETCH(int, numero);
    QFETCH(QList<int>, cifre);
    Abaco a = Migliaia();
    a.AggiungiPallina(Posto::U);  // whatever was there goes
    a.MostraNumeroSuAbaco(numero);
    const Posto posti[] = {Posto::K, Posto::H, Posto::Da, Posto::U};
    for (int i = 0; i < 4; ++i) QCOMPARE(int(a.conteggio(posti[i])), cifre[i]);
    QCOMPARE(int(a.ValoreAbaco()), numero);

    // Fewer rods: the tens screen splits 47 into 4 tens and 7 units.
    Abaco due({Asta(Posto::Da, 9), Asta(Posto::U, 9)});
    due.MostraNumeroSuAbaco(47);
    QCOMPARE(int(due.conteggio(Posto::Da)), 4);
    QCOMPARE(int(due.conteggio(Posto::U)), 7);
    QCOMPARE(int(due.conteggio(Posto::K)), 0);
}

void TestAbaco::cambioVersoSinistraLasciaLaSecondaLinea() {
    // 3 tens and 12 units: the exchange takes the ten beads of the main line.
    Abaco a({Asta(Posto::Da, 9), Asta(Posto::U, 19)});
    a.asta(Posto::Da)->imposta(3);
    a.asta(Posto::U)->imposta(12);
    QCOMPARE(a.cambioVersoSinistra(Posto::U), EsitoCambio::Fatto);
    QCOMPARE(int(a.conteggio(Posto::Da)), 4);
    QCOMPARE(int(a.conteggio(Posto::U)), 2);
    QCOMPARE(Visibili(*a.asta(Posto::U)), (QList<int>{10, 11}));
    QCOMPARE(int(a.ValoreAbaco()), 42);
    // A bead added afterwards fills the main line from the bottom; one taken goes from the top.
    a.AggiungiPallina(Posto::U);
    QCOMPARE(Visibili(*a.asta(Posto::U)), (QList<int>{0, 10, 11}));
    a.TogliPallina(Posto::U);
    a.TogliPallina(Posto::U);
    QCOMPARE(Visibili(*a.asta(Posto::U)), (QList<int>{0}));
    QCOMPARE(int(a.conteggio(Posto::U)), 1);
}

void TestAbaco::cambioVersoDestraMostraLeProssimeDieci() {
    // 42: one ten broken into ten units shows units beads 2 to 11.
    Abaco a({Asta(Posto::Da, 9), Asta(Posto::U, 19)});
    a.MostraNumeroSuAbaco(42);
    QCOMPARE(a.cambioVersoDestra(Posto::U), EsitoCambio::Fatto);
    QCOMPARE(int(a.conteggio(Posto::Da)), 3);
    QCOMPARE(int(a.conteggio(Posto::U)), 12);
    QCOMPARE(Visibili(*a.asta(Posto::U)), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    QCOMPARE(int(a.ValoreAbaco()), 42);

    Abaco h = ConCambio();
    h.MostraNumeroSuAbaco(100);
    QCOMPARE(h.cambioVersoDestra(Posto::Da), EsitoCambio::Fatto);
    QCOMPARE(int(h.conteggio(Posto::Da)), 10);
    QCOMPARE(int(h.conteggio(Posto::H)), 0);
}

void TestAbaco::cambiRifiutati() {
    Abaco a({Asta(Posto::Da, 9), Asta(Posto::U, 19)});
    a.asta(Posto::U)->imposta(9);
    QCOMPARE(a.cambioVersoSinistra(Posto::U), EsitoCambio::TroppoPoche);
    // The tens rod already full: nowhere to put the bead.
    a.asta(Posto::Da)->imposta(9);
    a.asta(Posto::U)->imposta(15);
    QCOMPARE(a.cambioVersoSinistra(Posto::U), EsitoCambio::TroppoPiene);
    QCOMPARE(int(a.ValoreAbaco()), 105);
    // Ten or more units already, or no ten to break.
    QCOMPARE(a.cambioVersoDestra(Posto::U), EsitoCambio::TroppoPiene);
    a.asta(Posto::Da)->imposta(0);
    a.asta(Posto::U)->imposta(2);
    QCOMPARE(a.cambioVersoDestra(Posto::U), EsitoCambio::TroppoPoche);
    // The highest rod has nothing on its left.
    QCOMPARE(a.cambioVersoDestra(Posto::Da), EsitoCambio::TroppoPoche);
    QCOMPARE(int(a.ValoreAbaco()), 2);
}

void TestAbaco::conteggioUgualeAllePallineVisibili() {
    // Any mix of presses and exchanges keeps the drawn beads equal to the count.
    std::mt19937 g(7);
    for (int giro = 0; giro < 2000; ++giro) {
        Abaco a = ConCambio();
        for (int passo = 0; passo < 60; ++passo) {
            const Posto posto = std::array{Posto::H, Posto::Da, Posto::U}[g() % 3];
            switch (g() % 4) {
                case 0: a.AggiungiPallina(posto); break;
                case 1: a.TogliPallina(posto); break;
                case 2: a.cambioVersoSinistra(posto); break;
                default: a.cambioVersoDestra(posto); break;
            }
            for (const Asta& asta : a.aste()) {
                QCOMPARE(Visibili(asta).size(), int(asta.conteggio()));
                QVERIFY(asta.conteggio() <= asta.capacita());
            }
        }
    }
}

void TestAbaco::perleDellAstaDoppia() {
    // Units rod of the tens addition screen: bead 9 above bead 8, bead 10 at the foot of the second line.
    const GeometriaAsta& u = Dichiarata("Form99c").abaco.aste.at(1);
    QCOMPARE(BoxPerla(u, 0), QRect(5250, 5310, 435, 435));
    QCOMPARE(BoxPerla(u, 8), QRect(5250, 5310 - 8 * 420, 435, 435));
    QCOMPARE(BoxPerla(u, 9), QRect(5250, 1470, 435, 435));
    QCOMPARE(BoxPerla(u, 10), QRect(4830, 5310, 435, 435));
    QCOMPARE(BoxPerla(u, 18), QRect(4830, 5310 - 8 * 420, 435, 435));
    // Tens beads are wider boxes, centred on their line.
    const GeometriaAsta& da = Dichiarata("Form99a").abaco.aste.at(0);
    QCOMPARE(BoxPerla(da, 0).center().x() + 1, 2565);
}

QTEST_GUILESS_MAIN(TestAbaco)
#include "test_abaco.moc"
