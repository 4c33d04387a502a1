// SPDX-License-Identifier: GPL-3.0-or-later
// Large text drawn from a kept picture gives the same pixels as Qt drawing it afresh.

#include "ui/disegno.h"
#include "ui/stile.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <memory>

class TestScritte : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void comeQt_data();
    void comeQt();
    void scrittaDiretta();

private:
    std::unique_ptr<QStyle> base_;
};

void TestScritte::initTestCase() {
    // Qt's style, as the program's is made over it.
    base_.reset(QStyleFactory::create(QApplication::style()->name()));
    QVERIFY(base_);
    InstallaStileScalato();
    QVERIFY(QApplication::style() != base_.get());
}

void TestScritte::comeQt_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<int>("allineamento");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("attivo");
    const int centro = Qt::AlignCenter;
    const int destra = Qt::AlignRight | Qt::AlignBottom;
    const int capo = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    // Below Qt's own limit, at it and above; centred on an odd width (a half pixel), wrapped,
    // cut by a box too small, greyed.
    QTest::newRow("small") << QStringLiteral("Esatti") << 40 << centro << QSize(301, 120) << true;
    QTest::newRow("at the limit") << QStringLiteral("Esatti") << 64 << centro << QSize(301, 120) << true;
    QTest::newRow("large, centred") << QStringLiteral("Uso dell'abaco") << 97 << centro << QSize(901, 181) << true;
    QTest::newRow("large, right") << QStringLiteral("È già più") << 130 << destra << QSize(777, 260) << true;
    QTest::newRow("wrapped") << QStringLiteral("scrivi il numero in lettere") << 70 << capo << QSize(600, 300) << true;
    QTest::newRow("cut") << QStringLiteral("9999") << 180 << centro << QSize(250, 120) << true;
    QTest::newRow("greyed") << QStringLiteral("avanti") << 88 << centro << QSize(400, 150) << false;
}

// A label and a button drawn by the program's style, twice (the second time from what it kept),
// against the same drawn by Qt's.
void TestScritte::comeQt() {
    QFETCH(QString, testo);
    QFETCH(int, pixel);
    QFETCH(int, allineamento);
    QFETCH(QSize, box);
    QFETCH(bool, attivo);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixel);
    font.setBold(true);
    QWidget finestra;
    finestra.resize(box + QSize(40, 40));
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    finestra.setPalette(palette);
    finestra.setAutoFillBackground(true);
    auto* etichetta = new QLabel(testo, &finestra);
    etichetta->setFont(font);
    etichetta->setAlignment(Qt::Alignment(allineamento & ~Qt::TextWordWrap));
    etichetta->setWordWrap(allineamento & Qt::TextWordWrap);
    etichetta->setGeometry(QRect(QPoint(17, 13), box));
    etichetta->setEnabled(attivo);
    auto* bottone = new QPushButton(testo);
    bottone->setFont(font);
    bottone->resize(box);
    bottone->setEnabled(attivo);
    for (QWidget* w : {static_cast<QWidget*>(&finestra), static_cast<QWidget*>(bottone)}) {
        const auto disegna = [&](QStyle* stile) {
            w->setStyle(stile);
            for (QWidget* figlio : w->findChildren<QWidget*>()) figlio->setStyle(stile);
            return w->grab().toImage();
        };
        const QImage qt = disegna(base_.get());
        const QImage nostro = disegna(QApplication::style());
        const QImage tenuto = disegna(QApplication::style());
        QCOMPARE(nostro, qt);
        QCOMPARE(tenuto, qt);
    }
    delete bottone;
}

// What an option's label draws with: on a painter moved by whole pixels, clipped, and on one
// that is scaled, where nothing is kept.
void TestScritte::scrittaDiretta() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(90);
    const QRect box(5, 3, 420, 110);
    const auto disegna = [&](bool nostro, const QTransform& t, const QRect& taglio) {
        QImage figura(500, 300, QImage::Format_RGB32);
        figura.fill(QColor(255, 255, 160));
        QPainter p(&figura);
        p.setTransform(t);
        if (!taglio.isNull()) p.setClipRect(taglio);
        p.setFont(font);
        p.setPen(QColor(20, 20, 20));
        const int allineamento = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap;
        if (nostro)
            DisegnaScritta(&p, box, allineamento, QStringLiteral("grande"));
        else
            p.drawText(box, allineamento, QStringLiteral("grande"));
        return figura;
    };
    for (const QTransform& t : {QTransform::fromTranslate(31, 57), QTransform::fromScale(1.3, 1.1)}) {
        for (const QRect& taglio : {QRect(), QRect(40, 30, 150, 60)}) {
            const QImage qt = disegna(false, t, taglio);
            QCOMPARE(disegna(true, t, taglio), qt);
            QCOMPARE(disegna(true, t, taglio), qt);
        }
    }
}

QTEST_MAIN(TestScritte)
#include "test_scritte.moc"
