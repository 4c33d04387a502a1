// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The abacus of one screen: the model, the drawn rods and the rod buttons.

#include "core/abacus/abaco.h"
#include "screens/abacus/geometria.h"

#include <QPushButton>
#include <QWidget>

#include <vector>

class Schermo;

// The hint under the rod buttons that act on the press.
inline const QString kSuggerimentoAste =
    QStringLiteral("Click sinistro per inserire le palline, click destro per toglierle.");

// A move of the child on one rod: a bead put on or taken off.
enum class Mossa { Aggiungi, Togli };

// A rod button. The mouse acts as its binding says: on the press, the left button adds a bead and
// any other takes one away; or on the click, adding. With the focus, whatever the binding, "+",
// Up, Space and Enter add, "-", Down, Backspace and Delete take away (a held key repeats), and
// Left and Right go to the neighbouring rod's button. It takes the focus from Tab, never from a
// click, so the mouse leaves the focus where it was.
class BottoneAsta : public QPushButton {
    Q_OBJECT
public:
    BottoneAsta(const QString& testo, Legame legame, QWidget* genitore);
    Legame legame() const { return legame_; }

signals:
    void mossa(Mossa mossa);
    // The neighbouring rod: -1 on the left, +1 on the right.
    void vicina(int verso);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;

private:
    Legame legame_;
};

// One drawn rod: its line(s) and its visible beads, from the model. Exposed to accessibility
// tools by its place code, with the bead count as its value. On a rod the child works, a tap,
// a pen or a left click on any of its beads takes the top bead away, and accessibility tools
// may step its value by one; on a rod that only shows a number, beads take nothing.
class VistaAsta : public QWidget {
    Q_OBJECT
public:
    // The rod of this place on the abacus, which outlives the view.
    VistaAsta(const Abaco& abaco, Posto posto, const GeometriaAsta& geometria, bool mobile, QWidget* genitore);
    const Asta& asta() const { return *abaco_.asta(posto_); }
    // Whether the child moves its beads.
    bool mobile() const { return mobile_; }
    // The box of the rod in twips, beads included.
    QRect areaTwips() const { return area_; }
    // Where bead i is drawn, in this widget's pixels (shown or not).
    QRect boxPerla(int perla) const;
    // The shown bead under a point of this widget, -1 where there is none.
    int perlaIn(QPointF punto) const;

signals:
    // A move asked on this rod (a touched bead, an accessibility step).
    void mossa(Mossa mossa);

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool event(QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    QPointF inPixel(double x, double y) const;

    const Abaco& abaco_;
    Posto posto_;
    GeometriaAsta g_;
    bool mobile_;
    QRect area_;
};

class VistaAbaco : public QObject {
    Q_OBJECT
public:
    VistaAbaco(Schermo& schermo, const GeometriaAbaco& geometria);

    const Abaco& modello() const { return abaco_; }

    // The program's own steps: repainted, never announced as the child's.
    void SvuotaAbaco();
    void MostraNumeroSuAbaco(int n);
    Intero ValoreAbaco() const { return abaco_.ValoreAbaco(); }
    Intero conteggio(Posto posto) const { return abaco_.conteggio(posto); }
    EsitoCambio cambioVersoSinistra(Posto da);
    EsitoCambio cambioVersoDestra(Posto verso);

    // The child's move, whichever way it came (rod button, key, touch, an accessibility tool, a
    // screen's own "-" button): the one way a single bead goes on or off, the model's step, then
    // `cambiato` when a bead moved. Nothing on a rod the child does not work, on a full rod when
    // adding or an empty one when taking away.
    bool muovi(Posto posto, Mossa mossa);

    QPushButton* bottone(Posto posto) const;
    VistaAsta* vista(Posto posto) const;
    // The button of the leftmost rod the child works (nullptr on a screen that only shows).
    BottoneAsta* primoBottone() const;

signals:
    // The child added or took away a bead.
    void cambiato(Posto posto, Mossa mossa);

private:
    bool AggiungiPallina(Posto posto);
    bool TogliPallina(Posto posto);
    // A press changes one rod: only that one is repainted and announced.
    void ridisegna(VistaAsta* vista);
    void ridisegna();
    void fuocoAccanto(std::size_t asta, int verso);

    Abaco abaco_;
    std::vector<VistaAsta*> viste_;
    std::vector<QPushButton*> bottoni_;
};
