// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/menu/avvio.h"

#include "core/coloriesuoni.h"
#include "core/informazioni.h"
#include "screens/nomi.h"
#include "ui/schermi.h"

#include <QLabel>
#include <QToolButton>

// The start screen is built from three Comic Sans captions and the Avvio button, all placed in
// twips.
FormAvvio::FormAvvio(Contesto& contesto) : Schermo(kSchermoAvvio, QSize(10515, 8355)), c_(contesto) {
    creaEtichetta(QStringLiteral("Label2(1)"), QStringLiteral("Esercitazioni matematiche"), QRect(1920, 240, 4935, 855),
                  ComicSans(18));
    creaEtichetta(QStringLiteral("Label2(0)"), QStringLiteral("Uso dell'abaco "), QRect(600, 1320, 7575, 1815),
                  ComicSans(48), Qt::AlignCenter);
    creaEtichetta(QStringLiteral("Label2(2)"), QStringLiteral(" stampa esercizi eseguiti"),
                  QRect(840, 3600, 6855, 1095), ComicSans(27.75), Qt::AlignCenter);
    auto* avvio =
        creaBottoneFigura(QStringLiteral("BottoneAvvio"), QStringLiteral("Avvio"),
                          QStringLiteral(":/pictures/avvio.svg"), QRect(2160, 4995, 4425, 1425), ComicSans(24));
    // The figure stands beside the caption, as tall as the button.
    avvio->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    impostaFigura(avvio, QStringLiteral(":/pictures/avvio.svg"));
    connect(avvio, &QToolButton::clicked, this, &FormAvvio::avvia);
    // The button is kept so that attiva can give it the focus.
    avvio_ = avvio;
}

void FormAvvio::attiva() { avvio_->setFocus(Qt::OtherFocusReason); }

// Every load draws a new random background colour, in the same way the menu does.
void FormAvvio::carica() { impostaSfondo(ColoreVB(ColoreMenu(c_.piattaforma.casuale))); }

// The name is asked only when the chiediAlunno setting is on. The menu is shown before this screen
// closes, and since the result of mostra is not checked, the start screen closes even if the menu
// fails to show.
void FormAvvio::avvia() {
    // Asked over the start screen, so the menu comes up once the child has answered.
    if (c_.impostazioni.chiediAlunno.valore) ChiediAlunno(c_);
    c_.schermi.mostra(kSchermoMenu);
    c_.schermi.chiudi(objectName());
}

// The name already in the session is offered as the default, and the answer is limited to
// kLunghezzaNome. The tidied result always replaces the stored name.
void ChiediAlunno(Contesto& contesto) {
    Sessione& s = contesto.sessione;
    s.Alunno = PulisciNome(contesto.piattaforma.dialoghi.chiediTesto(QStringLiteral("Come ti chiami?"),
                                                                     kTitoloProgramma, s.Alunno, kLunghezzaNome));
}
