// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame every exercise screen shares: counters, faces, "avanti" with the auto-advance rule,
// the menu bar, the maximum-number choice, opening and activation. A screen adds its exercise:
// its controls, NuovoEsercizio, its answer check and its log entry.

#include "core/exercises/consegna.h"
#include "screens/abacus/cornice.h"
#include "screens/abacus/vistaabaco.h"
#include "ui/contesto.h"
#include "ui/schermo.h"

#include <array>
#include <chrono>
#include <optional>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QToolButton;

// What the frame is made from: the parts of an exercise screen's declaration (screens/catalogue)
// it reads. The declarations last as long as the program.
struct Impianto {
    QString nome;                 // the screen's object name
    QString id;                   // its name in the settings
    const RigaCornice& cornice;   // counters, faces, "avanti", menu bar, maximum, opening and activation
    const GeometriaAbaco& abaco;  // rods, beads and rod buttons
};

class SchermoEsercizio : public Schermo {
    Q_OBJECT
public:
    SchermoEsercizio(const Impianto& impianto, Contesto& contesto);

    // Draws and shows a new exercise.
    virtual void NuovoEsercizio() = 0;

    void carica() override;  // ApriSchermo
    void attiva() override;  // AttivaSchermo

    const RigaCornice& cornice() const { return riga_; }
    // The abacus on this screen (tests and the gallery read and fill it).
    VistaAbaco& abaco() const { return *abaco_; }
    Intero esatti() const { return riga_.contatoriPropri ? esattiLocali_ : c_.sessione.ContaEsatti; }
    Intero errati() const { return riga_.contatoriPropri ? erratiLocali_ : c_.sessione.ContaErrati; }

    // The open maximum frame keeps the focus; otherwise "avanti" while it waits; then where
    // the child works: the answer box once it is open, else the leftmost rod button, else the
    // answer control; the canvas last. Never "Ricomincia", "Cambio" or "Conferma", whose key
    // would undo the child's work or count a wrong answer.
    void fuocoAlSicuro() override;

protected:
    bool focusNextPrevChild(bool avanti) override;
    void keyPressEvent(QKeyEvent* evento) override;
    // A screen put away (for the menu, the sheet) stops the voice: what it said was about it.
    void hideEvent(QHideEvent* evento) override;

    // The control that takes the answer: locked while the screen waits for "avanti".
    virtual QWidget* controlloRisposta() const = 0;
    // Build screens: "in parole" / "in cifre" from the "Numeri" menu.
    virtual void sceltaNumeri(bool /*inCifre*/) {}
    // Opening and activation steps particular to a screen, run after the frame's own
    // and before the new exercise.
    virtual void passo(const Passi& /*passi*/) {}

    // How a wrong try is heard: the wrong-answer clip, or the system beep some screens give
    // for a refused exchange.
    enum class AvvisoErrore { Suono, Bip };

    void SegnaGiusto();
    void SegnaSbagliato(AvvisoErrore avviso = AvvisoErrore::Suono);
    // After a right answer: locks the answer and waits for "avanti", or goes on at once.
    // Returns true when it went on to a new exercise.
    bool ProseguiDopoGiusto();
    // A new exercise as "avanti" starts it, whoever asks (the maximum frame, the "Numeri" menu):
    // the answer control unlocked, "avanti" waiting again, the focus where the child works.
    void iniziaEsercizio();
    // The focus on the leftmost rod button, where the work on the abacus starts.
    void fuocoSullAbaco();
    // The exercise being answered, kept here for every kind of screen. Set, it is written into the
    // program state, and again at every activation: a screen left open behind the menu may see
    // other screens draw there meanwhile.
    void impostaConsegna(const Consegna& consegna);
    const Consegna& consegna() const { return consegna_; }
    // The number to build or read (0 before the first exercise).
    Intero numero() const;

    // The voice, when it is on (nothing happens otherwise). The text is said once the clip under
    // way has ended, in place of whatever was being said; F2 says it again. After a right
    // answer, what the next exercise says follows the answer, in one utterance.
    void annuncia(const QString& testo);
    // A clip started on this screen: the voice waits for its end.
    void clipAvviato(std::chrono::milliseconds durata);
    // How a right answer is said: the number answered.
    virtual QString giustoDaDire() const;
    // What F2 says: the last thing said since the exercise began.
    virtual QString daRipetere() const { return ultimo_; }

    // Logs a right answer (a full log keeps what it has; the answer still counts).
    void registra(const QString& voce);

    // The background for a new exercise, from the screen's colour table.
    void nuovoColore();
    // The bound for random numbers: the chosen maximum, never beyond what the rods can show.
    Intero massimo() const;
    // Focus to a control only when it can take it.
    static void daiFuoco(QWidget* controllo);
    // A number as labels and log entries write it: one blank, then the digits.
    static QString testoNumero(int n);

    Contesto& c_;
    VistaAbaco* abaco_ = nullptr;
    QToolButton* avanti_ = nullptr;
    QWidget* iconaSi_ = nullptr;
    QWidget* iconaNo_ = nullptr;
    QAction* menuParole_ = nullptr;
    QAction* menuCifre_ = nullptr;

private:
    void esegui(const Passi& passi);
    void creaMenu();
    void creaCorniceMassimo();
    void azzeraContatori();
    void avantiPremuto();
    void sceltoMassimo(int indice);
    void apriCornice();
    void chiudiCornice();
    bool corniceAperta() const;
    void fuocoNellaCornice();
    void mostraContatori();
    void esci();
    // NuovoEsercizio, with what was said for the exercise before forgotten.
    void nuovo();
    void invia(const QString& testo);
    void ripeti();

    const RigaCornice& riga_;
    const QString id_;
    Consegna consegna_;
    Intero esattiLocali_ = 0;
    Intero erratiLocali_ = 0;
    QLabel* etichettaEsatti_ = nullptr;
    QLabel* etichettaErrati_ = nullptr;
    QGroupBox* corniceMassimo_ = nullptr;
    QButtonGroup* opzioniMassimo_ = nullptr;
    // The voice: the end of the last clip started, on the platform's steady clock; the last
    // thing said; and, while a right answer moves on, what the next exercise says, held to be
    // said after the answer.
    std::chrono::milliseconds fineClip_{0};
    QString ultimo_;
    std::optional<QStringList> seguito_;
};
