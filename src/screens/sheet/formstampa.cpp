// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/sheet/formstampa.h"

#include "core/informazioni.h"
#include "core/sheet/scheda.h"
#include "screens/nomi.h"
#include "screens/sheet/casellascheda.h"
#include "ui/schermi.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QToolButton>

namespace {

// The printed sheet's font.
const QString kFamiglia = QStringLiteral("MS Sans Serif");
// The print job's name, as the printer's queue shows it.
const QString kLavoro = QStringLiteral("Esercizi eseguiti");
// The screen's own font, which frames and options without a font of their own take.
const Carattere kCarattereSchermo = MsSansSerif(12);

struct VoceCarattere {
    const char* nome;
    const char* didascalia;
    QRect twips;     // within the frame
    double punti;    // of the caption, which shows the size it stands for
    int dimensione;  // of the sheet
};

const std::array<VoceCarattere, 3> kCaratteri = {{
    {.nome = "OptionCarattere(0)",
     .didascalia = "piccolo",
     .twips = {240, 360, 1095, 300},
     .punti = 9.75,
     .dimensione = 10},
    {.nome = "OptionCarattere(1)",
     .didascalia = "medio",
     .twips = {1680, 360, 1095, 300},
     .punti = 12,
     .dimensione = 12},
    {.nome = "OptionCarattere(2)",
     .didascalia = "grande",
     .twips = {240, 840, 1575, 420},
     .punti = 18,
     .dimensione = 14},
}};

const std::array<int, 4> kColonneSinistra = {120, 840, 1560, 2280};

struct VoceInterlinea {
    const char* nome;
    const char* didascalia;
    int sinistra;
};

const std::array<VoceInterlinea, 2> kInterlinea = {{
    {.nome = "Option1(0)", .didascalia = "Sì", .sinistra = 240},
    {.nome = "Option1(1)", .didascalia = "No", .sinistra = 1920},
}};

}  // namespace

formStampa::formStampa(Contesto& contesto) : Schermo(kSchermoScheda, QSize(9480, 6795)), c_(contesto) {
    // Always yellow: the sheet is a page to read, not an exercise to liven up.
    impostaSfondo(ColoreVB(0x00FFFF));

    txtCD_ = new CasellaScheda(kMassimoCaratteri, tela());
    txtCD_->setObjectName(QStringLiteral("txtCD"));
    txtCD_->setAccessibleName(QStringLiteral("Esercizi eseguiti"));
    txtCD_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtCD_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCD_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    posiziona(txtCD_, QRect(75, 165, 6090, 6630));
    impostaCarattere(txtCD_, Arial(12, false));

    const auto cornice = [this](const char* nome, const QString& titolo, const QRect& twips) {
        auto* g = new QGroupBox(titolo, tela());
        g->setObjectName(QString::fromLatin1(nome));
        impostaCarattere(g, kCarattereSchermo);
        posiziona(g, twips);
        return g;
    };

    QGroupBox* carattere = cornice("CorniceCarattere", QStringLiteral("Carattere"), QRect(6360, 240, 3015, 1335));
    for (std::size_t i = 0; i < kCaratteri.size(); ++i) {
        const VoceCarattere& v = kCaratteri[i];
        carattere_[i] = creaOpzione(QString::fromLatin1(v.nome), QString::fromUtf8(v.didascalia), v.twips,
                                    MsSansSerif(v.punti), carattere);
        connect(carattere_[i], &QRadioButton::toggled, this, [this, &v](bool scelta) {
            if (scelta) impostaDimensione(v.dimensione);
        });
    }

    QGroupBox* colonne = cornice("CorniceColonne", QStringLiteral("Colonne"), QRect(6360, 1680, 3015, 855));
    for (std::size_t i = 0; i < colonne_.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        colonne_[i] = creaOpzione(QStringLiteral("OptionColonne(%1)").arg(k), QString::number(k),
                                  QRect(kColonneSinistra[i], 360, 615, 300), kCarattereSchermo, colonne);
        connect(colonne_[i], &QRadioButton::toggled, this, [this, k](bool scelta) {
            if (!scelta) return;
            numeroColonne_ = k;
            FaiScheda();
        });
    }

    QGroupBox* interlinea = cornice("CorniceInterlinea", QStringLiteral("Interlinea"), QRect(6360, 2640, 3015, 855));
    for (std::size_t i = 0; i < kInterlinea.size(); ++i) {
        const VoceInterlinea& v = kInterlinea[i];
        interlinea_[i] = creaOpzione(QString::fromLatin1(v.nome), QString::fromUtf8(v.didascalia),
                                     QRect(v.sinistra, 360, 855, 300), kCarattereSchermo, interlinea);
        connect(interlinea_[i], &QRadioButton::toggled, this, [this](bool scelta) {
            if (scelta) FaiScheda();
        });
    }

    // The options the screen opens with; activation composes the sheet.
    for (QRadioButton* o : {colonne_[0], carattere_[1], interlinea_[0]}) {
        const QSignalBlocker b(o);
        o->setChecked(true);
    }

    const Carattere bottoni = MsSansSerif(9.75);
    // The caption is too long for one line of the button: it goes on two, and is read as one.
    auto* salva =
        creaBottoneFigura(QStringLiteral("Command1"), QStringLiteral("Salva su file di testo\ngli esercizi eseguiti"),
                          QStringLiteral(":/pictures/cartella.svg"), QRect(6360, 3600, 3015, 975), bottoni);
    salva->setAccessibleName(QStringLiteral("Salva su file di testo gli esercizi eseguiti"));
    auto* stampa = creaBottoneFigura(QStringLiteral("btnCD"), QStringLiteral("Stampa gli esercizi eseguiti"),
                                     QStringLiteral(":/pictures/stampante.svg"), QRect(6360, 4680, 3015, 975), bottoni);
    auto* esci =
        creaBottoneFigura(QStringLiteral("BottoneEsci"), QStringLiteral("Esci"), QStringLiteral(":/pictures/stop.svg"),
                          QRect(6360, 5760, 3015, 975), MsSansSerif(13.5));
    connect(salva, &QToolButton::clicked, this, &formStampa::salva);
    connect(stampa, &QToolButton::clicked, this, &formStampa::stampa);
    connect(esci, &QToolButton::clicked, this, &formStampa::esci);
}

