// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Applicazione;

// Runs the program on the real platform: Italian dialogs, the font substitutions, the full-screen
// window and the start screen. `pronto` runs once everything is set up, before the event loop.
int EseguiAbaco(int argc, char* argv[], const std::function<void(Applicazione&)>& pronto = {});
