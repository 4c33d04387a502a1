// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/contesto.h"
#include "ui/schermo.h"

#include <array>

class CasellaScheda;
class QRadioButton;

// The exercise sheet: the dated log of the exercises answered correctly, in an editable box,
// with the choice of columns, line spacing and font size; it prints, saves and leads to the menu.
class formStampa : public Schermo {
    Q_OBJECT
public:
    static constexpr int kMassimoCaratteri = 64000;

    explicit formStampa(Contesto& contesto);

    // Each time the sheet comes to the front: one column, medium font, a fresh text.
    void attiva() override;

    // Composes the sheet from the log into the box; edits made there are lost.
    void FaiScheda();
    // The box's text, broken into print lines, on the printer; silent when it cannot print.
    void stampa();
    // Save-As, the overwrite question, the file; one message for any failure.
    void salva();
    // Back to the menu; the exercise screen below stays open.
    void esci();

    int numeroColonne() const { return numeroColonne_; }
    int dimensioneCarattere() const { return dimensioneCarattere_; }

private:
    void impostaDimensione(int punti);

    Contesto& c_;
    int numeroColonne_ = 1;
    int dimensioneCarattere_ = 12;
    CasellaScheda* txtCD_ = nullptr;
    std::array<QRadioButton*, 3> carattere_{};   // OptionCarattere(0) to (2)
    std::array<QRadioButton*, 4> colonne_{};     // OptionColonne(1) to (4)
    std::array<QRadioButton*, 2> interlinea_{};  // Option1(0) "Sì", Option1(1) "No"
};
