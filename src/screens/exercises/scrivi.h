#pragma once
// Read the abacus: it shows a number and the child writes it, in digits or in Italian words,
// then gives the answer with Enter.

#include "screens/abacus/esercizio.h"
#include "screens/exercises/casella.h"

class QLabel;
class RegistroSchermi;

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

// What differs between the eight reading screens.
struct RigaScrivi {
    const char* nome;
    Scrittura scrittura;
    bool daUnoANove;  // units: 1 to 9; otherwise 0 to the maximum − 1
    const char* casella;  // object name of the answer box
    QRect casellaTwips;
    Carattere carattereCasella;
    const char* istruzione;  // object name of the instruction label
    const char* testoIstruzione;
    QRect istruzioneTwips;
    Carattere carattereIstruzione;
    Qt::Alignment allineamento;
    CasellaRisposta::Invio invio;
    CasellaRisposta::Filtro filtro;
    Letto letto;
    bool fuocoDopoNuovo;  // a new exercise puts the focus in the box
};

class Scrivi : public SchermoEsercizio {
    Q_OBJECT
public:
    Scrivi(const RigaScrivi& riga, Contesto& contesto);

    void NuovoEsercizio() override;

protected:
    QWidget* controlloRisposta() const override;

private:
    void controlla();
    bool giusta(const QString& testo) const;

    const RigaScrivi& riga_;
    CasellaRisposta* casella_ = nullptr;
};

void RegistraScrivi(RegistroSchermi& registro, Contesto& contesto);
