// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real printer: the system's default printer, through CUPS.

#include "core/piattaforma.h"

#include <QMarginsF>

class QPagedPaintDevice;

// Prints on the default printer, or on the only printer when none is the default. The page is
// drawn as PDF at the printer's paper size and handed to CUPS as one job, whose every step is
// checked: a queue that refuses jobs, or a CUPS that cannot be reached, is a failed print.
class StampanteQt : public Stampante {
public:
    EsitoStampa stampa(const QString& lavoro, const QString& testo, const QString& famiglia, int punti) override;
};

// The page's margins, in millimetres: 15 on every side, or the printer's own minimum where larger.
QMarginsF MarginiPagina(const QMarginsF& minimiPrinter);

// Draws text on an open print device: from the top left, line by line, a new page when one is full.
// Shared by the system printer and by PDF output.
bool StampaSu(QPagedPaintDevice& dispositivo, const QString& testo, const QString& famiglia, int punti);
