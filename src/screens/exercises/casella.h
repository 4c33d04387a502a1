// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single-line box where the child types an answer and gives it with Enter.

#include <QLineEdit>

class CasellaRisposta : public QLineEdit {
    Q_OBJECT
public:
    // What a typed character becomes before it reaches the box (nullptr: itself).
    using Filtro = char16_t (*)(char16_t);
    // When Enter gives the answer: on its press or on its release.
    enum class Invio { Pressione, Rilascio };

    CasellaRisposta(Filtro filtro, Invio invio, QWidget* genitore = nullptr);

signals:
    // Enter was given in the box (the main key or the keypad's).
    void invio();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    QString filtra(const QString& testo) const;
    void filtraIncollato();

    Filtro filtro_;
    Invio quando_;
    // A release counts only after a press seen here: the Enter that closed a message box
    // over the screen must not answer when its release reaches the box.
    bool premuto_ = false;
};
