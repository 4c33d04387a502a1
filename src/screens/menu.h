#pragma once

#include "ui/contesto.h"
#include "ui/schermo.h"

class QRadioButton;

// The exercise menu: loaded afresh at every visit, it empties the log.
class FormMenu : public Schermo {
    Q_OBJECT
public:
    explicit FormMenu(Contesto& contesto);
    void Carica() override;

    // One exercise button of the menu.
    struct Voce {
        const char* bottone;
        const char* didascalia;
        int sinistra, alto;
        const char* schermo;
        const QString* titolo;  // nothing for Form4, which stores its heading itself
    };

private:
    void apri(const Voce& voce);
    void ChiediUscita();

    Contesto& c_;
    QRadioButton* automatico_ = nullptr;  // Option1(0)
    QRadioButton* attende_ = nullptr;     // Option1(1)
};
