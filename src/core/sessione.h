// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program-wide state shared by every screen for the whole run.

#include "core/intero.h"

#include <QString>

#include <array>

struct Sessione {
    static constexpr int kCapacitaRegistro = 500;

    Intero ContaEsatti = 0;
    Intero ContaErrati = 0;
    Intero NumeroCorrente = 0;
    Intero NumeroMassimo = 0;  // Main sets 99 at start-up
    bool ProsegueAutomatico = false;
    Intero PrimoNumero = 0;
    Intero SecondoNumero = 0;
    Intero NumeroTotale = 0;
    QString TitoloEsercizi;
    // The pupil's name, from the settings or the name question; empty: the sheet names nobody.
    QString Alunno;
    Intero NumeroEsercizi = 0;
    // Slot 0 holds no entry; the log is slots 1 to NumeroEsercizi.
    std::array<QString, kCapacitaRegistro + 1> EserciziEseguiti;

    // Empties the log; slot texts and the heading stay.
    void AzzeraEsercizi() { NumeroEsercizi = 0; }

    // Appends one entry. A full log keeps its 500 entries and ignores the new one
    // (the answer still counts on the screen); returns whether it was stored.
    bool AggiungiEsercizio(const QString& testo) {
        if (NumeroEsercizi >= kCapacitaRegistro) return false;
        ++NumeroEsercizi;
        EserciziEseguiti[static_cast<std::size_t>(NumeroEsercizi)] = testo;
        return true;
    }
};
