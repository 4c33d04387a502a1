// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program on the scripted platform, for tests and the gallery.

#include "app/applicazione.h"
#include "scripted/scripted.h"
#include "ui/schermo.h"

#include <QCoreApplication>

struct Ambiente {
    CasualeScriptato casuale;
    OrologioScriptato orologio;
    DialoghiScriptati dialoghi;
    SuoniScriptati suoni;
    StampanteScriptata stampante;
    SintesiScriptata voce;  // heard only once a test sets piattaforma.voce to it
    Piattaforma piattaforma{casuale,
                            orologio,
                            dialoghi,
                            suoni,
                            stampante,
                            QCoreApplication::applicationDirPath(),
                            QCoreApplication::applicationDirPath() + QStringLiteral("/suoni")};
    bool terminato = false;
    Impostazioni impostazioni;
    Applicazione app{piattaforma, [this] { terminato = true; }, impostazioni};

    Sessione& sessione() { return app.sessione; }
    Schermi& schermi() { return app.schermi; }

    // Shows the window at a fixed size, so geometry is the same on every machine.
    explicit Ambiente(QSize dimensione = QSize(1024, 768)) { mostra(dimensione); }
    // The same, with the teacher's settings.
    explicit Ambiente(Impostazioni scelte, QSize dimensione = QSize(1024, 768)) : impostazioni(std::move(scelte)) {
        mostra(dimensione);
    }
    // The same, printing on another printer: the real one, in the tests that print.
    explicit Ambiente(Stampante& altra, QSize dimensione = QSize(1024, 768))
        : piattaforma{casuale,
                      orologio,
                      dialoghi,
                      suoni,
                      altra,
                      QCoreApplication::applicationDirPath(),
                      QCoreApplication::applicationDirPath() + QStringLiteral("/suoni")} {
        mostra(dimensione);
    }

private:
    void mostra(QSize dimensione) {
        app.finestra.resize(dimensione);
        app.finestra.show();
    }
};
