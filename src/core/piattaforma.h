// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the program asks of the outside world, one small interface each.
// The real versions (qtpiattaforma.h) use Qt; the scripted ones (scripted.h) let tests and the
// gallery pin every draw, answer every question and record every sound.

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <chrono>
#include <optional>

// One generator for the whole run: values uniform in [0, 1).
class Casuale {
public:
    virtual ~Casuale() = default;
    virtual double Rnd() = 0;
};

class Orologio {
public:
    virtual ~Orologio() = default;
    virtual QDateTime adesso() const = 0;
    // The user's locale; Italian where the system says C/POSIX.
    virtual QLocale locale() const = 0;
    // A steady clock, from an arbitrary start: what the program times, never the date.
    virtual std::chrono::milliseconds trascorso() const = 0;
};

class Dialoghi {
public:
    virtual ~Dialoghi() = default;
    // Question icon, Yes and No; true on Yes.
    virtual bool domanda(const QString& testo, const QString& titolo) = 0;
    // Information icon, OK.
    virtual void informa(const QString& testo, const QString& titolo) = 0;
    // Stop icon, Yes and No with No as the default; true on Yes.
    virtual bool stop(const QString& testo, const QString& titolo) = 0;
    // Warning icon, OK.
    virtual void avvisa(const QString& testo, const QString& titolo) = 0;
    // A question, a one-line field holding `iniziale` and taking at most `lunghezza` characters,
    // and OK: what the field holds when the box closes, which may be empty.
    virtual QString chiediTesto(const QString& testo, const QString& titolo, const QString& iniziale,
                                int lunghezza) = 0;
    // Save-As: the chosen path, or nothing when the user cancels.
    virtual std::optional<QString> salvaConNome(const QString& cartella, const QString& nome,
                                                const QString& filtro) = 0;
};

class Suoni {
public:
    virtual ~Suoni() = default;
    // Starts the clip and returns at once, with how long it plays; a new clip stops the one
    // playing. A clip that cannot be played gives the system beep, and plays for no time.
    virtual std::chrono::milliseconds riproduci(const QString& percorso) = 0;
    virtual void beep() = 0;
};

enum class EsitoStampa {
    Stampato,          // the job is in the printer's queue
    NessunaStampante,  // no printer to print on
    NonRiuscita,       // the job could not be made or was refused
};

class Stampante {
public:
    virtual ~Stampante() = default;
    // Prints the text from the top left of the page's printable area in the given font, as a job
    // of the given name, and says how it went.
    virtual EsitoStampa stampa(const QString& lavoro, const QString& testo, const QString& famiglia, int punti) = 0;
};

// Numbers and instructions read aloud, for children who cannot read them yet.
class SintesiVocale {
public:
    virtual ~SintesiVocale() = default;
    // Says the text, starting `dopo` from now, in place of whatever it was saying or was about to
    // say. Returns at once.
    virtual void di(const QString& testo, std::chrono::milliseconds dopo) = 0;
    // Stops speaking, and drops what it was about to say.
    virtual void taci() = 0;
};

struct Piattaforma {
    Casuale& casuale;
    Orologio& orologio;
    Dialoghi& dialoghi;
    Suoni& suoni;
    Stampante& stampante;
    QString cartellaProgramma;      // the folder that holds the program
    QString cartellaSuoni;          // the folder of the clips (see CartellaSuoni)
    SintesiVocale* voce = nullptr;  // none unless the voice is turned on
};
