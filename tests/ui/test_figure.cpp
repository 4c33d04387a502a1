// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the screens ask for is in the resources and draws.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

class TestFigure : public QObject {
    Q_OBJECT
private slots:
    void figura_data();
    void figura();
};

void TestFigure::figura_data() {
    QTest::addColumn<QString>("nome");
    for (const char* nome : {"avvio", "faccia_si", "faccia_no", "avanti", "conferma", "cestino", "cambio_sinistra",
                             "cambio_destra", "cartella", "stampante", "stop", "icona", "messaggio_domanda",
                             "messaggio_informazione", "messaggio_avviso", "messaggio_stop", "computer", "abaco"})
        QTest::newRow(nome) << QString::fromLatin1(nome);
}

void TestFigure::figura() {
    QFETCH(QString, nome);
    QSvgRenderer svg(QStringLiteral(":/pictures/%1.svg").arg(nome));
    QVERIFY(svg.isValid());
    // Square, so a picture stretched to a square button keeps its shape.
    QCOMPARE(svg.viewBoxF().width(), svg.viewBoxF().height());

    // Drawn small, as on a button, it still covers a good part of its square: not an empty page.
    QImage immagine(40, 40, QImage::Format_ARGB32);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    svg.render(&p);
    p.end();
    int coperti = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) coperti += qAlpha(immagine.pixel(x, y)) > 128;
    QVERIFY2(coperti > 40 * 40 / 5, qPrintable(QString::number(coperti)));
}

QTEST_MAIN(TestFigure)
#include "test_figure.moc"
