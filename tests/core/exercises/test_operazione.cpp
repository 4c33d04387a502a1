// SPDX-License-Identifier: GPL-3.0-or-later
// The random draw and the rules that draw the operations of the addition and subtraction screens,
// with the random source scripted, and over many draws of a seeded generator.

#include "core/estrazione.h"
#include "core/exercises/operazione.h"
#include "scripted/scripted.h"

#include <QSet>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(Estrazione)

namespace {

// The largest value a generator of [0, 1) can return.
const double kQuasiUno = std::nextafter(1.0, 0.0);

// The draw r that makes Int(r × n) give k.
double Tra(int k, int n) { return (k + 0.5) / n; }

}  // namespace

class TestOperazione : public QObject {
    Q_OBJECT
private slots:
    void estrai_data();
    void estrai();
    void regole_data();
    void regole();
    void regolaCifre_data();
    void regolaCifre();
    void centomilaEstrazioni_data();
    void centomilaEstrazioni();
};

void TestOperazione::estrai_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("atteso");
    QTest::newRow("r 0") << 0.0 << 10 << 0;
    QTest::newRow("r just below 1: n - 1, never n") << kQuasiUno << 999 << 998;
    QTest::newRow("a generator returning 1 stays below n") << 1.0 << 18 << 17;
    QTest::newRow("the floor, not the nearest") << 0.79 << 10 << 7;
    QTest::newRow("one choice") << 0.9 << 1 << 0;
    QTest::newRow("no choice: 0") << 0.7 << 0 << 0;
    QTest::newRow("a negative bound: 0") << 0.7 << -3 << 0;
}

void TestOperazione::estrai() {
    QFETCH(double, r);
    QFETCH(int, n);
    QFETCH(int, atteso);
    CasualeScriptato casuale;
    casuale.script({r});
    QCOMPARE(Estrai(casuale, n), atteso);
    // One value taken whatever the bound, so the draws after it never shift.
    QCOMPARE(casuale.estratti(), 1);
}

void TestOperazione::regole_data() {
    QTest::addColumn<Estrazione>("estrazione");
    QTest::addColumn<QList<double>>("estratti");
    QTest::addColumn<int>("totale");
    QTest::addColumn<int>("primo");
    QTest::newRow("tens: the lowest total leaves the first number 5")
        << Estrazione::Decine << QList<double>{0.0, 0.7} << 10 << 5;
    QTest::newRow("tens: the highest of both") << Estrazione::Decine << QList<double>{kQuasiUno, kQuasiUno} << 98 << 92;
    QTest::newRow("tens: 42 from 17") << Estrazione::Decine << QList<double>{Tra(32, 89), Tra(12, 32)} << 42 << 17;
    QTest::newRow("hundreds: the lowest total, first number 0")
        << Estrazione::Centinaia << QList<double>{0.0, 0.9} << 1 << 0;
    QTest::newRow("hundreds: the highest of both")
        << Estrazione::Centinaia << QList<double>{kQuasiUno, kQuasiUno} << 999 << 998;
    QTest::newRow("hundreds: 625 from 358")
        << Estrazione::Centinaia << QList<double>{Tra(624, 999), Tra(358, 625)} << 625 << 358;
}

void TestOperazione::regole() {
    QFETCH(Estrazione, estrazione);
    QFETCH(QList<double>, estratti);
    QFETCH(int, totale);
    QFETCH(int, primo);
    CasualeScriptato casuale;
    casuale.script(estratti);
    const Operazione op = EstraiOperazione(estrazione, casuale);
    QCOMPARE(int(op.totale), totale);
    QCOMPARE(int(op.primo), primo);
    QCOMPARE(int(op.secondo), totale - primo);
    QCOMPARE(casuale.estratti(), 2);
}

