// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard helpers of the screens: Enter on a command button, and the ring that shows which
// control has the focus.

#include <QColor>
#include <QPointer>
#include <QWidget>

class QAbstractButton;

// Enter and Return press the button as Space does: down on the press, a click on the release.
// A release whose press went elsewhere does nothing, so the Enter that answered in a box and
// moved the focus here never presses this button too.
void PremeConInvio(QAbstractButton* bottone);

// How far the ring reaches out of the control it goes round, in pixels, at a screen's scale.
int SporgenzaAnello(double scala);

// A ring around the control with the focus, drawn over its neighbours in a colour that stands
// out on the screen's background. It takes no mouse and no keys.
class AnelloFuoco : public QWidget {
    Q_OBJECT
public:
    // Drawn on `sopra`, which holds the controls it may go round.
    explicit AnelloFuoco(QWidget* sopra);

    // Around this control (nullptr: hidden), at the screen's scale.
    void segui(QWidget* controllo, double scala, const QColor& colore);
    void aggiorna();
    QWidget* seguito() const { return seguito_; }
    int spessore() const { return spessore_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QPointer<QWidget> seguito_;
    int spessore_ = 2;
    int distacco_ = 1;
    QColor colore_;
};
