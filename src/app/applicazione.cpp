#include "app/applicazione.h"

#include "app/avvio.h"
#include "app/menu.h"
#include "exercises/addizioni.h"
#include "exercises/costruisci.h"
#include "exercises/scrivi.h"
#include "exercises/sottrazioni.h"
#include "sheet/formstampa.h"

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
    RegistraSchermi(registro, contesto);
}

void Applicazione::Main() {
    sessione.NumeroMassimo = 99;
    registro.Mostra(QStringLiteral("FormAvvio"));
}
