// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's settings: the lab's file, the user's file and the options, read and merged key by
// key into the settings in effect, each with where it came from; what is wrong is told and left out.

#include "core/settings/impostazioni.h"

#include <QTest>

namespace {

// A small catalogue: one exercise without a maximum frame, one with the tens' frame, one with the
// thousands'.
const QList<EsercizioNoto> kEsercizi = {
    {QStringLiteral("palline-u"), {}, 0},
    {QStringLiteral("cifre-dau"), {19, 29, 39, 49, 59, 69, 79, 89, 99}, 99},
    {QStringLiteral("lettere-khdau"), {1999, 2999, 3999, 4999, 5999, 6999, 7999, 8999, 9999}, 9999},
};

// The two paths are only names passed along with the bytes; Leggi reads kLab first and kUtente
// second, and Breve turns each back into "lab" or "utente".
const QString kLab = QStringLiteral("/etc/xdg/abaco/abaco.conf");
const QString kUtente = QStringLiteral("/home/anna/.config/abaco/abaco.conf");

// Where a value came from, short: "-" for the default, "lab:3" or "utente:3" for a file's line,
// the option for the command line.
QString Breve(const Origine& o) {
    // The return after the switch is reached only for a tipo outside the three cases.
    switch (o.tipo) {
        case Origine::Tipo::Predefinita: return QStringLiteral("-");
        case Origine::Tipo::File:
            // A file that is neither path prints as "?", so a wrong path shows up in the expected
            // strings instead of passing unnoticed.
            return QStringLiteral("%1:%2")
                .arg(o.file == kLab      ? u"lab"
                     : o.file == kUtente ? u"utente"
                                         : u"?")
                .arg(o.riga);
        case Origine::Tipo::RigaDiComando: return o.opzione;
    }
    return {};
}

// The settings that differ from the defaults, one "chiave=valore@origine" each, in key order.
QStringList Impostate(const Impostazioni& i) {
    QStringList r;
    // Settings whose origin is still Predefinita are left out; one set by a file or option is
    // listed even when its value is empty, as in "esercizio=@utente:2".
    const auto voce = [&r](const char* chiave, const QString& valore, const Origine& o) {
        if (o.tipo != Origine::Tipo::Predefinita)
            r << QStringLiteral("%1=%2@%3").arg(QLatin1String(chiave), valore, Breve(o));
    };
    // The list is joined with a bare comma, so "cifre-dau, palline-u" in a file appears as
    // "cifre-dau,palline-u".
    voce("esercizi", i.esercizi.valore.join(QLatin1Char(',')), i.esercizi.origine);
    voce("esercizio", i.esercizio.valore, i.esercizio.origine);
    // The boolean prosegui is printed with the file's own words: true as automatico, false as
    // avanti.
    voce("prosegui", i.prosegui.valore ? QStringLiteral("automatico") : QStringLiteral("avanti"), i.prosegui.origine);
    // Maxima get no origin check here: every entry the map holds is printed, each with its own
    // origin.
    for (auto m = i.massimi.cbegin(); m != i.massimi.cend(); ++m)
        r << QStringLiteral("massimo.%1=%2@%3").arg(m.key()).arg(m->valore).arg(Breve(m->origine));
    voce("alunno", i.alunno.valore, i.alunno.origine);
    voce("chiedi_alunno", i.chiediAlunno.valore ? QStringLiteral("sì") : QStringLiteral("no"), i.chiediAlunno.origine);
    voce("voce", i.voce.valore ? QStringLiteral("sì") : QStringLiteral("no"), i.voce.origine);
    return r;
}

// File assignments come first, lab then user, and options last, all in one list; later entries
// win, so an option beats both files and the user's file beats the lab's. An option is split at
// its first '=': "alunno=\"Nina\" Rossi; 2ª B" gives key alunno, the whole rest as value, and
// "--alunno" as origin.
LetturaImpostazioni Leggi(const QByteArray& lab, const QByteArray& utente, const QStringList& opzioni = {}) {
    QList<ErroreImpostazione> errori;
    QList<Assegnazione> tutte = LeggiFileImpostazioni(lab, kLab, errori);
    tutte += LeggiFileImpostazioni(utente, kUtente, errori);
    for (const QString& o : opzioni)
        tutte.append({o.section(QLatin1Char('='), 0, 0), o.section(QLatin1Char('='), 1),
                      Origine::daOpzione(QStringLiteral("--") + o.section(QLatin1Char('='), 0, 0))});
    // The catalogue is passed so that ids and maxima can be checked against it.
    LetturaImpostazioni r = ComponiImpostazioni(tutte, kEsercizi);
    // Errors found while reading the files come before those found while composing, so each
    // expected list follows that order.
    r.errori = errori + r.errori;
    return r;
}

QStringList Errori(const LetturaImpostazioni& l) {
    QStringList r;
    // Each error is turned into the text the user would see; comparing texts checks file, line,
    // key and wording at once.
    for (const ErroreImpostazione& e : l.errori) r << DescriviErrore(e);
    return r;
}

}  // namespace

