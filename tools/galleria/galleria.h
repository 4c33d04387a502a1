#pragma once
// Each part of the program adds its scenes: a file name and a function that brings the program
// to the state worth seeing. The gallery grabs the window after each one.

#include "ui/ambiente.h"

#include <QString>

#include <functional>
#include <vector>

struct Scena {
    QString file;  // without extension
    std::function<void(Ambiente&)> prepara;
};

using Scene = std::vector<Scena>;

void SceneApp(Scene& scene);
void SceneCostruisci(Scene& scene);
void SceneScheda(Scene& scene);
void SceneLettura(Scene& scene);
void SceneAritmetica(Scene& scene);
