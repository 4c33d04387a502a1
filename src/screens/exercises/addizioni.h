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
    std::array<int, 3> Scritta() const override;
    QString PrimaIstruzione() const override;
    void Controlla() override;
    EsitoCambio Cambia(Posto asta) override;
    void DopoCambio() override;
    void Ricomincia() override;
};