class TestImpostazioni : public QObject {
    Q_OBJECT
private slots:
    void componi_data();
    void componi();
    void predefiniteETutte();
    void descrivi();
    void pulisciNome_data();
    void pulisciNome();
};

// The impostate column lists only what differs from the defaults, in Impostate's order, not in the
// order the lines were read.
void TestImpostazioni::componi_data() {
    QTest::addColumn<QByteArray>("lab");
    QTest::addColumn<QByteArray>("utente");
    QTest::addColumn<QStringList>("opzioni");
    QTest::addColumn<QStringList>("impostate");
    QTest::addColumn<QStringList>("errori");

    // Empty byte arrays stand for files that are absent or empty: nothing is set and nothing is
    // wrong.
    QTest::newRow("no file, no option") << QByteArray() << QByteArray() << QStringList() << QStringList()
                                        << QStringList();
    QTest::newRow("every key, comments, [General], CR LF, a BOM") << QByteArray(
                                                                         "\xEF\xBB\xBF; the lab's lesson\r\n"
                                                                         "[General]\r\n"
                                                                         "# offered\r\n"
                                                                         "esercizi = cifre-dau, palline-u,cifre-dau\r\n"
                                                                         "esercizio=palline-u\r\n"
                                                                         "prosegui = Automatico\r\n"
                                                                         "massimo.cifre-dau = 59\r\n"
                                                                         "massimo.lettere-khdau = 3.999\r\n"
                                                                         "alunno = Anna\r\n"
                                                                         "chiedi_alunno = SÌ\r\n"
                                                                         "voce = true\r\n")
                                                                  << QByteArray() << QStringList()
                                                                  << QStringList{"esercizi=cifre-dau,palline-u@lab:4",
                                                                                 "esercizio=palline-u@lab:5",
                                                                                 "prosegui=automatico@lab:6",
                                                                                 "massimo.cifre-dau=59@lab:7",
                                                                                 "massimo.lettere-khdau=3999@lab:8",
                                                                                 "alunno=Anna@lab:9",
                                                                                 "chiedi_alunno=sì@lab:10",
                                                                                 "voce=sì@lab:11"}
                                                                  << QStringList();
    QTest::newRow("the user's file overrides the lab's key by key, the options both")
        << QByteArray("prosegui = automatico\nalunno = Lab\nchiedi_alunno = si\nmassimo.cifre-dau = 49\n")
        << QByteArray("alunno = Marco\nmassimo.cifre-dau = 29\nvoce = no\n")
        << QStringList{"alunno=Giulia", "prosegui=avanti"}
        << QStringList{"prosegui=avanti@--prosegui", "massimo.cifre-dau=29@utente:2", "alunno=Giulia@--alunno",
                       "chiedi_alunno=sì@lab:3", "voce=no@utente:3"}
        << QStringList();
    // An empty value and "" clear esercizio and alunno, and "Tutti" leaves esercizi empty; each
    // now has the user's file as origin, so it is listed in spite of its empty value.
    QTest::newRow("a later file undoes an earlier one's choices")
        << QByteArray("esercizi = cifre-dau\nesercizio = cifre-dau\nalunno = Lab\n")
        << QByteArray("esercizi = Tutti\nesercizio =\nalunno = \"\"\n") << QStringList()
        << QStringList{"esercizi=@utente:1", "esercizio=@utente:2", "alunno=@utente:3"} << QStringList();
    // Unquoted, the ';' starts a comment and the blank before it goes, so Bianchi alone remains
    // and overrides the lab's quoted name.
    QTest::newRow("quotes keep ';' and blanks; an unquoted ';' starts a comment")
        << QByteArray("alunno = \"Rossi; Anna \\\"Nina\\\"\"   ; the class's Anna\n")
        << QByteArray("alunno = Bianchi ; Luca\n") << QStringList() << QStringList{"alunno=Bianchi@utente:1"}
        << QStringList();
    // Inside quotes the ';' and the blanks stay and \" gives a plain quote; the comment after the
    // closing quote is dropped.
    QTest::newRow("quoted, then overridden by nothing")
        << QByteArray("alunno = \"Rossi; Anna \\\"Nina\\\"\"   ; the class's Anna\n") << QByteArray() << QStringList()
        << QStringList{"alunno=Rossi; Anna \"Nina\"@lab:1"} << QStringList();

    // Bad lines: each told with its file, line and key, and left out; the rest is read.
    QTest::newRow("bad values keep what was before")
        << QByteArray("prosegui = automatico\nvoce = sì\n")
        << QByteArray("prosegui = sempre\nvoce = forse\nchiedi_alunno = 1\n") << QStringList()
        << QStringList{"prosegui=automatico@lab:1", "voce=sì@lab:2"}
        << QStringList{
               kUtente + ", riga 1: prosegui: \"sempre\" non è un valore valido (automatico o avanti); riga ignorata",
               kUtente + ", riga 2: voce: \"forse\" non è un valore valido (sì o no); riga ignorata",
               kUtente + ", riga 3: chiedi_alunno: \"1\" non è un valore valido (sì o no); riga ignorata"};
    // One unknown id rejects the whole esercizi line, palline-u included, so nothing is set.
    // Maxima fail in three ways: palline-u offers none, 50 is not among cifre-dau's, and "1.99" is
    // quoted as written. A line of commas alone names no exercise.
    QTest::newRow("unknown keys, ids and maxima")
        << QByteArray(
               "colore = blu\n"
               "esercizi = palline-u, palline-k\n"
               "esercizio = Form4\n"
               "massimo.palline-u = 9\n"
               "massimo.cifre-dau = 50\n"
               "massimo.lettere-khdau = 1.99\n"
               "massimo.nessuno = 99\n"
               "esercizi = ,\n")
        << QByteArray() << QStringList() << QStringList()
        << QStringList{kLab +
                           ", riga 1: colore: chiave sconosciuta (le chiavi sono esercizi, esercizio, prosegui, "
                           "massimo.<esercizio>, alunno, chiedi_alunno, voce); riga ignorata",
                       kLab +
                           ", riga 2: esercizi: esercizio sconosciuto \"palline-k\" (l'elenco degli esercizi: abaco "
                           "--elenco); riga ignorata",
                       kLab +
                           ", riga 3: esercizio: esercizio sconosciuto \"Form4\" (l'elenco degli esercizi: abaco "
                           "--elenco); riga ignorata",
                       kLab +
                           ", riga 4: massimo.palline-u: l'esercizio \"palline-u\" non ha la scelta del numero "
                           "massimo; riga ignorata",
                       kLab +
                           ", riga 5: massimo.cifre-dau: \"50\" non è tra i valori offerti (19, 29, 39, 49, 59, 69, "
                           "79, 89, 99); riga ignorata",
                       kLab +
                           ", riga 6: massimo.lettere-khdau: \"1.99\" non è tra i valori offerti (1999, 2999, "
                           "3999, 4999, 5999, 6999, 7999, 8999, 9999); riga ignorata",
                       kLab +
                           ", riga 7: massimo.nessuno: esercizio sconosciuto \"nessuno\" (l'elenco degli esercizi: "
                           "abaco --elenco); riga ignorata",
                       kLab +
                           ", riga 8: esercizi: nessun esercizio indicato (\"tutti\", o gli esercizi separati da "
                           "virgole); riga ignorata"};
    QTest::newRow("lines that are no assignment; another section is passed over")
        << QByteArray(
               "alunno\n= Anna\nalunno = \"Anna\nalunno = \"Anna\" Rossi\n\xFF\xFE\n"
               "[abaco]\nalunno = Sezione\n[General]\nvoce = sì\n")
        << QByteArray() << QStringList() << QStringList{"voce=sì@lab:9"}
        << QStringList{kLab + ", riga 1: \"alunno\" non è nella forma chiave = valore; riga ignorata",
                       kLab + ", riga 2: manca la chiave prima di \"=\"; riga ignorata",
                       kLab + ", riga 3: alunno: mancano le virgolette di chiusura; riga ignorata",
                       kLab + ", riga 4: alunno: testo dopo le virgolette di chiusura; riga ignorata",
                       kLab + ", riga 5: la riga non è testo UTF-8; riga ignorata",
                       kLab +
                           ", riga 6: sezione [abaco] sconosciuta: le sue righe sono ignorate (le chiavi stanno "
                           "fuori da ogni sezione o in [General]); riga ignorata"};
    // esercizio must be one of the exercises the esercizi line offers; the rejected line leaves
    // esercizi set.
    QTest::newRow("a start the menu does not offer is dropped")
        << QByteArray("esercizi = cifre-dau\nesercizio = palline-u\n") << QByteArray() << QStringList()
        << QStringList{"esercizi=cifre-dau@lab:1"}
        << QStringList{kLab +
                       ", riga 2: esercizio: l'esercizio \"palline-u\" non è tra quelli che il menù offre "
                       "(esercizi = cifre-dau); riga ignorata"};
    // Option errors carry the option's name instead of a file and line, and end without "riga
    // ignorata". The rejected --prosegui leaves the lab's value, while the valid --esercizi is
    // taken.
    QTest::newRow("bad options are told by their name")
        << QByteArray("prosegui = automatico\n") << QByteArray()
        << QStringList{"prosegui=sempre", "esercizio=nessuno", "esercizi=palline-u"}
        << QStringList{"esercizi=palline-u@--esercizi", "prosegui=automatico@lab:1"}
        << QStringList{"--prosegui: \"sempre\" non è un valore valido (automatico o avanti)",
                       "--esercizio: esercizio sconosciuto \"nessuno\" (l'elenco degli esercizi: abaco --elenco)"};
}

