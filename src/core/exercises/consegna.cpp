// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercises/consegna.h"

void ScriviConsegna(const Consegna& consegna, Sessione& sessione) {
    // A Consegna holds one alternative, so at most one branch writes; a monostate writes nothing
    // at all.
    if (const Intero* numero = std::get_if<Intero>(&consegna)) sessione.NumeroCorrente = *numero;
    if (const Operazione* op = std::get_if<Operazione>(&consegna)) {
        sessione.NumeroTotale = op->totale;
        sessione.PrimoNumero = op->primo;
        sessione.SecondoNumero = op->secondo;
    }
}
