// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each part of the program adds its scenes: a file name and a function that brings the program
// to the state worth seeing. The gallery grabs the window after each one.

#include "screens/abacus/esercizio.h"
#include "scripted/ambiente.h"

#include <QAbstractButton>

#include <QString>

#include <functional>
#include <vector>

struct Scena {
    QString file;  // without extension
    std::function<void(Ambiente&)> prepara;
    QSize dimensione = QSize(1024, 768);  // of the window
    Impostazioni impostazioni = {};       // the teacher's, none unless given
};

// The two sizes the window is seen at: a small laptop's and a 4K monitor's.
inline const QSize k4K(3840, 2160);

using Scene = std::vector<Scena>;

// Start-up, "Avvio", then the exercise screen behind a menu button.
inline SchermoEsercizio* Apri(Ambiente& a, const char* bottone) {
    a.app.Main();
    a.schermi().attivo()->findChild<QAbstractButton*>(QStringLiteral("BottoneAvvio"))->click();
    a.schermi().attivo()->findChild<QAbstractButton*>(QString::fromLatin1(bottone))->click();
    return qobject_cast<SchermoEsercizio*>(a.schermi().attivo());
}

void SceneApp(Scene& scene);
void SceneCostruisci(Scene& scene);
void ScenePiene(Scene& scene);
void SceneScheda(Scene& scene);
void SceneLettura(Scene& scene);
void SceneAritmetica(Scene& scene);
void SceneScala(Scene& scene);
void SceneTastiera(Scene& scene);
void SceneMisure(Scene& scene);
