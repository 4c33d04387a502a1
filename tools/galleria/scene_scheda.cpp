// SPDX-License-Identifier: GPL-3.0-or-later
#include "galleria.h"

#include "core/informazioni.h"
#include "core/titoli.h"
#include "ui/qtpiattaforma.h"

#include <QAbstractButton>

namespace {

// The sheet over a full log of 500 entries, taken in turn from voci, with the given options clicked.
void ApriScheda(Ambiente& a, const QString& titolo, const QStringList& voci, const QStringList& clic) {
    a.sessione().TitoloEsercizi = titolo;
    for (int k = 0; k < Sessione::kCapacitaRegistro; ++k) a.sessione().AggiungiEsercizio(voci.at(k % voci.size()));
    Schermo* schermo = a.schermi().mostra(QStringLiteral("formStampa"));
    for (const QString& nome : clic) schermo->findChild<QAbstractButton*>(nome)->click();
}

}  // namespace

void SceneScheda(Scene& scene) {
    QStringList numeri;
    for (int k = 1; k <= 97; ++k) numeri << QStringLiteral(" %1").arg(k * 103 % 10000);
    for (int colonne = 1; colonne <= 4; ++colonne) {
        scene.push_back({QStringLiteral("formStampa-%1-colonne").arg(colonne), [numeri, colonne](Ambiente& a) {
                             ApriScheda(a, kTitoloPalline, numeri, {QStringLiteral("OptionColonne(%1)").arg(colonne)});
                         }});
    }
    // Long words in four columns, large and without blank lines: the box scrolls sideways.
    scene.push_back({QStringLiteral("formStampa-parole-grande"), [](Ambiente& a) {
                         ApriScheda(
                             a, kTitoloLettere,
                             {QStringLiteral(" TREMILASETTECENTOSETTANTASETTE"),
                              QStringLiteral(" MILLEDUECENTOTRENTAQUATTRO"), QStringLiteral(" NOVECENTONOVANTANOVE"),
                              QStringLiteral(" SETTE"), QStringLiteral(" DUEMILAOTTOCENTOSESSANTASEI")},
                             {QStringLiteral("OptionColonne(4)"), QStringLiteral("Option1(1)"),
                              QStringLiteral("OptionCarattere(2)")});
                     }});
    // The pupil's name on the line after the date.
    Impostazioni alunno;
    alunno.alunno.valore = QStringLiteral("Anna Maria Rossi");
    scene.push_back({QStringLiteral("formStampa-alunno"),
                     [numeri](Ambiente& a) {
                         a.app.Main();
                         ApriScheda(a, kTitoloPalline, numeri, {QStringLiteral("OptionColonne(2)")});
                     },
                     QSize(1024, 768), alunno});
    // A print that did not reach the printer: the warning over the sheet, as the program shows it.
    scene.push_back({QStringLiteral("formStampa-stampa-non-riuscita"), [numeri](Ambiente& a) {
                         ApriScheda(a, kTitoloPalline, numeri, {});
                         auto* box =
                             NuovoMessaggio(
                                 &a.app.finestra, QMessageBox::Warning,
                                 QStringLiteral("La stampa non è riuscita: controllare la stampante e riprovare."),
                                 kTitoloProgramma, QMessageBox::Ok, QMessageBox::Ok)
                                 .release();  // the window owns it
                         box->show();
                         box->move(a.app.finestra.mapToGlobal(a.app.finestra.rect().center() - box->rect().center()));
                     }});
}
