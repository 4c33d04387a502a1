// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/voice/parlato.h"

#include "core/numbers/parole.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString ParolaSegno(Segno segno) { return segno == Segno::Piu ? QStringLiteral("più") : QStringLiteral("meno"); }

// The name of a rod as its button's caption abbreviates it.
QString NomeAsta(QStringView sigla) {
    if (sigla == u"k") return QStringLiteral("migliaia");
    if (sigla == u"h") return QStringLiteral("centinaia");
    if (sigla == u"da") return QStringLiteral("decine");
    return QStringLiteral("unità");
}

// The words a number written in letters is made of, longest first: each one the voice reads with
// its own stress. The tens keep their units 1 and 8, which elide the tens' vowel ("ventuno"): a
// tens word cut short is no word to read alone.
const QStringList& PezziDiNumeri() {
    static const QStringList pezzi = [] {
        QStringList p;
        const auto aggiungi = [&p](int n) { p << NumeroInLettere(static_cast<Intero>(n)).toLower(); };
        for (int n = 0; n <= 20; ++n) aggiungi(n);
        for (int decine = 2; decine <= 9; ++decine) {
            aggiungi(10 * decine);
            aggiungi(10 * decine + 1);
            aggiungi(10 * decine + 8);
        }
        for (int centinaia = 1; centinaia <= 9; ++centinaia) aggiungi(100 * centinaia);
        aggiungi(1000);
        p << QStringLiteral("mila");
        p.removeDuplicates();
        std::stable_sort(p.begin(), p.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return p;
    }();
    return pezzi;
}

}  // namespace

QString NumeroDaDire(int numero) { return QString::number(numero); }

QString OperazioneDaDire(int primo, Segno segno, int secondo) {
    return NumeroDaDire(primo) + QLatin1Char(' ') + ParolaSegno(segno) + QLatin1Char(' ') + NumeroDaDire(secondo);
}

QString RisultatoDaDire(int primo, Segno segno, int secondo, int risultato) {
    return OperazioneDaDire(primo, segno, secondo) + QStringLiteral(", ") + NumeroDaDire(risultato);
}

QString IstruzioneDaDire(const QString& istruzione) {
    static const QRegularExpression kSpazi(QStringLiteral("\\s+"));
    // "+da", "-u.": a button named on its caption, perhaps ending the sentence.
    static const QRegularExpression kBottone(QStringLiteral("^([+-])(k|h|da|u)([.,;:]?)$"));
    const QStringList pezzi = istruzione.split(kSpazi, Qt::SkipEmptyParts);
    QStringList detti;
    bool bottonePrima = false;  // the word before was a button, with nothing after it
    for (const QString& pezzo : pezzi) {
        const QRegularExpressionMatch b = kBottone.match(pezzo);
        if (!b.hasMatch()) {
            detti << pezzo;
            bottonePrima = false;
            continue;
        }
        // Buttons one after the other are a list: a pause between them.
        if (bottonePrima) detti.last() += QLatin1Char(',');
        const QString segno = ParolaSegno(b.captured(1) == u"+" ? Segno::Piu : Segno::Meno);
        detti << segno + QLatin1Char(' ') + NomeAsta(b.capturedView(2)) + b.captured(3);
        bottonePrima = b.captured(3).isEmpty();
    }
    return detti.join(QLatin1Char(' '));
}

QString ParoleDaDire(const QString& scritto) {
    const QString testo = scritto.toLower();
    const QStringList& pezzi = PezziDiNumeri();
    QStringList parole;
    QString ignota;  // letters that begin no number word, kept together as one word
    const auto chiudiIgnota = [&] {
        if (ignota.isEmpty()) return;
        parole << ignota;
        ignota.clear();
    };
    for (qsizetype i = 0; i < testo.size();) {
        const QChar c = testo.at(i);
        if (c.isDigit()) {
            chiudiIgnota();
            parole << QString(c);
            ++i;
            continue;
        }
        if (!c.isLetter() && !c.isMark()) {
            chiudiIgnota();
            ++i;
            continue;
        }
        const QStringView resto = QStringView(testo).mid(i);
        const auto trovato =
            std::find_if(pezzi.cbegin(), pezzi.cend(), [resto](const QString& p) { return resto.startsWith(p); });
        if (trovato == pezzi.cend()) {
            ignota += c;
            ++i;
            continue;
        }
        chiudiIgnota();
        parole << *trovato;
        i += trovato->size();
    }
    chiudiIgnota();
    return parole.join(QLatin1Char(' '));
}

QString Frasi(const QStringList& frasi) {
    QStringList piene;
    for (const QString& f : frasi)
        if (!f.trimmed().isEmpty()) piene << f.trimmed();
    for (qsizetype i = 0; i + 1 < piene.size(); ++i) {
        const QChar ultimo = piene.at(i).back();
        if (ultimo != u'.' && ultimo != u'!' && ultimo != u'?') piene[i] += QLatin1Char('.');
    }
    return piene.join(QLatin1Char(' '));
}
