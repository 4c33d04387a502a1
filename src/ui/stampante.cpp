// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/stampante.h"

#include <QBuffer>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>

#include <cups/cups.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// The pieces of a line that each fit the page width: a line too wide goes on over the next
// printed lines, broken after its last blank that fits (inside a word only when the word alone
// is wider than the page), so no text runs off the right edge of the paper.
QStringList PezziNellaPagina(const QString& riga, const QFontMetrics& fm, int larghezza) {
    QStringList pezzi;
    qsizetype inizio = 0;
    qsizetype dopoBlank = -1;  // just after the last blank of the piece being measured
    int misura = 0;
    for (qsizetype i = 0; i < riga.size(); ++i) {
        // Advances added one by one: kerning only narrows the drawn line, so a piece always fits.
        misura += fm.horizontalAdvance(riga.at(i));
        if (misura > larghezza && i > inizio) {
            const qsizetype taglio = dopoBlank > inizio ? dopoBlank : i;
            pezzi << riga.sliced(inizio, taglio - inizio);
            inizio = taglio;
            dopoBlank = -1;
            misura = 0;
            for (qsizetype k = inizio; k <= i; ++k) misura += fm.horizontalAdvance(riga.at(k));
        }
        if (riga.at(i) == QLatin1Char(' ')) dopoBlank = i + 1;
    }
    pezzi << riga.sliced(inizio);
    return pezzi;
}

}  // namespace

bool StampaSu(QPagedPaintDevice& dispositivo, const QString& testo, const QString& famiglia, int punti) {
    QPainter p;
    if (!p.begin(&dispositivo)) return false;
    QFont f(famiglia);
    f.setPointSize(punti);
    p.setFont(f);
    const QFontMetrics fm(p.fontMetrics());
    const int altezzaPagina = p.viewport().height();
    const int larghezzaPagina = p.viewport().width();
    int y = 0;
    QString t = testo;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList righe = t.split(QLatin1Char('\n'));
    for (const QString& riga : righe) {
        for (const QString& pezzo : PezziNellaPagina(riga, fm, larghezzaPagina)) {
            if (y + fm.height() > altezzaPagina && y > 0) {
                if (!dispositivo.newPage()) {
                    p.end();
                    return false;
                }
                y = 0;
            }
            p.drawText(0, y + fm.ascent(), pezzo);
            y += fm.lineSpacing();
        }
    }
    return p.end();
}

QMarginsF MarginiPagina(const QMarginsF& minimi) {
    constexpr double kMargine = 15;
    return {std::max(kMargine, minimi.left()), std::max(kMargine, minimi.top()), std::max(kMargine, minimi.right()),
            std::max(kMargine, minimi.bottom())};
}

namespace {

// The printer to print on: the default one, else the only one there is.
QPrinterInfo Destinazione() {
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (!predefinita.isNull()) return predefinita;
    const QList<QPrinterInfo> tutte = QPrinterInfo::availablePrinters();
    return tutte.size() == 1 ? tutte.constFirst() : QPrinterInfo();
}

// The page as a PDF the size of the printer's paper, within its margins.
std::optional<QByteArray> Pagine(const QPrinterInfo& destinazione, const QString& lavoro, const QString& testo,
                                 const QString& famiglia, int punti) {
    QPageLayout pagina = QPrinter(destinazione, QPrinter::HighResolution).pageLayout();
    pagina.setUnits(QPageLayout::Millimeter);
    if (!pagina.setMargins(MarginiPagina(pagina.minimumMargins()))) return std::nullopt;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter scrittore(&pdf);
        scrittore.setTitle(lavoro);
        scrittore.setCreator(QGuiApplication::applicationDisplayName());
        scrittore.setResolution(1200);
        if (!scrittore.setPageLayout(pagina) || !StampaSu(scrittore, testo, famiglia, punti)) return std::nullopt;
    }
    return pdf.data();
}

// Hands the PDF to CUPS as one job; false when any step fails.
bool Invia(const QString& stampante, const QString& lavoro, const QByteArray& pdf) {
    const QByteArray nome = stampante.toLocal8Bit();
    const QByteArray titolo = lavoro.toUtf8();
    // The options the user or the administrator chose for this printer (lpoptions), as lp takes them.
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nome.constData(), nullptr), [](cups_dest_t* d) {
            if (d) cupsFreeDests(1, d);
        });
    const int opzioni = dest ? dest->num_options : 0;
    cups_option_t* valori = dest ? dest->options : nullptr;
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, nome.constData(), titolo.constData(), opzioni, valori);
    if (job <= 0) return false;
    bool riuscito = false;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, nome.constData(), job, titolo.constData(), CUPS_FORMAT_PDF, 1) ==
        HTTP_STATUS_CONTINUE) {
        const bool scritto = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(),
                                                  static_cast<size_t>(pdf.size())) == HTTP_STATUS_CONTINUE;
        // Finished even after a failed write, so the request is closed.
        riuscito = cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE && scritto;
    }
    // A job left half made would wait in the queue for ever.
    if (!riuscito) cupsCancelJob2(CUPS_HTTP_DEFAULT, nome.constData(), job, 0);
    return riuscito;
}

}  // namespace

EsitoStampa StampanteQt::stampa(const QString& lavoro, const QString& testo, const QString& famiglia, int punti) {
    // Finding the printer and handing it the job talk to CUPS, which may take a moment.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto fine = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    const QPrinterInfo destinazione = Destinazione();
    if (destinazione.isNull()) return EsitoStampa::NessunaStampante;
    const std::optional<QByteArray> pdf = Pagine(destinazione, lavoro, testo, famiglia, punti);
    if (!pdf || !Invia(destinazione.printerName(), lavoro, *pdf)) return EsitoStampa::NonRiuscita;
    return EsitoStampa::Stampato;
}