void TestImpostazioni::componi() {
    QFETCH(QByteArray, lab);
    QFETCH(QByteArray, utente);
    QFETCH(QStringList, opzioni);
    QFETCH(QStringList, impostate);
    QFETCH(QStringList, errori);
    // Both lists are compared in full and in order, so an extra or a missing message fails the
    // row.
    const LetturaImpostazioni l = Leggi(lab, utente, opzioni);
    QCOMPARE(Impostate(l.impostazioni), impostate);
    QCOMPARE(Errori(l), errori);
}

// With nothing read, every id is offered, massimo returns the fallback it is given, and prosegui
// is false.
void TestImpostazioni::predefiniteETutte() {
    const Impostazioni nessuna;
    QVERIFY(nessuna.offerto(QStringLiteral("palline-u")));
    QCOMPARE(nessuna.massimo(QStringLiteral("cifre-dau"), 99), Intero(99));
    QCOMPARE(nessuna.prosegui.valore, false);

    // The string literal converts to the QByteArray parameter; {} stands for an empty user's file.
    const Impostazioni alcune = Leggi("esercizi = cifre-dau\nmassimo.cifre-dau = 39\n", {}).impostazioni;
    QVERIFY(alcune.offerto(QStringLiteral("cifre-dau")));
    // Once esercizi names cifre-dau alone, palline-u is no longer offered.
    QVERIFY(!alcune.offerto(QStringLiteral("palline-u")));
    QCOMPARE(alcune.massimo(QStringLiteral("cifre-dau"), 99), Intero(39));
    // lettere-khdau has no maximum set, so its fallback 9999 comes back.
    QCOMPARE(alcune.massimo(QStringLiteral("lettere-khdau"), 9999), Intero(9999));
}