void TestOperazione::regolaCifre_data() {
    QTest::addColumn<QList<double>>("estratti");
    QTest::addColumn<int>("totale");
    QTest::addColumn<int>("primo");
    const QList<double> quarantasette{Tra(4, 10), Tra(7, 10)};
    QTest::newRow("47 = 23 + 24") << quarantasette + QList<double>{Tra(2, 4), Tra(3, 7)} << 47 << 23;
    QTest::newRow("47 = 5 + 42") << quarantasette + QList<double>{Tra(0, 4), Tra(5, 7)} << 47 << 5;
    QTest::newRow("first addend 0 drawn again")
        << quarantasette + QList<double>{Tra(0, 4), Tra(0, 7), Tra(2, 4), Tra(3, 7)} << 47 << 23;
    QTest::newRow("a units digit 0") << QList<double>{Tra(4, 10), Tra(0, 10), Tra(1, 4), 0.99} << 40 << 10;
    QTest::newRow("a tens digit 0") << QList<double>{Tra(0, 10), Tra(8, 10), 0.99, Tra(3, 8)} << 8 << 3;
    // 0, 1, 10 and 11 have no first addend of at least 1: another total is drawn.
    QTest::newRow("0, 1, 10, 11 drawn again")
        << QList<double>{0.0, 0.0, Tra(0, 10), Tra(1, 10), Tra(1, 10), Tra(0, 10), Tra(1, 10), Tra(1, 10)} +
               quarantasette + QList<double>{Tra(2, 4), Tra(3, 7)}
        << 47 << 23;
    // A generator stuck on one value still ends, on 99 and on halves of the digits.
    QTest::newRow("stuck on 11") << QList<double>(400, 0.15) << 99 << 11;
    QTest::newRow("stuck on 0") << QList<double>(400, 0.0) << 99 << 44;
    QTest::newRow("first addend stuck on 0") << quarantasette + QList<double>(400, 0.0) << 47 << 23;
}

void TestOperazione::regolaCifre() {
    QFETCH(QList<double>, estratti);
    QFETCH(int, totale);
    QFETCH(int, primo);
    CasualeScriptato casuale;
    casuale.script(estratti);
    const Operazione op = EstraiOperazione(Estrazione::SenzaCambio, casuale);
    QCOMPARE(int(op.totale), totale);
    QCOMPARE(int(op.primo), primo);
    QCOMPARE(int(op.secondo), totale - primo);
}

void TestOperazione::centomilaEstrazioni_data() {
    QTest::addColumn<Estrazione>("estrazione");
    QTest::newRow("no exchange") << Estrazione::SenzaCambio;
    QTest::newRow("tens") << Estrazione::Decine;
    QTest::newRow("hundreds") << Estrazione::Centinaia;
}

// 100,000 operations of a seeded generator: each keeps its rule, and every total the rule allows
// comes up, none other.
void TestOperazione::centomilaEstrazioni() {
    QFETCH(Estrazione, estrazione);
    QSet<int> attesi;
    for (int t = 0; t <= 999; ++t) {
        const bool ammesso = estrazione == Estrazione::SenzaCambio ? t <= 99 && (t / 10 > 1 || t % 10 > 1)
                             : estrazione == Estrazione::Decine    ? t >= 10 && t <= 98
                                                                   : t >= 1;
        if (ammesso) attesi << t;
    }
    CasualeScriptato casuale;  // nothing scripted: its seeded generator draws
    QSet<int> totali;
    for (int i = 0; i < 100000; ++i) {
        const Operazione op = EstraiOperazione(estrazione, casuale);
        const int t = op.totale, p = op.primo, s = op.secondo;
        QCOMPARE(p + s, t);
        switch (estrazione) {
            case Estrazione::SenzaCambio:
                // Both numbers have a bead somewhere, and no place reaches ten.
                QVERIFY2(p >= 1 && s >= 1 && p % 10 + s % 10 == t % 10 && p / 10 + s / 10 == t / 10,
                         qPrintable(QStringLiteral("%1 + %2").arg(p).arg(s)));
                break;
            case Estrazione::Decine:
                QVERIFY2(p >= 5 && (t == 10 ? p == 5 : p <= t - 6),
                         qPrintable(QStringLiteral("%1 + %2").arg(p).arg(s)));
                break;
            case Estrazione::Centinaia:
                QVERIFY2(p >= 0 && p <= t - 1, qPrintable(QStringLiteral("%1 + %2").arg(p).arg(s)));
                break;
        }
        totali << t;
    }
    QCOMPARE(totali, attesi);
}

QTEST_GUILESS_MAIN(TestOperazione)
#include "test_operazione.moc"
