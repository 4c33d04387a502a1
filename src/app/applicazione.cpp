// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/applicazione.h"

#include "screens/catalogue/catalogo.h"
#include "screens/menu/avvio.h"
#include "screens/menu/menu.h"
#include "screens/nomi.h"
#include "screens/sheet/formstampa.h"
#include "ui/stile.h"

void AggiungiSchermi(Schermi& schermi, Contesto& contesto) {
    schermi.aggiungi(kSchermoAvvio, [&contesto] { return new FormAvvio(contesto); });
    schermi.aggiungi(kSchermoMenu, [&contesto] { return new FormMenu(contesto); });
    schermi.aggiungi(kSchermoScheda, [&contesto] { return new formStampa(contesto); });
    AggiungiEsercizi(schermi, contesto);
}

Applicazione::Applicazione(Piattaforma& piattaforma, std::function<void()> termina, Impostazioni impostazioni)
    : impostazioni(std::move(impostazioni)),
      schermi(finestra),
      contesto{sessione, piattaforma, schermi, std::move(termina), this->impostazioni} {
    InstallaStileScalato();
    AggiungiSchermi(schermi, contesto);
    // Closing the window from outside, on any screen, asks what the menu's "Esci" asks.
    finestra.impostaChiusura([this] { return ChiediUscita(contesto); });
}

void Applicazione::Main() {
    sessione.NumeroMassimo = 99;
    // The menu waits for "avanti" unless the teacher chose otherwise.
    sessione.ProsegueAutomatico = impostazioni.prosegui.valore;
    sessione.Alunno = impostazioni.alunno.valore;
    // Straight into the exercise the teacher chose, as its menu button opens it; its "Esci" leads
    // to the menu. The name is then asked over it, as over the start screen.
    if (const Schermata* inizio = SchermataConId(impostazioni.esercizio.valore);
        inizio && ApriEsercizio(contesto, *inizio)) {
        if (impostazioni.chiediAlunno.valore) ChiediAlunno(contesto);
        return;
    }
    schermi.mostra(kSchermoAvvio);
}
