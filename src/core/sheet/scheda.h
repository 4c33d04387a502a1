// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise sheet as text: composing it from the log, breaking it into print lines, and
// saving it as a Windows-1252 text file. Pure: no widgets, no platform.

#include "core/sessione.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

// The sheet text, CR LF after every line: a blank line, the dated line, "Alunno: <name>" when the
// session has a pupil's name, two blank lines, the heading, a blank line, then one line per row of
// `colonne` entries (each cell eight blanks and the entry), with an empty line after each row when `interlinea` is on.
// Only slots 1 to NumeroEsercizi are read: older text left in the slots above is not part of the log.
QString TestoScheda(const Sessione& sessione, const QString& dataOra, int colonne, bool interlinea);

// The date and time as the locale writes them: short date with a four-digit year, one blank,
// the time with seconds and without a time zone ("16/12/2026 22:10:38" in Italian).
QString DataOraScheda(const QDateTime& istante, const QLocale& locale);

// Breaks the text into print lines of at most larghezza + 1 characters, at blanks; a word longer
// than that is cut into pieces after the line being filled is finished. CR LF ends every line.
QString SpezzaRighe(const QString& testo, int larghezza);

// The bytes of the saved sheet: a double quote, the text with CR LF line ends in Windows-1252
// (one byte per character, '?' for what it cannot hold), a double quote, CR LF.
QByteArray ContenutoScheda(QStringView testo);

// The name the Save-As dialog proposes: "esercizieseguiti", or "esercizieseguiti-<name>" with
// each character a file name cannot hold on a Unix or a FAT/Windows file system (a USB stick)
// made '_': / \ : * ? " < > | and the control characters.
QString NomeScheda(const QString& alunno);

// The folder the Save-As dialog opens in: the program's own when a file can be made there (a copy
// on a USB stick keeps its sheets beside it), else the user's documents folder when it exists,
// else the home folder.
QString CartellaSalvataggio(const QString& cartellaProgramma, const QString& documenti, const QString& casa);

// Writes the sheet to the path through a temporary file renamed into place, so a failure leaves
// any existing file as it was. Anything but a regular file at the path is refused.
bool SalvaScheda(const QString& percorso, const QString& testo);
