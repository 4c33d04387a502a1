// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Applicazione;

// Runs the program on the real platform: the command line (help and version need no display),
// Italian dialogs, the font substitutions, the window (full screen, or --finestra) and the start
// screen. `pronto` runs once everything is set up, before the event loop. Returns the exit status.
int EseguiAbaco(int argc, char* argv[], const std::function<void(Applicazione&)>& pronto = {});
