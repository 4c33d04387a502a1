// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/sheet/casellascheda.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace {

// Characters as saved: a line end (a paragraph break in the document) is CR LF, two characters.
int Costo(const QString& testo) {
    int c = 0;
    for (const QChar ch : testo) c += (ch == QLatin1Char('\n') || ch == QChar::ParagraphSeparator) ? 2 : 1;
    return c;
}

bool FineRiga(QChar ch) {
    return ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QChar::LineSeparator ||
           ch == QChar::ParagraphSeparator;
}

}  // namespace

CasellaScheda::CasellaScheda(int massimo, QWidget* genitore) : QPlainTextEdit(genitore), massimo_(massimo) {
    setTabChangesFocus(true);
}

int CasellaScheda::lunghezza() const {
    // Every line end of the box is a paragraph break (the inputs below see to that), so the count
    // needs no walk over the text.
    const QTextDocument* d = document();
    return d->characterCount() - 1 + d->blockCount() - 1;
}

QString CasellaScheda::testo() const {
    // The document's own characters: its plain text would turn a no-break space into a blank.
    const QString grezzo = document()->toRawText();
    QString t;
    t.reserve(grezzo.size() + grezzo.size() / 16);
    for (const QChar ch : grezzo) {
        if (FineRiga(ch))
            t += QStringLiteral("\r\n");
        else
            t += ch;
    }
    return t;
}

void CasellaScheda::impostaTesto(const QString& testo) { setPlainText(adatta(testo, massimo_)); }

int CasellaScheda::spazio() const { return std::max(0, massimo_ - lunghezza() + Costo(textCursor().selectedText())); }

QString CasellaScheda::adatta(const QString& testo, int spazio) {
    QString r;
    r.reserve(std::min<qsizetype>(testo.size(), spazio));
    int usato = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar ch = testo.at(i);
        if (FineRiga(ch)) {
            if (usato + 2 > spazio) break;
            usato += 2;
            r += QLatin1Char('\n');
            if (ch == QLatin1Char('\r') && i + 1 < testo.size() && testo.at(i + 1) == QLatin1Char('\n')) ++i;
            continue;
        }
        const int parti = (ch.isHighSurrogate() && i + 1 < testo.size() && testo.at(i + 1).isLowSurrogate()) ? 2 : 1;
        if (usato + parti > spazio) break;
        usato += parti;
        r += QStringView(testo).sliced(i, parti);
        i += parti - 1;
    }
    return r;
}

void CasellaScheda::keyPressEvent(QKeyEvent* evento) {
    const bool invio = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    const QString t = evento->text();
    // A tab is written too (the Tab key itself moves the focus, but its character can come alone).
    const bool scrive = invio || (!t.isEmpty() && (t.at(0).isPrint() || t.at(0) == QLatin1Char('\t')));
    if (scrive) {
        if ((invio ? 2 : Costo(t)) > spazio()) {
            evento->accept();  // the box is full: the key is swallowed
            return;
        }
        if (invio && evento->modifiers() != Qt::NoModifier) {
            // Shift+Enter would make a line break inside a paragraph: make it a plain line end.
            QKeyEvent semplice(evento->type(), evento->key(), Qt::NoModifier, evento->text());
            QPlainTextEdit::keyPressEvent(&semplice);
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(evento);
}

void CasellaScheda::inputMethodEvent(QInputMethodEvent* evento) {
    const QString inviato = evento->commitString();
    const QString adattato = adatta(inviato, spazio());
    if (adattato == inviato) {
        QPlainTextEdit::inputMethodEvent(evento);
        return;
    }
    QInputMethodEvent ridotto(evento->preeditString(), evento->attributes());
    ridotto.setCommitString(adattato, evento->replacementStart(), evento->replacementLength());
    QPlainTextEdit::inputMethodEvent(&ridotto);
}

void CasellaScheda::insertFromMimeData(const QMimeData* sorgente) {
    if (!sorgente || !sorgente->hasText()) return;
    const QString t = adatta(sorgente->text(), spazio());
    if (!t.isEmpty()) insertPlainText(t);
}
