// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Additions worked on the abacus: the first addend, then the second, ten beads exchanged for one
// on the rod to the left where they pile up, then the sum typed in.

#include "screens/exercises/aritmetica.h"

// What differs between the three addition screens.
struct RigaAddizione {
    RigaAritmetica aritmetica;
    QRect suggerimento;  // Label6, the hint under the rod buttons
};

class Addizione : public SchermoAritmetico {
    Q_OBJECT
public:
    Addizione(const Impianto& impianto, const RigaAddizione& riga, Contesto& contesto);

protected:
    std::array<int, 3> scritta() const override;
    QString primaIstruzione() const override;
    void Controlla() override;
    EsitoCambio cambia(Posto asta) override;
    void dopoCambio() override;
    void dopoRicomincia() override;
};
