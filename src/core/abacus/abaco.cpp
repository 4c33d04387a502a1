// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/abacus/abaco.h"

#include <algorithm>

// Returns an empty string for a value outside the four places.
const char* CodicePosto(Posto posto) {
    switch (posto) {
        case Posto::K: return "k";
        case Posto::H: return "h";
        case Posto::Da: return "da";
        case Posto::U: return "u";
    }
    return "";
}

// A value outside the four places gives 0, so such a rod adds nothing to ValoreAbaco.
int ValorePosto(Posto posto) {
    switch (posto) {
        case Posto::K: return 1000;
        case Posto::H: return 100;
        case Posto::Da: return 10;
        case Posto::U: return 1;
    }
    return 0;
}

// The clamp keeps the capacity between 1 and kMassimo, which keeps every index into visibili_ in
// range.
Asta::Asta(Posto posto, int capacita) : posto_(posto), capacita_(std::clamp(capacita, 1, kMassimo)) {}

// Shows the lowest hidden slot; when the rod is already full it returns false and nothing changes.
bool Asta::AggiungiPallina() {
    if (conteggio_ >= capacita_) return false;
    for (int i = 0; i < capacita_; ++i) {
        if (!visibili_[i]) {
            visibili_[i] = true;
            break;
        }
    }
    ++conteggio_;
    return true;
}

// Hides the highest visible slot; on an empty rod it returns false and nothing changes.
bool Asta::TogliPallina() {
    if (conteggio_ <= 0) return false;
    for (int i = capacita_ - 1; i >= 0; --i) {
        if (visibili_[i]) {
            visibili_[i] = false;
            break;
        }
    }
    --conteggio_;
    return true;
}

void Asta::svuota() {
    visibili_.fill(false);
    conteggio_ = 0;
}

// Shows slots 0 to n-1 and hides the rest after clamping; for example, 12 on a rod of capacity 9
// shows 9.
void Asta::imposta(int n) {
    n = std::clamp(n, 0, capacita_);
    for (int i = 0; i < kMassimo; ++i) visibili_[i] = i < n;
    conteggio_ = static_cast<Intero>(n);
}

// Clears visible beads among the first ten slots first, then takes any still owed from the top
// through TogliPallina; a rod holding fewer than ten ends empty.
void Asta::togliDieci() {
    int daTogliere = std::min<int>(10, conteggio_);
    for (int i = 0; i < 10 && i < capacita_ && daTogliere > 0; ++i) {
        if (visibili_[i]) {
            visibili_[i] = false;
            --conteggio_;
            --daTogliere;
        }
    }
    while (daTogliere > 0 && TogliPallina()) --daTogliere;
}

// Adds silently stop once the rod is full; cambioVersoDestra checks for room before calling this.
void Asta::aggiungiDieci() {
    for (int n = 0; n < 10; ++n) AggiungiPallina();
}

Abaco::Abaco(std::vector<Asta> aste) : aste_(std::move(aste)) {}

// Returns nullptr when this abacus has no rod for that place.
Asta* Abaco::asta(Posto posto) {
    for (Asta& a : aste_)
        if (a.posto() == posto) return &a;
    return nullptr;
}

const Asta* Abaco::asta(Posto posto) const {
    for (const Asta& a : aste_)
        if (a.posto() == posto) return &a;
    return nullptr;
}

// Returns nullptr for K, or when the rod to the left is absent.
Asta* Abaco::sinistra(Posto posto) {
    switch (posto) {
        case Posto::U: return asta(Posto::Da);
        case Posto::Da: return asta(Posto::H);
        case Posto::H: return asta(Posto::K);
        case Posto::K: return nullptr;
    }
    return nullptr;
}

bool Abaco::AggiungiPallina(Posto posto) {
    Asta* a = asta(posto);
    return a && a->AggiungiPallina();
}

bool Abaco::TogliPallina(Posto posto) {
    Asta* a = asta(posto);
    return a && a->TogliPallina();
}

void Abaco::SvuotaAbaco() {
    for (Asta& a : aste_) a.svuota();
}

void Abaco::MostraNumeroSuAbaco(int n) {
    SvuotaAbaco();
    n = std::max(0, n);
    // Each rod takes its digit; the highest rod takes whatever is left above it.
    for (auto it = aste_.rbegin(); it != aste_.rend(); ++it) {
        // The front rod of aste_ counts as the highest: with rods K,H,Da,U and 12345, U gets 5, Da
        // 4, H 3, and K gets 12, clamped to its capacity.
        const bool piuAlta = std::next(it) == aste_.rend();
        const int cifra = piuAlta ? n : n % 10;
        it->imposta(cifra);
        n /= 10;
        if (piuAlta) break;
    }
}

Intero Abaco::ValoreAbaco() const {
    // Counts above nine are allowed, so k1, da12 and u3 give 1123.
    int v = 0;
    for (const Asta& a : aste_) v += ValorePosto(a.posto()) * a.conteggio();
    return static_cast<Intero>(v);
}

Intero Abaco::conteggio(Posto posto) const {
    const Asta* a = asta(posto);
    return a ? a->conteggio() : Intero{0};
}

EsitoCambio Abaco::cambioVersoSinistra(Posto da) {
    Asta* origine = asta(da);
    Asta* destinazione = sinistra(da);
    // Both checks come before any change, so a refused exchange leaves both rods as they were.
    if (!origine || !destinazione || origine->conteggio() < 10) return EsitoCambio::TroppoPoche;
    if (destinazione->conteggio() >= destinazione->capacita()) return EsitoCambio::TroppoPiene;
    origine->togliDieci();
    destinazione->AggiungiPallina();
    return EsitoCambio::Fatto;
}

EsitoCambio Abaco::cambioVersoDestra(Posto verso) {
    Asta* destinazione = asta(verso);
    Asta* origine = sinistra(verso);
    if (!origine || !destinazione || origine->conteggio() < 1) return EsitoCambio::TroppoPoche;
    // The destination needs room for all ten: a count of 9 with capacity 18 gives 19, so it is
    // refused.
    if (destinazione->conteggio() + 10 > destinazione->capacita()) return EsitoCambio::TroppoPiene;
    destinazione->aggiungiDieci();
    origine->TogliPallina();
    return EsitoCambio::Fatto;
}
