// SPDX-License-Identifier: GPL-3.0-or-later
// The parts Qt draws, beside the scaled screens: the menu, a message box, the maximum frame,
// the menu bar with a menu open and the Save-As dialog, on a small screen and on a 4K one.

#include "galleria.h"

#include "core/informazioni.h"
#include "ui/qtpiattaforma.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMenu>
#include <QMenuBar>
#include <QThread>

#include <algorithm>

namespace {

// A dialog left open over the window, in its middle, as the window manager would place it, and
// active, so its focus mark shows.
void AlCentro(Ambiente& a, QWidget* dialogo) {
    dialogo->show();
    dialogo->move(a.app.finestra.mapToGlobal(a.app.finestra.rect().center() - dialogo->rect().center()));
    QApplication::setActiveWindow(dialogo);
}

void Menu(Ambiente& a) {
    a.casuale.script({0.0, 0.60});  // the menu on pure blue: white captions
    a.app.Main();
    a.schermi().attivo()->findChild<QAbstractButton*>(QStringLiteral("BottoneAvvio"))->click();
}

// One of the program's message boxes over the menu.
void Messaggio(Ambiente& a, QMessageBox::Icon icona, const QString& testo, const QString& titolo,
               QMessageBox::StandardButtons bottoni, QMessageBox::StandardButton predefinito) {
    Menu(a);
    AlCentro(
        a,
        NuovoMessaggio(&a.app.finestra, icona, testo, titolo, bottoni, predefinito).release());  // the window owns it
}

// A folder of the gallery's own, with a few sheets saved on fixed dates, so the Save-As picture is
// the same on every machine.
QString CartellaSchede() {
    const QString cartella = QDir::temp().filePath(QStringLiteral("abaco-galleria/Documenti"));
    QDir().mkpath(cartella);
    int giorno = 14;
    for (const char* nome : {"esercizi-lunedi.TXT", "esercizi-martedi.TXT", "esercizi-mercoledi.TXT"}) {
        QFile f(QDir(cartella).filePath(QString::fromLatin1(nome)));
        if (f.open(QIODevice::WriteOnly)) f.write("\" Esercizi eseguiti\r\n\"\r\n");
        f.close();
        // Dated once written: closing a file just written would date it now.
        if (f.open(QIODevice::ReadOnly))
            f.setFileTime(QDateTime(QDate(2026, 12, giorno++), QTime(10, 30)), QFileDevice::FileModificationTime);
    }
    return cartella;
}

// The dialog lists a folder on a thread of its own, then sorts it: the picture waits until the three
// sheets are listed in order, or on a busy machine it may show an empty or unsorted list.
void AttendiElenco(QFileDialog& dialogo, const QString& cartella) {
    auto* modello = dialogo.findChild<QFileSystemModel*>();
    if (modello == nullptr) return;
    const auto elencato = [&] {
        const QModelIndex radice = modello->index(cartella);
        QStringList nomi;
        for (int riga = 0; riga < modello->rowCount(radice); ++riga)
            nomi << modello->index(riga, 0, radice).data().toString();
        return nomi.size() == 3 && std::is_sorted(nomi.begin(), nomi.end());
    };
    QElapsedTimer tempo;
    tempo.start();
    while (!elencato() && tempo.elapsed() < 10000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

}  // namespace

void SceneScala(Scene& scene) {
    for (const auto& [suffisso, dimensione] : {std::pair{"", QSize(1024, 768)}, std::pair{"-4k", k4K}}) {
        const QString s = QString::fromLatin1(suffisso);
        scene.push_back({QStringLiteral("scala-menu") + s, Menu, dimensione});
        // The four message boxes: the question, the about box, the overwrite question with No as
        // its default, the warning.
        scene.push_back({QStringLiteral("scala-messaggio") + s,
                         [](Ambiente& a) {
                             Messaggio(a, QMessageBox::Question, QStringLiteral("Vuoi uscire dal programma?"),
                                       kTitoloProgramma, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
                         },
                         dimensione});
        scene.push_back({QStringLiteral("scala-informazioni") + s,
                         [](Ambiente& a) {
                             Messaggio(a, QMessageBox::Information, TestoInformazioni(), kTitoloProgramma,
                                       QMessageBox::Ok, QMessageBox::Ok);
                         },
                         dimensione});
        scene.push_back({QStringLiteral("scala-sovrascrivo") + s,
                         [](Ambiente& a) {
                             Messaggio(a, QMessageBox::Critical, QStringLiteral("Sovrascrivo la scheda esistente?"),
                                       kTitoloProgramma, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
                         },
                         dimensione});
        scene.push_back({QStringLiteral("scala-avviso") + s,
                         [](Ambiente& a) {
                             Messaggio(a, QMessageBox::Warning,
                                       QStringLiteral("Errore nel salvataggio. Per favore riprova."), kNomeProgramma,
                                       QMessageBox::Ok, QMessageBox::Ok);
                         },
                         dimensione});
        scene.push_back(
            {QStringLiteral("scala-massimo") + s,
             [](Ambiente& a) {
                 a.casuale.script({0.5, 0.5, 0.3, 0.5});
                 auto* e = Apri(a, "Command2");
                 e->findChild<QAction*>(QStringLiteral("mnuMassimo"))->trigger();
                 e->findChild<QAbstractButton*>(QStringLiteral("OpzioneNumeroMassimo(4)"))->setChecked(true);
                 e->findChild<QAction*>(QStringLiteral("mnuMassimo"))->trigger();
             },
             dimensione});
        scene.push_back({QStringLiteral("scala-numeri") + s,
                         [](Ambiente& a) {
                             a.casuale.script({0.5, 0.5, 0.3, 0.5});
                             auto* e = Apri(a, "Command13");
                             auto* numeri = e->findChild<QMenu*>(QStringLiteral("MenuNumero"));
                             auto* barra = e->findChild<QMenuBar*>();
                             numeri->popup(
                                 barra->mapToGlobal(barra->actionGeometry(numeri->menuAction()).bottomLeft()));
                         },
                         dimensione});
        // The name question, over the start screen once "Avvio" is pressed.
        scene.push_back({QStringLiteral("scala-nome") + s,
                         [](Ambiente& a) {
                             a.casuale.script({0.0});
                             a.app.Main();
                             auto dialogo = NuovaDomandaTesto(&a.app.finestra, QStringLiteral("Come ti chiami?"),
                                                              kTitoloProgramma, QStringLiteral("Anna"), 40);
                             AlCentro(a, dialogo.release());
                         },
                         dimensione});
        scene.push_back({QStringLiteral("scala-salva") + s,
                         [](Ambiente& a) {
                             a.schermi().mostra(QStringLiteral("formStampa"));
                             const QString cartella = CartellaSchede();
                             auto dialogo =
                                 NuovoDialogoSalva(&a.app.finestra, cartella, QStringLiteral("esercizieseguiti"),
                                                   QStringLiteral("Text Files (*.TXT)|*.TXT"));
                             AttendiElenco(*dialogo, cartella);
                             AlCentro(a, dialogo.release());
                         },
                         dimensione});
    }
}
