// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide state: the exercise log and its counters.

#include "core/sessione.h"

#include <QTest>

class TestSessione : public QObject {
    Q_OBJECT
private slots:
    void registroPienoNonSovrascrive();
    void azzeraTieneTestiETitolo();
    void contatoriSaturano_data();
    void contatoriSaturano();
};

// The log fills slots 1 to 500. Slot 0 stays empty. The 501st entry is refused with false and
// overwrites nothing.
void TestSessione::registroPienoNonSovrascrive() {
    Sessione s;
    for (int k = 1; k <= 500; ++k) QVERIFY(s.AggiungiEsercizio(QStringLiteral(" %1").arg(k)));
    QCOMPARE(s.NumeroEsercizi, Intero(500));

    QVERIFY(!s.AggiungiEsercizio(QStringLiteral(" 501")));
    QCOMPARE(s.NumeroEsercizi, Intero(500));
    QCOMPARE(s.EserciziEseguiti[1], QStringLiteral(" 1"));
    QCOMPARE(s.EserciziEseguiti[500], QStringLiteral(" 500"));
    QVERIFY(s.EserciziEseguiti[0].isEmpty());
}

// AzzeraEsercizi resets only the count. New entries then overwrite from slot 1, while the title is
// kept.
void TestSessione::azzeraTieneTestiETitolo() {
    // Ten answers on one screen, back to the menu, three on another.
    Sessione s;
    s.TitoloEsercizi = QStringLiteral("     Ho scritto i numeri in cifre");
    for (int k = 1; k <= 10; ++k) s.AggiungiEsercizio(QStringLiteral(" %1").arg(k));
    s.AzzeraEsercizi();
    QCOMPARE(s.NumeroEsercizi, Intero(0));
    QCOMPARE(s.TitoloEsercizi, QStringLiteral("     Ho scritto i numeri in cifre"));

    for (const char* voce : {" 70", " 80", " 90"}) s.AggiungiEsercizio(QString::fromLatin1(voce));
    QCOMPARE(s.NumeroEsercizi, Intero(3));
    QCOMPARE(s.EserciziEseguiti[1], QStringLiteral(" 70"));
    QCOMPARE(s.EserciziEseguiti[3], QStringLiteral(" 90"));
    // The old texts stay in their slots, outside the log.
    QCOMPARE(s.EserciziEseguiti[4], QStringLiteral(" 4"));
    QCOMPARE(s.EserciziEseguiti[10], QStringLiteral(" 10"));
}

// The counter stops at 32767 rather than going past it. For example, 32766 becomes 32767, and
// 32767 stays 32767.
void TestSessione::contatoriSaturano_data() {
    QTest::addColumn<int>("prima");
    QTest::addColumn<int>("dopo");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("32766") << 32766 << 32767;
    QTest::newRow("32767 stays") << 32767 << 32767;
}

void TestSessione::contatoriSaturano() {
    QFETCH(int, prima);
    QFETCH(int, dopo);
    Intero contatore = static_cast<Intero>(prima);
    Incrementa(contatore);
    QCOMPARE(int(contatore), dopo);
}

QTEST_GUILESS_MAIN(TestSessione)
#include "test_sessione.moc"
