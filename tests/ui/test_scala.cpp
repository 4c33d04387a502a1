// SPDX-License-Identifier: GPL-3.0-or-later
// Twips to pixels, the uniform scale of a screen, fonts and the Italian dialogs.

#include "core/coloriesuoni.h"
#include "ui/scala.h"
#include "ui/schermo.h"
#include "ui/stile.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <map>

class TestScala : public QObject {
    Q_OBJECT
private slots:
    void scalaUniformeECentrata();
    void tuttoScalaInsieme();
    void fontSostituiti();
    void dialoghiInItaliano();
    void inchiostro_data();
    void inchiostro();
    void didascalieLeggibili_data();
    void didascalieLeggibili();
    void barraLeggibile_data() { didascalieLeggibili_data(); }
    void barraLeggibile();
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
    // Two labels far from the design area's corners: what is placed is scaled and centred, not
    // the design area, which only a screen with nothing on it keeps.
    QCOMPARE(Schermo(QStringLiteral("Vuoto"), QSize(9600, 7200)).contenutoTwips(), QRect(0, 0, 9600, 7200));
    Schermo s(QStringLiteral("Prova"), QSize(9600, 7200));
    const Carattere arial{QStringLiteral("Arial"), 12, true};
    auto* a = s.creaEtichetta(QStringLiteral("A"), QStringLiteral("Esatti"), QRect(1500, 1500, 1500, 300), arial);
    auto* b = s.creaEtichetta(QStringLiteral("B"), QStringLiteral("Errati"), QRect(4500, 3000, 1500, 300), arial);
    QCOMPARE(s.contenutoTwips(), QRect(1500, 1500, 4500, 1800));
    QCOMPARE(a->accessibleDescription(), QStringLiteral("A"));
    s.resize(1920, 1080);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    for (const QSize finestra : {QSize(1920, 1080), QSize(640, 480), QSize(800, 1200)}) {
        s.resize(finestra);
        const double k = s.scala();
        // Boxes, gaps and letters grow by the one factor: 12 pt is 16 px at 96 dpi.
        QCOMPARE(a->size(), QSize(TwipsInPixel(1500, k), TwipsInPixel(300, k)));
        QCOMPARE(b->geometry().topLeft() - a->geometry().topLeft(),
                 QPoint(TwipsInPixel(3000, k), TwipsInPixel(1500, k)));
        QCOMPARE(a->font().pixelSize(), int(std::lround(16 * k)));
        // As large as the window allows along one side, and centred on it.
        const QRect insieme = QRect(a->mapTo(&s, QPoint()), a->size()) | QRect(b->mapTo(&s, QPoint()), b->size());
        QVERIFY(insieme.width() > 0.9 * finestra.width() || insieme.height() > 0.9 * finestra.height());
        QVERIFY(s.rect().contains(insieme));
        QVERIFY(std::abs(insieme.center().x() - s.rect().center().x()) <= 1);
        QVERIFY(std::abs(insieme.center().y() - s.rect().center().y()) <= 1);
    }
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

void TestScala::inchiostro_data() {
    QTest::addColumn<uint>("bgr");
    QTest::addColumn<QColor>("atteso");
    QTest::addColumn<double>("contrasto");  // of the ink on the colour, to two decimals
    QTest::newRow("pure blue takes white") << 0xFF0000u << QColor(Qt::white) << 8.59;
    QTest::newRow("olive takes black") << 0x008080u << QColor(Qt::black) << 5.01;
    QTest::newRow("green of the tables takes black") << 0x00C000u << QColor(Qt::black) << 8.54;
    QTest::newRow("teal, the closest call") << 0x808000u << QColor(Qt::white) << 4.77;
    QTest::newRow("dark blue") << 0x800000u << QColor(Qt::white) << 16.01;
    QTest::newRow("white") << 0xFFFFFFu << QColor(Qt::black) << 21.0;
}

void TestScala::inchiostro() {
    QFETCH(uint, bgr);
    QFETCH(QColor, atteso);
    QFETCH(double, contrasto);
    const QColor sfondo = ColoreVB(bgr);
    QCOMPARE(InchiostroSu(sfondo), atteso);
    QCOMPARE(std::round(Contrasto(atteso, sfondo) * 100) / 100, contrasto);
}

void TestScala::didascalieLeggibili_data() {
    QTest::addColumn<uint>("bgr");
    QList<uint> visti;
    const auto aggiungi = [&visti](uint bgr, const char* da) {
        if (visti.contains(bgr)) return;
        visti << bgr;
        QTest::addRow("%s 0x%06X", da, bgr) << bgr;
    };
    for (int i = 0; i < 16; ++i) aggiungi(TavolozzaBase(i), "palette");
    for (TabellaColori t : {TabellaColori::Comuni, TabellaColori::Decine, TabellaColori::Unita})
        for (int i = 1; i <= 18; ++i) aggiungi(VoceTabella(t, i), "table");
}

void TestScala::didascalieLeggibili() {
    QFETCH(uint, bgr);
    Schermo s(QStringLiteral("Prova"), QSize(9600, 7200));
    auto* l = s.creaEtichetta(QStringLiteral("Etichetta"), QStringLiteral("Esatti"), QRect(1500, 1500, 1500, 300),
                              {QStringLiteral("Arial"), 12, true});
    s.impostaSfondo(ColoreVB(bgr));
    const QColor inchiostro = l->palette().color(QPalette::WindowText);
    QVERIFY2(Contrasto(inchiostro, ColoreVB(bgr)) >= 4.5, qPrintable(inchiostro.name()));
}

namespace {

// How an item of the menu bar is drawn: its fill (the colour most of its pixels have) and its
// caption (the pixel that stands out most from the fill).
struct Voce {
    QColor fondo;
    QColor testo;
};

Voce Disegnata(const QImage& barra, const QRect& r) {
    std::map<QRgb, int> quanti;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++quanti[barra.pixel(x, y)];
    const QColor fondo(std::max_element(quanti.begin(), quanti.end(), [](const auto& a, const auto& b) {
                           return a.second < b.second;
                       })->first);
    QColor testo = fondo;
    for (const auto& [rgb, n] : quanti)
        if (Contrasto(QColor(rgb), fondo) > Contrasto(testo, fondo)) testo = QColor(rgb);
    return {fondo, testo};
}

}  // namespace

void TestScala::barraLeggibile() {
    // On every colour a screen can take, the captions of the menu bar read at 4.5:1; the item the
    // keys are on (Alt) shows as a block at 3:1 or better against the bar, its caption legible on it.
    QFETCH(uint, bgr);
    InstallaStileScalato();
    Schermo s(QStringLiteral("Prova"), QSize(9600, 7200));
    QMenuBar* barra = s.barraMenu();
    QAction* prima = barra->addAction(QStringLiteral("Azzera conteggio        "));
    QAction* seconda = barra->addAction(QStringLiteral("Esci"));
    s.impostaSfondo(ColoreVB(bgr));
    s.resize(1024, 768);
    s.show();
    QApplication::setActiveWindow(&s);
    QVERIFY(QTest::qWaitForWindowActive(&s));

    const Voce quieta = Disegnata(barra->grab().toImage(), barra->actionGeometry(seconda));
    QCOMPARE(quieta.fondo, ColoreVB(bgr));
    QVERIFY2(Contrasto(quieta.testo, quieta.fondo) >= 4.5, qPrintable(quieta.testo.name()));

    QTest::keyClick(&s, Qt::Key_Alt);
    QCOMPARE(barra->activeAction(), prima);
    const Voce attiva = Disegnata(barra->grab().toImage(), barra->actionGeometry(prima));
    QVERIFY2(Contrasto(attiva.fondo, quieta.fondo) >= 3.0, qPrintable(attiva.fondo.name()));
    QVERIFY2(Contrasto(attiva.testo, attiva.fondo) >= 4.5, qPrintable(attiva.testo.name()));
    QTest::keyClick(&s, Qt::Key_Escape);
}

QTEST_MAIN(TestScala)
#include "test_scala.moc"
