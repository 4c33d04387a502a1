// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen fits the window whole and centred, at every shape of screen: each control it can
// show (the hidden ones too), the drawn rods, the focus ring round each control, the options of
// the maximum frame; and nothing moves when a hidden control appears.

#include "catalogo.h"
#include "guida.h"

#include "ui/fuoco.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QToolButton>

using namespace guida;

namespace {

struct Via {
    const char* schermo;
    const char* bottone;  // on the menu; nullptr for the screens reached otherwise
};

// Every screen: the three reached otherwise, then the exercises of the catalogue.
std::vector<Via> TuttiGliSchermi() {
    std::vector<Via> vie = {{"FormAvvio", nullptr}, {"FormMenu", nullptr}, {"formStampa", nullptr}};
    for (const Schermata& s : Catalogo()) vie.push_back({s.nome, s.menu.nome});
    return vie;
}

// A small laptop, 5:4, the common wide laptops, 16:10, full HD, 21:9 and 4K.
const QSize kDimensioni[] = {{1024, 768},  {1280, 1024}, {1366, 768}, {1280, 800},
                             {1920, 1080}, {2560, 1080}, {3840, 2160}};

QRect NellaFinestra(Ambiente& a, const QWidget* w) { return QRect(w->mapTo(&a.app.finestra, QPoint(0, 0)), w->size()); }

QString Descrivi(const QWidget* w, const QRect& r) {
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(w->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

bool Copre(const Schermo* s, const QWidget* w) { return w->geometry() == s->tela()->rect(); }

}  // namespace

class TestAdatta : public QObject {
    Q_OBJECT
private slots:
    void tuttoCentratoNellaFinestra_data();
    void tuttoCentratoNellaFinestra();
    void prepararliNonCambiaNulla();
};

void TestAdatta::tuttoCentratoNellaFinestra_data() {
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QSize>("dimensione");
    for (const Via& v : TuttiGliSchermi())
        for (const QSize d : kDimensioni)
            QTest::addRow("%s %dx%d", v.schermo, d.width(), d.height())
                << QString::fromLatin1(v.schermo) << QString::fromLatin1(v.bottone) << d;
}

void TestAdatta::tuttoCentratoNellaFinestra() {
    QFETCH(QString, schermo);
    QFETCH(QString, bottone);
    QFETCH(QSize, dimensione);
    // A window opened at the small size, then resized as a user would stretch it or as a full
    // screen gives it.
    Ambiente a;
    a.casuale.script({0.5, 0.5});
    a.app.Main();
    if (schermo != QLatin1String("FormAvvio")) Bottone(Attivo(a), QStringLiteral("BottoneAvvio"))->click();
    if (!bottone.isEmpty()) Apri(a, bottone);
    if (schermo == QLatin1String("formStampa"))
        Voce(Apri(a, QStringLiteral("Command6")), QStringLiteral("mnuStampa"))->trigger();
    a.app.finestra.resize(dimensione);
    QCoreApplication::processEvents();
    Schermo* s = Attivo(a);
    QCOMPARE(s->objectName(), schermo);
    QCOMPARE(a.app.finestra.size(), dimensione);
    const QRect finestra = a.app.finestra.rect();
    // The menu bar across the top, every item on it in one row.
    int sottoBarra = 0;
    if (auto* barra = s->findChild<QMenuBar*>()) {
        QVERIFY(finestra.contains(NellaFinestra(a, barra)));
        sottoBarra = NellaFinestra(a, barra).bottom() + 1;
        for (QAction* voce : barra->actions()) {
            const QRect r = barra->actionGeometry(voce);
            QVERIFY2(!r.isEmpty() && barra->rect().contains(r) &&
                         r.top() == barra->actionGeometry(barra->actions().first()).top(),
                     qPrintable(voce->text()));
        }
    }

    // Every control on the canvas, shown or not: its box in the window, and the box of them all
    // centred on it.
    const QList<QWidget*> controlli = s->tela()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QVERIFY(controlli.size() >= 4);
    QRect contenuto;
    QHash<QWidget*, QRect> posti;
    for (QWidget* w : controlli) {
        const QRect r = NellaFinestra(a, w);
        posti.insert(w, r);
        QVERIFY2(finestra.contains(r), qPrintable(Descrivi(w, r)));
        if (!Copre(s, w)) contenuto |= r;
        QVERIFY2(r.top() >= sottoBarra, qPrintable(Descrivi(w, r)));
    }
    const QPointF scarto = QRectF(contenuto).center() - QRectF(finestra).center();
    QVERIFY2(std::abs(scarto.x()) <= 0.01 * finestra.width() && std::abs(scarto.y()) <= 0.01 * finestra.height(),
             qPrintable(QStringLiteral("content %1,%2 %3x%4 off centre by %5, %6")
                            .arg(contenuto.x())
                            .arg(contenuto.y())
                            .arg(contenuto.width())
                            .arg(contenuto.height())
                            .arg(scarto.x())
                            .arg(scarto.y())));
    // Not a postage stamp in the middle: the content fills the window along one side or the other.
    QVERIFY2(contenuto.width() >= 0.9 * finestra.width() || contenuto.height() >= 0.8 * finestra.height(),
             qPrintable(QStringLiteral("content %1x%2").arg(contenuto.width()).arg(contenuto.height())));

    // The ring round each control that takes the focus stays in the window too.
    for (QWidget* w : s->tela()->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        w->setFocus(Qt::TabFocusReason);
        const AnelloFuoco* anello = s->anello();
        QCOMPARE(anello->seguito(), w);
        QVERIFY2(finestra.contains(NellaFinestra(a, anello)), qPrintable(Descrivi(w, NellaFinestra(a, anello))));
    }

    // The maximum frame: open, its options inside it and inside the window.
    if (auto* massimo = s->findChild<QAction*>(QStringLiteral("mnuMassimo"))) {
        massimo->trigger();
        auto* cornice = Trova(s, QStringLiteral("CorniceNumeroMassimo"));
        QVERIFY(cornice->isVisible());
        for (int i = 0; i < 9; ++i) {
            auto* o = Trova(cornice, QStringLiteral("OpzioneNumeroMassimo(%1)").arg(i));
            QVERIFY2(cornice->rect().contains(o->geometry()), qPrintable(Descrivi(o, o->geometry())));
            QVERIFY2(finestra.contains(NellaFinestra(a, o)), qPrintable(Descrivi(o, NellaFinestra(a, o))));
        }
        // Its title in one line across it.
        QVERIFY(cornice->fontMetrics().horizontalAdvance(cornice->property("title").toString()) < cornice->width());
    }

    // Whatever appears later (an answer box, "avanti", a face) has its place already: nothing moves.
    for (QWidget* w : controlli) w->show();
    QCoreApplication::processEvents();
    for (QWidget* w : controlli) QCOMPARE(NellaFinestra(a, w), posti.value(w));
}

// Preparing the screens ahead, while the menu is on view, touches nothing a child could see or
// that the program's rules rely on: no screen opens, no number is drawn, the state stays, and a
// screen opened afterwards is laid out exactly as one opened without it.
void TestAdatta::prepararliNonCambiaNulla() {
    const auto posti = [](Ambiente& a) {
        QStringList elenco;
        // The focus ring aside: it follows the focus, which goes with the window's activation.
        for (QWidget* w : Attivo(a)->findChildren<QWidget*>())
            if (!qobject_cast<AnelloFuoco*>(w))
                elenco << Descrivi(w, NellaFinestra(a, w)) + QStringLiteral(" %1").arg(w->font().pixelSize());
        return elenco;
    };
    Ambiente senza(QSize(1920, 1080));
    AlMenu(senza);
    Apri(senza, QStringLiteral("Command4"));  // Form999c
    const QStringList attesi = posti(senza);

    Ambiente a(QSize(1920, 1080));
    AlMenu(a);
    const int estratti = a.casuale.estratti();
    a.sessione().AggiungiEsercizio(QStringLiteral(" 7"));
    a.schermi().prepara();
    QVERIFY(a.schermi().preparando());
    QTRY_VERIFY(!a.schermi().preparando());
    QCOMPARE(Attivo(a)->objectName(), QStringLiteral("FormMenu"));
    for (const Via& v : TuttiGliSchermi())
        QCOMPARE(a.schermi().aperto(QString::fromLatin1(v.schermo)) != nullptr, qstrcmp(v.schermo, "FormMenu") == 0);
    QCOMPARE(a.casuale.estratti(), estratti);
    QCOMPARE(a.sessione().NumeroEsercizi, 1);
    QCOMPARE(a.sessione().NumeroMassimo, 99);
    QVERIFY(a.dialoghi.chiamate.isEmpty());
    QVERIFY(a.suoni.riprodotti.isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible() || w == &a.app.finestra || w == &senza.app.finestra, qPrintable(w->objectName()));

    Apri(a, QStringLiteral("Command4"));  // Form999c
    QCOMPARE(posti(a), attesi);
    // Its pictures were drawn ahead, on a screen of the design colour: a disabled button's is
    // still plain grey, as Qt greys it, never tinted by the colour of the screen it was made on.
    auto* avanti = Trova<QToolButton>(Attivo(a), QStringLiteral("BottoneAvanti"));
    const QImage grigio = avanti->icon().pixmap(avanti->iconSize(), QIcon::Disabled).toImage();
    int colorati = 0;
    for (int y = 0; y < grigio.height(); ++y)
        for (int x = 0; x < grigio.width(); ++x) {
            const QColor c = grigio.pixelColor(x, y);
            colorati += c.alpha() > 128 &&
                        std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 8;
        }
    QCOMPARE(colorati, 0);
}

QTEST_MAIN(TestAdatta)
#include "test_adatta.moc"
