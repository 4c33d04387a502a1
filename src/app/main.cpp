// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programma.h"

// Passes argc and argv through unchanged; EseguiAbaco's result becomes the exit status.
int main(int argc, char* argv[]) { return EseguiAbaco(argc, argv); }
