// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the one upper-case Italian word the write-in-words exercises show and expect.

#include "core/intero.h"

#include <QString>

// The Italian name of a number, in capitals and without blanks: 23 VENTITRE, 1021 MILLEVENTUNO.
// Defined for 0 to 32767; a negative number has no positive group and reads as ZERO.
QString NumeroInLettere(Intero numero);

// The key filter of the answer boxes: a to z become A to Z, every other code passes unchanged
// (accented letters too, so they never match a word and the child sees what was typed).
char16_t Maiuscola(char16_t codice);