// The user's unquoted "Rossi; Anna" would read as Rossi, but the option overrides it, so the
// report has to quote the option's value.
void TestImpostazioni::descrivi() {
    const LetturaImpostazioni l = Leggi("esercizi = cifre-dau, lettere-khdau\nmassimo.lettere-khdau = 4.999\n",
                                        "alunno = Rossi; Anna\n", {QStringLiteral("alunno=\"Nina\" Rossi; 2ª B")});
    // Every key is listed, defaults too, each "key = value" padded with blanks to 42 characters
    // before its origin: "esercizi = cifre-dau, lettere-khdau" is 35 and gets 7. A value holding
    // quotes or ';' is written between quotes with \" escapes; the unset cifre-dau maximum shows
    // the catalogue's 99.
    QCOMPARE(DescriviImpostazioni(l.impostazioni, kEsercizi),
             QStringLiteral("esercizi = cifre-dau, lettere-khdau       ; /etc/xdg/abaco/abaco.conf, riga 1\n"
                            "esercizio =                               ; predefinito\n"
                            "prosegui = avanti                         ; predefinito\n"
                            "massimo.cifre-dau = 99                    ; predefinito\n"
                            "massimo.lettere-khdau = 4999              ; /etc/xdg/abaco/abaco.conf, riga 2\n"
                            "alunno = \"\\\"Nina\\\" Rossi; 2ª B\"           ; riga di comando (--alunno)\n"
                            "chiedi_alunno = no                        ; predefinito\n"
                            "voce = no                                 ; predefinito\n"));
    // The report reads back as a file with the same settings.
    const QByteArray rapporto = DescriviImpostazioni(l.impostazioni, kEsercizi).toUtf8();
    // Read back as the lab's file, the padding and the "; origin" tails are comments, so the read
    // must give no errors.
    const LetturaImpostazioni riletta = Leggi(rapporto, {});
    QVERIFY(riletta.errori.isEmpty());
    QCOMPARE(riletta.impostazioni.alunno.valore, QStringLiteral("\"Nina\" Rossi; 2ª B"));
    QCOMPARE(riletta.impostazioni.esercizi.valore, l.impostazioni.esercizi.valore);
    // A fallback of 0 makes sure 4999 comes from the report, not from the fallback.
    QCOMPARE(riletta.impostazioni.massimo(QStringLiteral("lettere-khdau"), 0), Intero(4999));
}

