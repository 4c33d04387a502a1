// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of the exercise screens: every declaration complete, each screen and each menu
// button once, and every screen one the program can open.

#include "catalogo.h"

#include "scripted/ambiente.h"

#include <QSet>
#include <QTest>

namespace {

// The id a screen's settings name should have: its kind, then its rods from the highest.
QString IdAtteso(const Schermata& s) {
    // Builds the kind word from the exercise row, then adds the rods named by the level's digit
    // count. A writing row with Cifre and level 99 gives "cifre" plus "-" plus aste[1], that is
    // "cifre-dau".
    QString tipo;
    if (std::holds_alternative<RigaCostruisci>(s.esercizio)) {
        tipo = QStringLiteral("palline");
    } else if (const auto* r = std::get_if<RigaScrivi>(&s.esercizio)) {
        tipo = r->scrittura == Scrittura::Cifre ? QStringLiteral("cifre") : QStringLiteral("lettere");
    } else {
        // Anything that is neither a building row nor a writing row is read as an addition or a
        // subtraction. The std::get calls below assume those are the only other alternatives the
        // variant holds.
        const bool addizione = std::holds_alternative<RigaAddizione>(s.esercizio);
        const RigaAritmetica& ra = addizione ? std::get<RigaAddizione>(s.esercizio).aritmetica
                                             : std::get<RigaSottrazione>(s.esercizio).aritmetica;
        tipo = addizione ? QStringLiteral("addizioni") : QStringLiteral("sottrazioni");
        // The "-cambio" suffix is added when either exchange list is filled, units to tens or tens
        // to hundreds.
        if (!ra.cambi.uDa.isEmpty() || !ra.cambi.daH.isEmpty()) tipo += QStringLiteral("-cambio");
    }
    const char* const aste[] = {"u", "dau", "hdau", "khdau"};
    // The clamp keeps the index inside the four names. Level 9 has one digit, so "u"; 9999 has
    // four, so "khdau"; a longer level would still map to "khdau".
    const auto cifre = std::clamp<qsizetype>(QString::number(s.cornice.livello).size(), 1, 4);
    return tipo + QLatin1Char('-') + QLatin1StringView(aste[cifre - 1]);
}

// What a declaration lacks, as a list of short phrases; empty when it is complete.
QStringList Mancanze(const Schermata& s) {
    // Each check only appends its phrase, so every missing piece of one declaration is reported
    // together instead of stopping at the first.
    QStringList m;
    const auto manca = [&m](bool assente, const char* cosa) {
        if (assente) m << QString::fromLatin1(cosa);
    };
    manca(!s.menu.nome || !*s.menu.nome, "the menu button's name");
    manca(!s.menu.didascalia || !*s.menu.didascalia, "the menu button's caption");
    manca(s.menu.posto.isNull(), "the menu button's place");

    const RigaCornice& c = s.cornice;
    // The log heading may come from the menu (s.titolo) or from the screen's own heading, set on
    // opening or on activation; either one is enough.
    const bool titoloProprio = c.apri.titoloPalline || c.attiva.titoloPalline;
    manca(!s.titolo && !titoloProprio, "a log heading, stored by the menu or by the screen");
    manca(c.area.isEmpty(), "the frame's design area");
    manca(c.livello != 9 && c.livello != 99 && c.livello != 999 && c.livello != 9999, "a level of 9, 99, 999 or 9999");
    manca(c.esatti.titolo.isNull() || c.esatti.numero.isNull(), "the places of the \"Esatti\" count");
    manca(c.errati.titolo.isNull() || c.errati.numero.isNull(), "the places of the \"Errati\" count");
    manca(c.facce.posto.isNull(), "the place of the faces");
    manca(c.avanti.twips.isEmpty(), "the place of \"avanti\"");
    manca(c.menu.empty(), "the menu bar");
    const bool conMassimo = std::find(c.menu.begin(), c.menu.end(), VoceMenu::Massimo) != c.menu.end();
    // The Massimo menu item and the pair of maximum options must be present together or absent
    // together.
    manca(conMassimo != (c.massimo.voce && c.massimo.base), "the maximum's menu item and options, both or neither");
    manca(!c.apri.nuovo && !c.attiva.nuovo, "a new exercise at opening or activation");

    // One rod for each digit of the level, from the highest place down to the units.
    const std::vector<GeometriaAsta>& aste = s.abaco.aste;
    // The expected rod count is the number of digits of the level: 999 gives 3.
    const int cifre = int(QString::number(c.livello).size());
    manca(int(aste.size()) != cifre, "a rod for each digit of the level");
    for (std::size_t i = 0; i < aste.size(); ++i) {
        // Rod i must sit at place 4 − count + i. With two rods, indices 0 and 1 need places 2 and
        // 3. The last rod is always place 3, the units.
        manca(int(aste[i].posto) != 4 - int(aste.size()) + int(i), "the rods in their places, left to right");
        manca(aste[i].linea.y1 >= aste[i].linea.y2 || aste[i].perla0.isNull(), "the line and the beads of every rod");
        // Only a rod button that has a caption must also have a place; a button without a caption
        // is not checked here.
        manca(aste[i].bottone.didascalia && aste[i].bottone.twips.isEmpty(), "the place of every rod button");
    }
    // "mobili" means every rod has a captioned button bound to some action. "fisse" means no rod
    // button is bound. A screen with mixed rods is neither, so it fails whichever of the two its
    // kind asks for.
    const bool mobili = std::all_of(aste.begin(), aste.end(), [](const GeometriaAsta& a) {
        return a.bottone.didascalia && a.bottone.legame != Legame::Nessuno;
    });
    const bool fisse = std::none_of(aste.begin(), aste.end(),
                                    [](const GeometriaAsta& a) { return a.bottone.legame != Legame::Nessuno; });

    if (const auto* r = std::get_if<RigaCostruisci>(&s.esercizio)) {
        manca(!mobili, "rod buttons that move the beads");
        manca(r->numero.isEmpty() || r->conferma.isEmpty() || r->ricomincia.isEmpty(),
              "the places of the number, \"Conferma\" and \"Ricomincia\"");
        const bool numeri = std::find(c.menu.begin(), c.menu.end(), VoceMenu::Numeri) != c.menu.end();
        // The Numeri menu must appear both in the menu bar and in the building row, or in neither.
        manca(numeri != (r->numeri != MenuNumeri::Nessuno),
              "the \"Numeri\" menu, both in the bar and the row or neither");
    } else if (const auto* r = std::get_if<RigaScrivi>(&s.esercizio)) {
        manca(!fisse, "rods that only show the number");
        manca(!r->casella.nome || r->casella.twips.isEmpty(), "the answer box's name and place");
        manca(!r->istruzione.nome || !r->istruzione.testo || r->istruzione.twips.isEmpty(),
              "the instruction's name, text and place");
    } else {
        const RigaAritmetica& ra = std::holds_alternative<RigaAddizione>(s.esercizio)
                                       ? std::get<RigaAddizione>(s.esercizio).aritmetica
                                       : std::get<RigaSottrazione>(s.esercizio).aritmetica;
        manca(!mobili, "rod buttons that move the beads");
        manca(ra.risposta.twips.isEmpty() || ra.ricomincia.isEmpty(),
              "the places of the answer box and \"Ricomincia\"");
        // The units and tens count labels are always required. The hundreds label is required
        // exactly when the level has more than two digits: the inequality is true only on a
        // mismatch.
        manca(ra.conti.u.isEmpty() || ra.conti.da.isEmpty() || (cifre > 2) != !ra.conti.h.isEmpty(),
              "a count label under every rod");
        // An exchange needs room for ten more beads on the rod that receives them.
        const auto doppia = [&aste](Posto p) {
            return std::any_of(aste.begin(), aste.end(),
                               [p](const GeometriaAsta& a) { return a.posto == p && a.seconda.x; });
        };
        manca(!ra.cambi.uDa.isEmpty() && !doppia(Posto::U), "a double units rod for the exchange");
        manca(!ra.cambi.daH.isEmpty() && !doppia(Posto::Da), "a double tens rod for the exchange");
        if (const auto* sottrazione = std::get_if<RigaSottrazione>(&s.esercizio)) {
            // Subtraction screens need one "-" button per rod, and each needs a name, a caption
            // and a place.
            manca(sottrazione->meno.size() != aste.size(), "a \"-\" button for every rod");
            for (const Meno& meno : sottrazione->meno)
                manca(!meno.nome || !meno.didascalia || meno.twips.isEmpty(),
                      "the name, caption and place of every \"-\"");
            const TestiSottrazione& t = sottrazione->testi;
            manca(!t.prima || !t.dopoRicomincia || !t.togli || !t.risultato, "the four instructions");
        }
    }
    // The id is checked against the name IdAtteso derives from the kind and the level, so a screen
    // whose kind changes must be renamed too.
    manca(!s.id || QLatin1StringView(s.id) != IdAtteso(s), "an id naming its kind and its rods");
    return m;
}

}  // namespace

