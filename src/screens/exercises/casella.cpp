// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/exercises/casella.h"

#include "ui/scala.h"

#include <QKeyEvent>

namespace {

bool Enter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

CasellaRisposta::CasellaRisposta(Filtro filtro, Invio invio, QWidget* genitore)
    : QLineEdit(genitore), filtro_(filtro), quando_(invio) {
    // Pasted or dropped text goes through the same filter as typed keys, so the box never
    // shows what the keys could not have produced.
    if (filtro_) connect(this, &QLineEdit::textEdited, this, &CasellaRisposta::filtraIncollato);
    // A right answer locked until "avanti" stays as legible as when it was typed: the box's
    // grey alone says it is locked.
    QPalette p = palette();
    const QColor fondo = p.color(QPalette::Disabled, QPalette::Base);
    const QColor testo = p.color(QPalette::Active, QPalette::Text);
    p.setColor(QPalette::Disabled, QPalette::Text, Contrasto(testo, fondo) >= 7.0 ? testo : InchiostroSu(fondo));
    setPalette(p);
}

QString CasellaRisposta::filtra(const QString& testo) const {
    QString fuori = testo;
    for (QChar& c : fuori) c = QChar(filtro_(c.unicode()));
    return fuori;
}

void CasellaRisposta::filtraIncollato() {
    const QString filtrato = filtra(text());
    if (filtrato == text()) return;
    const int cursore = cursorPosition();
    setText(filtrato);
    setCursorPosition(cursore);
}

void CasellaRisposta::keyPressEvent(QKeyEvent* evento) {
    if (Enter(evento)) {
        evento->accept();
        // A held key repeats its press: one press is one answer.
        if (evento->isAutoRepeat()) return;
        premuto_ = true;
        if (quando_ == Invio::Pressione) emit invio();
        return;
    }
    if (filtro_ && !evento->text().isEmpty()) {
        const QString filtrato = filtra(evento->text());
        if (filtrato != evento->text()) {
            QKeyEvent copia(evento->type(), evento->key(), evento->modifiers(), evento->nativeScanCode(),
                            evento->nativeVirtualKey(), evento->nativeModifiers(), filtrato, evento->isAutoRepeat(),
                            evento->count(), evento->device());
            QLineEdit::keyPressEvent(&copia);
            evento->setAccepted(copia.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(evento);
}

void CasellaRisposta::keyReleaseEvent(QKeyEvent* evento) {
    if (!Enter(evento)) {
        QLineEdit::keyReleaseEvent(evento);
        return;
    }
    evento->accept();
    if (evento->isAutoRepeat() || !premuto_) return;
    premuto_ = false;
    if (quando_ == Invio::Rilascio) emit invio();
}

void CasellaRisposta::focusOutEvent(QFocusEvent* evento) {
    premuto_ = false;
    QLineEdit::focusOutEvent(evento);
}
