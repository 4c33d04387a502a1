// SPDX-License-Identifier: GPL-3.0-or-later
// Twips to pixels, the uniform scale of a screen, fonts and the Italian dialogs.

#include "ui/scala.h"
#include "ui/schermo.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTranslator>

class TestScala : public QObject {
    Q_OBJECT
private slots:
    void scalaUniformeECentrata();
    void tuttoScalaInsieme();
    void fontSostituiti();
    void dialoghiInItaliano();
};

void TestScala::scalaUniformeECentrata() {
    // 9600 x 7200 twips is 640 x 480 pixels: on 1280 x 1080 the height limits the scale to 2.25.
    QCOMPARE(ScalaPerArea(QSize(9600, 7200), QSize(1280, 1080)), 2.0);
    QCOMPARE(ScalaPerArea(QSize(9600, 7200), QSize(1920, 1080)), 2.25);
    QCOMPARE(TwipsInPixel(QRect(1500, 150, 3000, 15), 1.0), QRect(100, 10, 200, 1));
    // Neighbours that touch in twips still touch in pixels.
    const QRect a = TwipsInPixel(QRect(0, 0, 1007, 10), 1.3);
    const QRect b = TwipsInPixel(QRect(1007, 0, 1000, 10), 1.3);
    QCOMPARE(a.right() + 1, b.left());
}

void TestScala::tuttoScalaInsieme() {
    Schermo s(QStringLiteral("Prova"), QSize(9600, 7200));
    auto* l = s.creaEtichetta(QStringLiteral("Etichetta"), QStringLiteral("Esatti"), QRect(1500, 1500, 1500, 300),
                              {QStringLiteral("Arial"), 12, true});
    s.resize(1920, 1080);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    // The canvas is 1440 x 1080, centred; the label and its font grow by the same 2.25.
    QCOMPARE(s.tela()->geometry(), QRect(240, 0, 1440, 1080));
    QCOMPARE(l->geometry(), QRect(225, 225, 225, 45));
    QCOMPARE(l->font().pixelSize(), 36);  // 12 pt = 16 px at 96 dpi
    QCOMPARE(l->accessibleDescription(), QStringLiteral("Etichetta"));
    s.resize(640, 480);
    QCOMPARE(l->geometry(), QRect(100, 100, 100, 20));
    QCOMPARE(l->font().pixelSize(), 16);
}

void TestScala::fontSostituiti() {
    InstallaSostituzioniFont();
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Comic Sans MS"))).family(), QStringLiteral("Comic Neue"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

void TestScala::dialoghiInItaliano() {
    QTranslator t;
    QVERIFY(InstallaTraduzioniItaliane(t));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sì"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&No"));
    QCoreApplication::removeTranslator(&t);
}

QTEST_MAIN(TestScala)
#include "test_scala.moc"
