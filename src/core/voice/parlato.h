// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the voice is sent: the forms that espeak-ng's Italian voice reads best. A number goes as
// its digits ("4737" is read "quattro mila settecento trentasette"): the one-word form is read as
// one word with one stress and blurs its "sette" into "zette", a blank inside a number loses
// "mila", and a bare minus is not read at all, so signs go as words.

#include <QString>
#include <QStringList>

enum class Segno { Piu, Meno };

// The digits of a number, without blanks or separators.
QString NumeroDaDire(int numero);

// "17 più 25", "42 meno 25".
QString OperazioneDaDire(int primo, Segno segno, int secondo);

// A right answer on an addition or a subtraction: "17 più 25, 42".
QString RisultatoDaDire(int primo, Segno segno, int secondo, int risultato);

// An instruction box's text as it is said: its blanks tidied, the buttons named by their rods
// ("+da" is "più decine", "-u" "meno unità"), its numbers left in digits.
QString IstruzioneDaDire(const QString& istruzione);

// What the child typed on a write-in-words screen, read back as written: in lower case (capitals
// may be spelt out letter by letter), split at the number words it is made of, so that each part
// keeps its own stress ("VENTITRE" is "venti tre", "VENTIUNO" "venti uno", "VENTUNO" "ventuno").
// A digit is said alone, so a number typed in digits never sounds like a right answer in words;
// what is not a letter or a digit separates words.
QString ParoleDaDire(const QString& scritto);

// Sentences said one after the other, each ending with a pause; empty ones are left out.
QString Frasi(const QStringList& frasi);
