// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: `abaco [--finestra] [--voce] [settings]`, `abaco --elenco`,
// `abaco --impostazioni`, `abaco --help`, `abaco --version`. It is read before anything graphical
// starts, so what only prints answers on a machine with no display.

#include "core/settings/impostazioni.h"

#include <QList>
#include <QString>
#include <QStringList>

struct RigaDiComando {
    enum class Azione { SchermoIntero, Finestra, Aiuto, Versione, Elenco, Impostazioni, Errore };
    Azione azione = Azione::SchermoIntero;
    QString errore;  // with Errore: what is wrong, in Italian, without the usage
    // The settings given as options (--esercizio, --esercizi, --alunno, --prosegui, and --voce as
    // "voce = sì"), in the order typed; their values are checked with those of the files.
    QList<Assegnazione> impostazioni;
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
