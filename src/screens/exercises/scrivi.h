// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Read the abacus: it shows a number and the child writes it, in digits or in Italian words,
// then gives the answer with Enter.

#include "screens/abacus/esercizio.h"
#include "screens/exercises/casella.h"

class QLabel;

// How the answer is written.
enum class Scrittura {
    Cifre,   // read by the numeric rule; the log keeps the number
    Parole,  // compared with the number's words; the log keeps the text as typed
};

// What of the typed text is read as a number.
enum class Letto {
    Tutto,      // the whole text: the point is the decimal point
    SoloCifre,  // its digits only: points, blanks and signs dropped
};

// What differs between the eight reading screens. Places are in twips.
struct RigaScrivi {
    Scrittura scrittura;
    bool daUnoANove = false;  // units: 1 to 9; otherwise 0 to the maximum − 1
    // The box the child types the answer in.
    struct Casella {
        const char* nome;
        QRect twips;
        Carattere carattere;
    } casella;
    // The caption that says what to write.
    struct Istruzione {
        const char* nome;
        const char* testo;
        QRect twips;
        Carattere carattere;
        Qt::Alignment allineamento;
    } istruzione;
    CasellaRisposta::Invio invio;              // Enter gives the answer on its press or on its release
    CasellaRisposta::Filtro filtro = nullptr;  // what a typed character becomes (nullptr: itself)
    Letto letto = Letto::Tutto;
    bool fuocoDopoNuovo = false;  // a new exercise puts the focus in the box
};

class Scrivi : public SchermoEsercizio {
    Q_OBJECT
public:
    Scrivi(const Impianto& impianto, const RigaScrivi& riga, Contesto& contesto);

    void NuovoEsercizio() override;

protected:
    QWidget* controlloRisposta() const override;
    // On the screens answered in words, what is typed, read back as written.
    QString daRipetere() const override;

private:
    void controlla();
    bool giusta(const QString& testo) const;

    const RigaScrivi& riga_;
    CasellaRisposta* casella_ = nullptr;
};

// The key filter of the thousands screen: the Italian thousands point typed shows as a blank, so
// 1.234 reads 1 234.
char16_t PuntoInSpazio(char16_t codice);
