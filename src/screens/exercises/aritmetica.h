// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the addition and subtraction screens share: an operation drawn by the screen's rule and
// written out, the count labels under the rods, the exchange buttons, "Ricomincia", and the answer
// box judged on the release of Enter against the drawn result, never against the abacus.

#include "core/exercises/operazione.h"
#include "core/voice/parlato.h"
#include "screens/abacus/esercizio.h"
#include "screens/exercises/casella.h"

#include <QLineEdit>

#include <array>

class QLabel;
class QToolButton;

// The step every worked exercise starts from, again after "Ricomincia"; each kind numbers the
// steps after it.
inline constexpr Intero kPrimaFase = 1;

// The boxed instruction that leads the child.
struct Istruzione {
    const char* nome = nullptr;  // nullptr: the screen has none
    QRect twips;
    Carattere carattere;
    bool bianca = true;  // white, or the screen's background showing through
};

// The bead count written under each rod, on the system's window colour (empty: no such rod).
struct ContiAste {
    QRect u;       // Label3
    QRect da;      // Label4
    QRect h = {};  // Label5
};

// The exchange buttons, each between two neighbouring rods (empty: none).
struct Cambi {
    QRect uDa = {};  // BottoneCambio: units and tens
    QRect daH = {};  // BottoneCambio2: tens and hundreds
};

// What the addition and subtraction screens have in common and may differ in. Places are in twips.
struct RigaAritmetica {
    Estrazione estrazione;
    bool fasi = false;       // guided steps, each announced in the instruction box with the step chime
    bool bipCambio = false;  // a refused exchange beeps instead of playing the wrong-answer clip
    // Text1, the box the result is typed in.
    struct Risposta {
        QRect twips;
        bool centrata = false;
    } risposta;
    Istruzione istruzione = {};
    ContiAste conti;
    Cambi cambi = {};
    QRect ricomincia;  // Bot_ricomincia: empties the abacus and starts the steps again
};

class SchermoAritmetico : public SchermoEsercizio {
    Q_OBJECT
public:
    // segno: the operation's sign; figuraCambio: the picture of the exchange buttons.
    SchermoAritmetico(const Impianto& impianto, const RigaAritmetica& riga, Segno segno, const QString& figuraCambio,
                      Contesto& contesto);

    void NuovoEsercizio() final;

    // The operation being worked (all 0 before the first exercise).
    const Operazione& operazione() const;

protected:
    QWidget* controlloRisposta() const override;
    // The whole operation with its result.
    QString giustoDaDire() const override;

    // The operation as it is written: first term, second term, result (the expected answer).
    virtual std::array<int, 3> scritta() const = 0;
    // The instruction that starts an exercise (empty: none).
    virtual QString primaIstruzione() const = 0;
    // The check after the child put a bead on.
    virtual void Controlla() = 0;
    // The check after the child took a bead off.
    virtual void controllaDopoTolta() { Controlla(); }
    // The exchange of a button, named by the lower of its two rods.
    virtual EsitoCambio cambia(Posto asta) = 0;
    virtual void dopoCambio() {}
    // "Ricomincia" after the abacus is empty and the exchange buttons are enabled again.
    virtual void dopoRicomincia() = 0;

    const RigaAritmetica& riga() const { return riga_; }
    Intero fase() const { return fase_; }
    void impostaFase(Intero fase) { fase_ = fase; }
    // The instruction box shows the text (a screen without one ignores it); the voice says it
    // when it is new.
    void istruisci(const QString& testo);
    // The step chime.
    void suonaFase();
    // The answer box emptied and shown, with the focus when it can take it.
    void apriRisposta();
    // No rod holds ten beads or more: the abacus reads as digits.
    bool comeCifre() const;
    void aggiornaConti();
    QLineEdit* risposta() const;

    // A template with %1 filled by the text of n.
    static QString componi(const char* modello, int n);

private:
    void cambio(Posto asta, QToolButton* bottone);
    void ricomincia();
    void invio();
    void abilitaCambi();

    // The operation as written: "17 + 25 = ".
    QString testoOperazione() const;

    const RigaAritmetica& riga_;
    const Segno segno_;
    Intero fase_ = kPrimaFase;
    QLabel* numero_ = nullptr;
    CasellaRisposta* risposta_ = nullptr;
    QLabel* istruzione_ = nullptr;
    std::array<QLabel*, 3> conti_{};  // units, tens, hundreds
    QToolButton* cambio_ = nullptr;
    QToolButton* cambio2_ = nullptr;
};
