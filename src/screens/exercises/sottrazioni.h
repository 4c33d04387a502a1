// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Subtractions worked on the abacus: the minuend put on with the "+" buttons, the subtrahend taken
// off with the "-" buttons, one bead broken into ten on the rod to the right where a rod has too
// few, then the difference typed in.

#include "screens/exercises/aritmetica.h"

#include <vector>

// A button that takes one bead off a rod.
struct Meno {
    const char* nome;
    const char* didascalia;
    Posto posto;
    QRect twips;
};

// The instructions of a subtraction screen. %1 stands for the text of the minuend (the first ones)
// or of the subtrahend (the one that says to take beads off).
struct TestiSottrazione {
    const char* prima;           // at a new exercise
    const char* dopoRicomincia;  // after "Ricomincia"
    const char* togli;           // once the abacus shows the minuend
    const char* risultato;       // once it shows the difference
};

// What differs between the three subtraction screens.
struct RigaSottrazione {
    RigaAritmetica aritmetica;
    std::vector<Meno> meno;  // left to right
    Carattere carattereMeno;
    TestiSottrazione testi;
};

class Sottrazione : public SchermoAritmetico {
    Q_OBJECT
public:
    Sottrazione(const Impianto& impianto, const RigaSottrazione& riga, Contesto& contesto);

protected:
    std::array<int, 3> scritta() const override;
    QString primaIstruzione() const override;
    void Controlla() override;
    void controllaDopoTolta() override;
    EsitoCambio cambia(Posto asta) override;
    void dopoRicomincia() override;

private:
    void controllaFasi();

    const RigaSottrazione& riga_;
};