class TestCatalogo : public QObject {
    Q_OBJECT
private slots:
    void completa_data();
    void completa();
    void ciascunoUnaVolta();
    void ogniSchermoSiApre();
};

// Each catalogue entry becomes one data row named after its screen, so a failure in completa names
// the screen. The QVERIFY here fails the test when the catalogue is empty.
void TestCatalogo::completa_data() {
    QTest::addColumn<int>("indice");
    QVERIFY(!Catalogo().empty());
    for (std::size_t i = 0; i < Catalogo().size(); ++i) QTest::newRow(Catalogo()[i].nome) << int(i);
}

void TestCatalogo::completa() {
    QFETCH(int, indice);
    const Schermata& s = Catalogo()[std::size_t(indice)];
    const QStringList mancanze = Mancanze(s);
    QVERIFY2(mancanze.isEmpty(),
             qPrintable(QStringLiteral("%1 lacks %2").arg(QLatin1String(s.nome), mancanze.join(QStringLiteral("; ")))));
}

// The sets start with the fixed screens and the menu's own Esci button, so no declared screen or
// menu button may reuse those names.
void TestCatalogo::ciascunoUnaVolta() {
    // Every screen, every id, every menu button and every place on the menu once; no two buttons overlap.
    QSet<QString> nomi = {QStringLiteral("FormAvvio"), QStringLiteral("FormMenu"), QStringLiteral("formStampa")};
    QSet<QString> bottoni = {QStringLiteral("Command1")};  // the menu's "Esci"
    QSet<QString> ids;
    QList<QRect> posti;
    for (const Schermata& s : Catalogo()) {
        QVERIFY2(s.nome && *s.nome, "a screen without a name");
        QVERIFY2(!nomi.contains(QLatin1String(s.nome)), s.nome);
        nomi << QLatin1String(s.nome);
        QVERIFY2(!bottoni.contains(QLatin1String(s.menu.nome)), s.menu.nome);
        bottoni << QLatin1String(s.menu.nome);
        QVERIFY2(s.id && !ids.contains(QLatin1String(s.id)), s.nome);
        ids << QLatin1String(s.id);
        // Each menu button is taken as a 3000 × 495 box starting at its place. Every new box is
        // compared with all earlier ones, so any overlap fails at the later button.
        const QRect posto(s.menu.posto, QSize(3000, 495));
        for (const QRect& altro : std::as_const(posti)) QVERIFY2(!posto.intersects(altro), s.menu.nome);
        posti << posto;
    }
}

// The Ambiente supplies the program's screen registry and context. Each screen built from a
// declaration is owned by the unique_ptr and deleted at the end of its loop step.
void TestCatalogo::ogniSchermoSiApre() {
    // Each declared screen is one the program knows, made from its declaration.
    Ambiente a;
    for (const Schermata& s : Catalogo()) {
        QVERIFY2(a.schermi().conosce(QString::fromLatin1(s.nome)), s.nome);
        const std::unique_ptr<SchermoEsercizio> schermo(CreaSchermata(s, a.app.contesto));
        QCOMPARE(schermo->objectName(), QLatin1String(s.nome));
        // The address comparison requires the screen to refer to the declaration's own frame
        // object, not to a copy of it.
        QCOMPARE(&schermo->cornice(), &s.cornice);
    }
    // The three fixed screens, which have no declaration, must be known to the registry as well.
    for (const QString& altro : {QStringLiteral("FormAvvio"), QStringLiteral("FormMenu"), QStringLiteral("formStampa")})
        QVERIFY2(a.schermi().conosce(altro), qPrintable(altro));
}

// QTEST_MAIN rather than a GUI-less main, because the test builds real widget screens.
QTEST_MAIN(TestCatalogo)
#include "test_catalogo.moc"
