// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Build the number: a number shown in words or digits is built bead by bead and confirmed.

#include "screens/abacus/esercizio.h"

class QLabel;
class QToolButton;

enum class MenuNumeri {
    Nessuno,      // always in words
    SenzaSpunta,  // each choice draws a new number
    ConSpunta,    // the checked choice does nothing
};

// What differs between the four build-the-number screens. Places are in twips.
struct RigaCostruisci {
    QRect numero;  // EtichettaNumero: the number to build, in words or in digits
    Carattere carattereNumero;
    QRect conferma;           // BottoneConferma
    QRect ricomincia;         // Bot_ricomincia: empties the abacus
    QRect suggerimento = {};  // LabelSuggerimento, the hint under the rod buttons (empty: none)
    bool daZero = false;      // targets 0 to 9 instead of 1 to the maximum
    MenuNumeri numeri = MenuNumeri::Nessuno;
    bool cifreRaggruppate = false;  // digits grouped in threes with the locale's separator
};

class Costruisci : public SchermoEsercizio {
    Q_OBJECT
public:
    Costruisci(const Impianto& impianto, const RigaCostruisci& riga, Contesto& contesto);

    void NuovoEsercizio() override;

protected:
    QWidget* controlloRisposta() const override;
    void sceltaNumeri(bool inCifre) override;
    void passo(const Passi& passi) override;

private:
    void conferma();
    QString inCifre(int n) const;
    void aggiornaSpunte();

    const RigaCostruisci& riga_;
    bool mostraInCifre_ = false;
    QLabel* numero_ = nullptr;
    QToolButton* conferma_ = nullptr;
};
