// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's settings: the exercises the menu offers, the one the program starts in, the menu's
// starting mode, the default maximum of an exercise, the pupil's name, the name question and the
// voice. They come from the lab's and the user's abaco.conf and from the command line, each later
// source overriding an earlier one key by key; the program never writes them. Pure: the files'
// bytes and the options come in, the settings in effect and what was wrong come out.

#include "core/intero.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <span>

// An exercise as the settings name it.
struct EsercizioNoto {
    QString id;
    QList<Intero> massimi;  // the values its maximum frame offers; empty when it has no such frame
    Intero massimo = 0;     // with a frame: the maximum it opens with unless told otherwise
};

// Where a value came from.
struct Origine {
    enum class Tipo { Predefinita, File, RigaDiComando };
    Tipo tipo = Tipo::Predefinita;
    QString file;     // File: its path
    int riga = 0;     // File: its line, from 1
    QString opzione;  // RigaDiComando: the option as typed, "--alunno"

    static Origine daFile(const QString& file, int riga) { return {Tipo::File, file, riga, {}}; }
    static Origine daOpzione(const QString& opzione) { return {Tipo::RigaDiComando, {}, 0, opzione}; }
};

// One "chiave = valore" as it was written, and where.
struct Assegnazione {
    QString chiave;
    QString valore;
    Origine origine;
};

// A line or an option that was left out, and why.
struct ErroreImpostazione {
    Origine origine;
    QString chiave;  // empty when the line names none
    QString testo;   // what is wrong, in Italian
};

template <typename T>
struct Impostata {
    T valore{};
    Origine origine;
};

struct Impostazioni {
    Impostata<QStringList> esercizi;           // the ids the menu offers; empty: every exercise
    Impostata<QString> esercizio;              // the exercise the program starts in; empty: the start screen
    Impostata<bool> prosegui;                  // the menu's starting mode: true for going on automatically
    QMap<QString, Impostata<Intero>> massimi;  // by id: the default maximum of the exercises given
    Impostata<QString> alunno;                 // the pupil's name, tidied; empty: none
    Impostata<bool> chiediAlunno;              // "Come ti chiami?" before the menu
    Impostata<bool> voce;                      // the numbers read aloud

    // Whether the menu offers the exercise.
    bool offerto(const QString& id) const;
    // The exercise's default maximum: the one set, else the given one.
    Intero massimo(const QString& id, Intero predefinito) const;
};

// The settings in effect and what was left out on the way.
struct LetturaImpostazioni {
    Impostazioni impostazioni;
    QList<ErroreImpostazione> errori;
};

// The assignments of one file, as QSettings writes its INI form: UTF-8, "chiave = valore" lines,
// no section or [General], comment lines starting with ';' or '#', a ';' after an unquoted value
// starting a comment, a value in double quotes keeping its blanks, ';' and ',' (\" and \\ inside).
// A line that is none of these is reported and left out.
QList<Assegnazione> LeggiFileImpostazioni(const QByteArray& contenuto, const QString& file,
                                          QList<ErroreImpostazione>& errori);

// Applies the assignments in order onto the defaults, a later one overriding an earlier one with
// the same key. An assignment with an unknown key, a bad value or an unknown exercise is reported
// and left out: the setting keeps what it had. A starting exercise the menu would not offer is
// reported at its own assignment and dropped.
LetturaImpostazioni ComponiImpostazioni(const QList<Assegnazione>& assegnazioni,
                                        std::span<const EsercizioNoto> esercizi);

// "<file>, riga 4: prosegui: ..." or "--prosegui: ...".
QString DescriviErrore(const ErroreImpostazione& errore);

// Every setting in effect, one "chiave = valore" line each with where it came from after a ';'
// (so the report reads as a settings file); a default maximum for each exercise with a frame.
QString DescriviImpostazioni(const Impostazioni& impostazioni, std::span<const EsercizioNoto> esercizi);

// A pupil's name as the program keeps it: blanks of any kind made one blank, control and format
// characters removed, trimmed, at most 40 characters.
QString PulisciNome(const QString& nome);
inline constexpr int kLunghezzaNome = 40;