// Lengths count characters, not UTF-16 units: a surrogate pair is one character.
void TestImpostazioni::pulisciNome_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("pulito");
    QTest::newRow("blanks trimmed and made one") << "  Anna \t  Maria\n"
                                                 << "Anna Maria";
    QTest::newRow("control and format characters go")
        << QStringLiteral("An\u0007na\u202E \u200BRossi\u0000") << "Anna Rossi";
    QTest::newRow("accents stay") << "Zoë Nicolò"
                                  << "Zoë Nicolò";
    // The first 40 characters end in "Carlo": five words and four blanks.
    QTest::newRow("at most 40 characters, no blank left at the end")
        << "Maria Vittoria Beatrice Antonietta Carlotta Rossi"
        << "Maria Vittoria Beatrice Antonietta Carlo";
    // 39 letters and a blank make 40; the trailing blank is then removed, leaving 39.
    QTest::newRow("cut after 39 and a blank")
        << QString(39, QLatin1Char('a')) + QStringLiteral(" b") << QString(39, QLatin1Char('a'));
    // 39 letters and two emoji are 41 characters but 43 UTF-16 units; the cut keeps 40 characters,
    // the first emoji whole.
    QTest::newRow("a pair is one character, never cut")
        << QString(39, QLatin1Char('a')) + QStringLiteral("\U0001F600\U0001F600")
        << QString(39, QLatin1Char('a')) + QStringLiteral("\U0001F600");
    // A high surrogate with no partner is no character and is removed.
    QTest::newRow("a lone half of a pair goes") << QStringLiteral("Anna") + QChar(0xD83D) << "Anna";
    QTest::newRow("nothing but blanks") << " \t "
                                        << "";
}

void TestImpostazioni::pulisciNome() {
    QFETCH(QString, nome);
    QFETCH(QString, pulito);
    QCOMPARE(PulisciNome(nome), pulito);
}

QTEST_APPLESS_MAIN(TestImpostazioni)
#include "test_impostazioni.moc"
