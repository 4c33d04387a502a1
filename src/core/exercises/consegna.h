// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the child is asked on an exercise screen: a number to build or read, or an operation to
// work on the abacus. The screen keeps it; the program state shows it in its own fields.

#include "core/exercises/operazione.h"
#include "core/sessione.h"

#include <variant>

// Nothing before the first exercise; then the number or the operation.
using Consegna = std::variant<std::monostate, Intero, Operazione>;

// Writes the exercise into the program state: a number into NumeroCorrente, an operation into
// NumeroTotale, PrimoNumero and SecondoNumero. The other fields stay as they are.
void ScriviConsegna(const Consegna& consegna, Sessione& sessione);
