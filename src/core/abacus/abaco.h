// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The abacus model: one to four rods, each with its beads. The model is the only truth about
// counts and which beads show; the widgets only draw it.
//
// A bead is drawn when it is visible. Adding shows the lowest hidden bead, taking away hides the
// highest visible one, so on a rod worked bead by bead the visible beads are 0 to count−1. An
// exchange may leave beads on the second line of a double rod (beads 10 up) with the main line
// empty; the count still always equals the number of visible beads.

#include "core/intero.h"

#include <array>
#include <vector>

enum class Posto { K, H, Da, U };

// The place code shown on the rod button and used as the rod's accessible name.
const char* CodicePosto(Posto posto);
int ValorePosto(Posto posto);

class Asta {
public:
    static constexpr int kMassimo = 19;

    Asta(Posto posto, int capacita);

    Posto posto() const { return posto_; }
    int capacita() const { return capacita_; }
    Intero conteggio() const { return conteggio_; }
    bool visibile(int perla) const { return perla >= 0 && perla < capacita_ && visibili_[perla]; }
    bool doppia() const { return capacita_ > 9; }

    // Return whether a bead was added or taken away.
    bool AggiungiPallina();
    bool TogliPallina();
    void svuota();
    // Shows beads 0 to n−1 (n within the capacity).
    void imposta(int n);

    // The ten beads that leave a rod in an exchange: the main line first, the highest left after.
    void togliDieci();
    // The ten beads that arrive on a rod from an exchange: the next ten from the bottom.
    void aggiungiDieci();

private:
    Posto posto_;
    int capacita_;
    Intero conteggio_ = 0;
    std::array<bool, kMassimo> visibili_{};
};

enum class EsitoCambio {
    Fatto,
    TroppoPoche,  // the rod to empty holds fewer than ten beads (or the one to break is empty)
    TroppoPiene,  // the receiving rod has no room left
};

class Abaco {
public:
    // Rods from the highest place to the lowest, as drawn left to right. They are the abacus's for
    // its whole life, never added or taken away, so a rod found here stays where it is.
    explicit Abaco(std::vector<Asta> aste);

    Asta* asta(Posto posto);
    const Asta* asta(Posto posto) const;
    const std::vector<Asta>& aste() const { return aste_; }

    bool AggiungiPallina(Posto posto);
    bool TogliPallina(Posto posto);
    void SvuotaAbaco();
    // Shows n digit by digit; digits of places the abacus lacks are carried by its highest rod
    // only as far as it holds them (callers pass numbers that fit).
    void MostraNumeroSuAbaco(int n);
    Intero ValoreAbaco() const;
    Intero conteggio(Posto posto) const;

    // Addition exchange: ten beads of a rod become one bead of the rod on its left.
    EsitoCambio cambioVersoSinistra(Posto da);
    // Subtraction exchange: one bead of the rod on the left of `verso` becomes ten beads on it.
    EsitoCambio cambioVersoDestra(Posto verso);

private:
    Asta* sinistra(Posto posto);
    std::vector<Asta> aste_;
};
