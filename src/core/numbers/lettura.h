// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a typed number is read: the one rule by which every screen that takes digits judges them.
//
// Blanks, tabs and line feeds are dropped wherever they stand ("4 8" is 48). Then come an optional
// sign, digits, an optional point with more digits and an optional exponent: E or e, an optional
// sign and digits. Reading stops at the first character that does not fit and ignores the rest
// ("48abc" and "48,5" are 48); a text with no digit reads as 0. Only the ASCII digits 0 to 9 are
// digits, and the point is always the decimal point, so "1.000" is 1. The digits may stand on one
// side of the point only ("7." is 7, ".5" is a half); an exponent counts only after a digit.
// There are no radix prefixes: "&H30" and "&O60" read as 0, since "&" cannot start a number.

#include <QString>
#include <QStringView>

// The number the text reads as, rounded to the nearest double: huge values become infinite,
// tiny ones zero. For display and arithmetic; an answer is judged by NumeroLettoUguale.
double LeggiNumero(QStringView testo);

// Whether the text reads exactly as the expected whole number. Decided on the decimal digits,
// not on a rounded double: "48.0000000000000000000001" is not 48, a run of thousands of digits
// or an exponent of 99999 never equals a number in range.
bool NumeroLettoUguale(QStringView testo, int atteso);

// Keeps the characters 0 to 9 in their order and drops everything else.
QString SoloCifre(QStringView testo);
