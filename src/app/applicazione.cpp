// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/applicazione.h"

#include "screens/avvio.h"
#include "screens/exercises/addizioni.h"
#include "screens/exercises/costruisci.h"
#include "screens/exercises/scrivi.h"
#include "screens/exercises/sottrazioni.h"
#include "screens/menu.h"
#include "screens/sheet/formstampa.h"
#include "ui/stile.h"

void RegistraSchermi(RegistroSchermi& registro, Contesto& contesto) {
    registro.registra(QStringLiteral("FormAvvio"), [&contesto] { return new FormAvvio(contesto); });
    registro.registra(QStringLiteral("FormMenu"), [&contesto] { return new FormMenu(contesto); });
    RegistraCostruisci(registro, contesto);
    RegistraScheda(registro, contesto);
    RegistraScrivi(registro, contesto);
    RegistraAddizioni(registro, contesto);
    RegistraSottrazioni(registro, contesto);
}

Applicazione::Applicazione(Piattaforma& piattaforma, std::function<void()> termina)
    : registro(finestra), contesto{sessione, piattaforma, registro, std::move(termina)} {
    InstallaStileScalato();
    RegistraSchermi(registro, contesto);
    // Closing the window from outside, on any screen, asks what the menu's "Esci" asks.
    finestra.impostaChiusura([this] { return ChiediUscita(contesto); });
}

void Applicazione::Main() {
    sessione.NumeroMassimo = 99;
    registro.Mostra(QStringLiteral("FormAvvio"));
}
