// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: `abaco [--finestra] [--voce]`, `abaco --help`, `abaco --version`. It is read before
// anything graphical starts, so help and version answer on a machine with no display.

#include <QString>
#include <QStringList>

struct RigaDiComando {
    enum class Azione { SchermoIntero, Finestra, Aiuto, Versione, Errore };
    Azione azione = Azione::SchermoIntero;
    QString errore;     // with Errore: what is wrong, in Italian, without the usage
    bool voce = false;  // --voce: numbers and instructions read aloud
};

// Reads the arguments as main() receives them, the program's name first. Prints nothing.
RigaDiComando LeggiRigaDiComando(const QStringList& argomenti);

// The two lines of the usage, printed after an error.
QString TestoUso();
// The usage, what the program is and its options, for --help.
QString TestoAiuto();
// "Abaco <version>" and the licence.
QString TestoVersione();

// What Qt's platform plugin said when no display could be reached, in Italian: the reasons it
// gives most (no connection to the display, a plugin missing or not loading); empty for any other,
// which is better left out than printed in English.
QString MotivoInItaliano(const QString& messaggioQt);
