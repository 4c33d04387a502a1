// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operations of the addition and subtraction exercises and the rules that draw them.

#include "core/intero.h"
#include "core/piattaforma.h"

// The three numbers of an operation as the program state keeps them: the addends and their sum,
// or the difference, the subtrahend and the minuend.
struct Operazione {
    Intero totale = 0;
    Intero primo = 0;
    Intero secondo = 0;
};

enum class Estrazione {
    SenzaCambio,  // digit by digit: no place ever needs an exchange
    Decine,       // total 10 to 98, first number 5 to total − 6 (5 when the total is 10)
    Centinaia,    // total 1 to 999, first number 0 to total − 1
};

// Draws an operation: totale = primo + secondo, each from 0 to 999 and never negative.
Operazione EstraiOperazione(Estrazione estrazione, Casuale& casuale);
