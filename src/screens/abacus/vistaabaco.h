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

// A rod button that acts on the press of a mouse button, telling which one; keys do nothing.
class BottoneAsta : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void premuto(Qt::MouseButton bottone);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};

// One drawn rod: its line(s) and its visible beads, from the model. Exposed to accessibility
// tools by its place code, with the bead count as its value.
class VistaAsta : public QWidget {
    Q_OBJECT
public:
    VistaAsta(const Asta& asta, const GeometriaAsta& geometria, QWidget* genitore);
    const Asta& asta() const { return asta_; }
    // The box of the rod in twips, beads included.
    QRect areaTwips() const { return area_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const Asta& asta_;
    GeometriaAsta g_;
    QRect area_;
};

class VistaAbaco : public QObject {
    Q_OBJECT
public:
    VistaAbaco(Schermo& schermo, const GeometriaAbaco& geometria);

    const Abaco& modello() const { return abaco_; }

    bool AggiungiPallina(Posto posto);
    bool TogliPallina(Posto posto);
    void SvuotaAbaco();
    void MostraNumeroSuAbaco(int n);
    Intero ValoreAbaco() const { return abaco_.ValoreAbaco(); }
    Intero Conteggio(Posto posto) const { return abaco_.Conteggio(posto); }
    EsitoCambio CambioVersoSinistra(Posto da);
    EsitoCambio CambioVersoDestra(Posto verso);

    QPushButton* bottone(Posto posto) const;
    VistaAsta* vista(Posto posto) const;

signals:
    // A rod button added or took away a bead.
    void cambiato(Posto posto);

private:
    // A press changes one rod: only that one is repainted and announced.
    void ridisegna(VistaAsta* vista);
    void ridisegna();

    Abaco abaco_;
    std::vector<VistaAsta*> viste_;
    std::vector<QPushButton*> bottoni_;
};