void formStampa::attiva() {
    numeroColonne_ = 1;
    dimensioneCarattere_ = 12;
    {
        // The options follow the values, without each one composing the sheet again.
        const QSignalBlocker a(colonne_[0]), b(carattere_[1]);
        colonne_[0]->setChecked(true);
        carattere_[1]->setChecked(true);
    }
    impostaDimensione(dimensioneCarattere_);
    FaiScheda();
}

void formStampa::FaiScheda() {
    const Orologio& orologio = c_.piattaforma.orologio;
    txtCD_->impostaTesto(TestoScheda(c_.sessione, DataOraScheda(orologio.adesso(), orologio.locale()), numeroColonne_,
                                     interlinea_[0]->isChecked()));
}

void formStampa::impostaDimensione(int punti) {
    dimensioneCarattere_ = punti;
    impostaCarattere(txtCD_, Arial(punti, false));
}

void formStampa::stampa() {
    // One line end after the text, so the last line is finished on paper too.
    const EsitoStampa esito = c_.piattaforma.stampante.stampa(
        kLavoro, SpezzaRighe(txtCD_->testo(), 100) + QStringLiteral("\r\n"), kFamiglia, dimensioneCarattere_);
    // A sheet that did not reach the printer is said so: silence would read as printed.
    switch (esito) {
        case EsitoStampa::Stampato: break;
        case EsitoStampa::NessunaStampante:
            c_.piattaforma.dialoghi.avvisa(
                QStringLiteral("Nessuna stampante disponibile: il foglio non è stato stampato."), kTitoloProgramma);
            break;
        case EsitoStampa::NonRiuscita:
            c_.piattaforma.dialoghi.avvisa(
                QStringLiteral("La stampa non è riuscita: controllare la stampante e riprovare."), kTitoloProgramma);
            break;
    }
}

void formStampa::salva() {
    Dialoghi& dialoghi = c_.piattaforma.dialoghi;
    const std::optional<QString> percorso = dialoghi.salvaConNome(
        CartellaSalvataggio(c_.piattaforma.cartellaProgramma,
                            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()),
        NomeScheda(c_.sessione.Alunno), QStringLiteral("Text Files (*.TXT)|*.TXT"));
    if (!percorso) return;  // cancelled: nothing to save, nothing to say

    const QFileInfo info(*percorso);
    // A folder or a device is no sheet to overwrite: go straight to the error.
    bool riuscito = !percorso->isEmpty() && (!info.exists() || info.isFile());
    if (riuscito && info.exists() &&
        !dialoghi.stop(QStringLiteral("Sovrascrivo la scheda esistente?"), kTitoloProgramma))
        return;
    if (riuscito) riuscito = SalvaScheda(*percorso, txtCD_->testo());
    if (!riuscito) dialoghi.avvisa(QStringLiteral("Errore nel salvataggio. Per favore riprova."), kNomeProgramma);
}

void formStampa::esci() {
    c_.schermi.chiudi(objectName());
    c_.schermi.mostra(kSchermoMenu);
}
