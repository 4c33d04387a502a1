// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/abacus/esercizio.h"

#include "core/informazioni.h"
#include "core/titoli.h"
#include "core/voice/parlato.h"
#include "screens/nomi.h"
#include "ui/schermi.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>

#include <cmath>
#include <utility>

namespace {

// Menu captions are spaced by a run of blanks after them.
const QString kSpazio = QStringLiteral("        ");

const QString kDomandaEsci = QStringLiteral("Vuoi tornare al menù?");

// The caption of an option of the maximum frame: its value, the thousands with a point.
QString DidascaliaOpzione(const SceltaMassimo& scelta, int i) {
    const int v = scelta.valore(i);
    if (v < 1000) return QString::number(v);
    return QStringLiteral("%1.%2").arg(v / 1000).arg(v % 1000, 3, 10, QLatin1Char('0'));
}

constexpr std::array<QPoint, 9> kPostiOpzioni = {{{630, 1260},
                                                  {630, 2100},
                                                  {630, 3045},
                                                  {2625, 1260},
                                                  {2625, 2100},
                                                  {2625, 3045},
                                                  {4830, 1365},
                                                  {4830, 2205},
                                                  {4830, 3045}}};

}  // namespace

SchermoEsercizio::SchermoEsercizio(const Impianto& impianto, Contesto& contesto)
    : Schermo(impianto.nome, impianto.cornice.area), c_(contesto), riga_(impianto.cornice), id_(impianto.id) {
    const RigaCornice& riga = riga_;
    abaco_ = new VistaAbaco(*this, impianto.abaco);
    const Carattere titolo = Arial(12);
    const Carattere conto = Arial(18);
    creaEtichetta(QStringLiteral("Label1"), QStringLiteral("Esatti"), QRect(riga.esatti.titolo, QSize(735, 375)),
                  titolo);
    etichettaEsatti_ = creaEtichetta(QStringLiteral("EtichettaEsatti"), QStringLiteral("quantiesatti"),
                                     QRect(riga.esatti.numero, QSize(975, 615)), conto);
    creaEtichetta(QStringLiteral("Label2"), QStringLiteral("Errati"), QRect(riga.errati.titolo, QSize(735, 495)),
                  titolo);
    etichettaErrati_ = creaEtichetta(QStringLiteral("EtichettaErrati"), QStringLiteral("quantierrati"),
                                     QRect(riga.errati.numero, QSize(855, 615)), conto);
    for (QLabel* l : {etichettaEsatti_, etichettaErrati_}) l->setWordWrap(false);

    if (riga.facce.tipo == TipoFigure::Bottoni) {
        const QRect box(riga.facce.posto, QSize(855, 750));
        auto* si = creaBottoneFigura(QStringLiteral("ComandoIconaSi"), QString(),
                                     QStringLiteral(":/pictures/faccia_si.svg"), box, titolo);
        auto* no = creaBottoneFigura(QStringLiteral("ComandoIconaNo"), QString(),
                                     QStringLiteral(":/pictures/faccia_no.svg"), box, titolo);
        for (QToolButton* b : {si, no}) b->setFocusPolicy(Qt::NoFocus);
        si->setAccessibleName(QStringLiteral("Risposta esatta"));
        no->setAccessibleName(QStringLiteral("Risposta sbagliata"));
        si->hide();
        iconaSi_ = si;
        iconaNo_ = no;
    } else {
        const QRect box(riga.facce.posto, QSize(975, 855));
        iconaNo_ = creaFigura(QStringLiteral("ComandoIconaNo"), QStringLiteral(":/pictures/faccia_no.svg"), box,
                              QStringLiteral("Risposta sbagliata"));
        // The laughing face lies on top, a friendlier welcome; the sad one under it stays hidden
        // too, so screen readers do not announce both verdicts before any answer.
        iconaSi_ = creaFigura(QStringLiteral("ComandoIconaSi"), QStringLiteral(":/pictures/faccia_si.svg"), box,
                              QStringLiteral("Risposta esatta"));
        iconaNo_->hide();
    }

    avanti_ = creaBottoneFigura(QStringLiteral("BottoneAvanti"), QStringLiteral("avanti"),
                                QStringLiteral(":/pictures/avanti.svg"), riga.avanti.twips, Arial(14.25));
    avanti_->setEnabled(riga.avanti.abilitato);
    avanti_->hide();
    connect(avanti_, &QToolButton::clicked, this, &SchermoEsercizio::avantiPremuto);

    creaMenu();
    if (riga.massimo.base) creaCorniceMassimo();

    if (c_.piattaforma.voce) {
        // F2 wherever the focus is on the screen, the answer box included.
        auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this, this, &SchermoEsercizio::ripeti,
                                 Qt::WidgetWithChildrenShortcut);
        f2->setObjectName(QStringLiteral("RipetiVoce"));
    }
}

void SchermoEsercizio::creaMenu() {
    QMenuBar* barra = barraMenu();
    for (VoceMenu voce : riga_.menu) {
        switch (voce) {
            case VoceMenu::Azzera: {
                QAction* a = barra->addAction(QStringLiteral("Azzera conteggio") + kSpazio);
                a->setObjectName(QStringLiteral("MenuAzzera"));
                connect(a, &QAction::triggered, this, [this] { azzeraContatori(); });
                break;
            }
            case VoceMenu::Massimo: {
                QAction* a = barra->addAction(QString::fromLatin1(riga_.massimo.voce) + kSpazio);
                a->setObjectName(QStringLiteral("mnuMassimo"));
                connect(a, &QAction::triggered, this, &SchermoEsercizio::apriCornice);
                break;
            }
            case VoceMenu::Numeri: {
                QMenu* numeri = barra->addMenu(QStringLiteral("Numeri") + kSpazio);
                numeri->setObjectName(QStringLiteral("MenuNumero"));
                menuParole_ = numeri->addAction(QStringLiteral("in parole"));
                menuParole_->setObjectName(QStringLiteral("MenuParole"));
                menuCifre_ = numeri->addAction(QStringLiteral("in cifre"));
                menuCifre_->setObjectName(QStringLiteral("MenuCifre"));
                connect(menuParole_, &QAction::triggered, this, [this] { sceltaNumeri(false); });
                connect(menuCifre_, &QAction::triggered, this, [this] { sceltaNumeri(true); });
                break;
            }
            case VoceMenu::Stampa: {
                QAction* a = barra->addAction(QStringLiteral("Stampa esercizi eseguiti") + kSpazio);
                a->setObjectName(QStringLiteral("mnuStampa"));
                // The sheet opens over this screen, which stays open behind it.
                connect(a, &QAction::triggered, this, [this] { c_.schermi.mostra(kSchermoScheda); });
                break;
            }
            case VoceMenu::Informazioni: {
                QAction* a = barra->addAction(QStringLiteral("Informazioni") + kSpazio);
                a->setObjectName(QStringLiteral("MenuInformazioni"));
                connect(a, &QAction::triggered, this, [this] { MostraInformazioni(c_.piattaforma.dialoghi); });
                break;
            }
            case VoceMenu::Esci: {
                QAction* a = barra->addAction(QStringLiteral("Esci"));
                a->setObjectName(QStringLiteral("mnuEsci"));
                connect(a, &QAction::triggered, this, &SchermoEsercizio::esci);
                break;
            }
        }
    }
}

void SchermoEsercizio::creaCorniceMassimo() {
    // The frame covers the whole exercise while it is open, its options at its top left.
    corniceMassimo_ = new QGroupBox(QStringLiteral("Scegli il numero massimo entro il quale lavorare"), tela());
    corniceMassimo_->setObjectName(QStringLiteral("CorniceNumeroMassimo"));
    corniceMassimo_->setAutoFillBackground(true);
    impostaCarattere(corniceMassimo_, Arial(14.25));
    copri(corniceMassimo_);
    corniceMassimo_->hide();
    opzioniMassimo_ = new QButtonGroup(this);
    for (int i = 0; i < SceltaMassimo::kOpzioni; ++i) {
        auto* o = creaOpzione(QStringLiteral("OpzioneNumeroMassimo(%1)").arg(i), DidascaliaOpzione(riga_.massimo, i),
                              QRect(kPostiOpzioni[i], QSize(1590, 330)), Arial(20.25), corniceMassimo_);
        opzioniMassimo_->addButton(o, i);
    }
    // However an option comes to be marked (a click, an arrow key, Space, an accessibility
    // tool, code), the choice is applied.
    connect(opzioniMassimo_, &QButtonGroup::idToggled, this, [this](int i, bool marcata) {
        if (marcata) sceltoMassimo(i);
    });
    // The option already marked toggles nothing: a click on it applies it too, as it is the
    // frame's only way to close.
    connect(opzioniMassimo_, &QButtonGroup::idClicked, this, [this](int i) {
        if (corniceAperta()) sceltoMassimo(i);
    });
    // While the frame is open nothing under it takes the focus, so no key reaches the controls
    // it covers; once closed, nothing in it keeps the focus (an arrow key that chose an option
    // moves the focus on to it after the frame has closed).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
        if (!ora) return;
        const bool nellaCornice = corniceMassimo_->isAncestorOf(ora);
        if (corniceAperta() && !nellaCornice && (ora == tela() || tela()->isAncestorOf(ora)))
            fuocoNellaCornice();
        else if (!corniceAperta() && nellaCornice)
            fuocoAlSicuro();
    });
}

void SchermoEsercizio::apriCornice() {
    corniceMassimo_->show();
    corniceMassimo_->raise();
    fuocoNellaCornice();
}

bool SchermoEsercizio::corniceAperta() const { return corniceMassimo_ && !corniceMassimo_->isHidden(); }

void SchermoEsercizio::fuocoNellaCornice() {
    // The marked option, else the first one, which takes the focus without being marked.
    QAbstractButton* b = opzioniMassimo_->checkedButton();
    (b ? b : opzioniMassimo_->button(0))->setFocus(Qt::OtherFocusReason);
}

void SchermoEsercizio::sceltoMassimo(int indice) {
    c_.sessione.NumeroMassimo = riga_.massimo.valore(indice);
    // Closed first, so the focus leaves it for the screen's own place before the new exercise.
    corniceMassimo_->hide();
    iniziaEsercizio();
}

// Esc: the frame goes as it came, with the maximum and the exercise as they were.
void SchermoEsercizio::chiudiCornice() {
    corniceMassimo_->hide();
    fuocoAlSicuro();
}

void SchermoEsercizio::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && corniceAperta()) {
        chiudiCornice();
        evento->accept();
        return;
    }
    Schermo::keyPressEvent(evento);
}

void SchermoEsercizio::hideEvent(QHideEvent* evento) {
    if (c_.piattaforma.voce && !evento->spontaneous()) c_.piattaforma.voce->taci();
    Schermo::hideEvent(evento);
}

void SchermoEsercizio::carica() { esegui(riga_.apri); }

void SchermoEsercizio::attiva() {
    esegui(riga_.attiva);
    ScriviConsegna(consegna_, c_.sessione);
    // Back from behind the menu, the shared counts are what other screens left: show them as
    // they are, so the next right answer never makes a count on view go down.
    mostraContatori();
    fuocoAlSicuro();
}

void SchermoEsercizio::mostraContatori() {
    // A count of 0 reads "0", as after a reset; any other the number with its blank.
    const auto testo = [](int n) { return n == 0 ? QStringLiteral("0") : testoNumero(n); };
    etichettaEsatti_->setText(testo(esatti()));
    etichettaErrati_->setText(testo(errati()));
}

void SchermoEsercizio::fuocoAlSicuro() {
    if (corniceAperta()) {
        fuocoNellaCornice();
        return;
    }
    QWidget* risposta = controlloRisposta();
    QWidget* casella = qobject_cast<QLineEdit*>(risposta) ? risposta : nullptr;
    QWidget* asta = abaco_->primoBottone();
    for (QWidget* w : {static_cast<QWidget*>(avanti_), casella, asta, risposta}) {
        if (w && w->isEnabled() && !w->isHidden()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    Schermo::fuocoAlSicuro();
}

void SchermoEsercizio::fuocoSullAbaco() {
    QWidget* primo = abaco_->primoBottone();
    if (primo && primo->isEnabled() && !primo->isHidden())
        primo->setFocus(Qt::OtherFocusReason);
    else
        fuocoAlSicuro();
}

bool SchermoEsercizio::focusNextPrevChild(bool avanti) {
    QWidget* f = QApplication::focusWidget();
    if (corniceAperta() && f && corniceMassimo_->isAncestorOf(f) && f->isEnabled() && f->isVisible()) {
        // Tab goes round the options: what lies under the frame takes no keys.
        const QList<QAbstractButton*> opzioni = opzioniMassimo_->buttons();
        const auto n = opzioni.size();
        const auto i = opzioni.indexOf(f);
        opzioni.at((i + (avanti ? 1 : n - 1)) % n)->setFocus(avanti ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return Schermo::focusNextPrevChild(avanti);
}

void SchermoEsercizio::esegui(const Passi& passi) {
    if (passi.registro) c_.sessione.AzzeraEsercizi();
    if (passi.avanti) {
        avanti_->setVisible(!c_.sessione.ProsegueAutomatico);
        // Brought back in auto-advance mode while it waited for "avanti": with that button gone,
        // nothing else would unlock the answer.
        if (avanti_->isHidden() && !controlloRisposta()->isEnabled()) {
            controlloRisposta()->setEnabled(true);
            avanti_->setEnabled(false);
        }
    }
    if (passi.contatori) azzeraContatori();
    if (passi.abaco) abaco_->SvuotaAbaco();
    if (passi.titoloPalline) c_.sessione.TitoloEsercizi = kTitoloPalline;
    // The screen's own default, unless the teacher chose another.
    if (passi.massimo) c_.sessione.NumeroMassimo = c_.impostazioni.massimo(id_, passi.massimo);
    passo(passi);
    if (passi.nuovo) nuovo();
}

void SchermoEsercizio::azzeraContatori() {
    if (riga_.contatoriPropri) {
        esattiLocali_ = 0;
        erratiLocali_ = 0;
    } else {
        c_.sessione.ContaEsatti = 0;
        c_.sessione.ContaErrati = 0;
    }
    mostraContatori();
}

void SchermoEsercizio::SegnaGiusto() {
    iconaSi_->show();
    iconaNo_->hide();
    Incrementa(riga_.contatoriPropri ? esattiLocali_ : c_.sessione.ContaEsatti);
    mostraContatori();
    clipAvviato(SuonoGiusto(c_.piattaforma));
}

void SchermoEsercizio::SegnaSbagliato(AvvisoErrore avviso) {
    iconaSi_->hide();
    iconaNo_->show();
    Incrementa(riga_.contatoriPropri ? erratiLocali_ : c_.sessione.ContaErrati);
    mostraContatori();
    if (avviso == AvvisoErrore::Bip)
        c_.piattaforma.suoni.beep();
    else
        clipAvviato(SuonoSbagliato(c_.piattaforma));
}

bool SchermoEsercizio::ProseguiDopoGiusto() {
    const bool avanti = avanti_->isHidden();
    const QString giusto = c_.piattaforma.voce ? giustoDaDire() : QString();
    if (c_.piattaforma.voce) seguito_.emplace();
    if (avanti) {
        nuovo();
    } else {
        avanti_->setEnabled(true);
        controlloRisposta()->setEnabled(false);
    }
    if (seguito_) {
        // The answer, then what the next exercise says, which F2 keeps.
        const QStringList seguito = *std::exchange(seguito_, std::nullopt);
        invia(Frasi(QStringList{giusto} + seguito));
        ultimo_ = avanti ? seguito.join(QLatin1Char(' ')) : giusto;
    }
    fuocoAlSicuro();
    return avanti;
}

void SchermoEsercizio::impostaConsegna(const Consegna& consegna) {
    consegna_ = consegna;
    ScriviConsegna(consegna_, c_.sessione);
}

Intero SchermoEsercizio::numero() const {
    const Intero* numero = std::get_if<Intero>(&consegna_);
    return numero ? *numero : Intero{0};
}

void SchermoEsercizio::nuovo() {
    ultimo_.clear();
    NuovoEsercizio();
}

void SchermoEsercizio::annuncia(const QString& testo) {
    if (!c_.piattaforma.voce || testo.isEmpty()) return;
    if (seguito_) {
        *seguito_ << testo;
        return;
    }
    ultimo_ = testo;
    invia(testo);
}

void SchermoEsercizio::clipAvviato(std::chrono::milliseconds durata) {
    fineClip_ = c_.piattaforma.orologio.trascorso() + durata;
}

QString SchermoEsercizio::giustoDaDire() const { return NumeroDaDire(numero()); }

void SchermoEsercizio::invia(const QString& testo) {
    const auto resta = fineClip_ - c_.piattaforma.orologio.trascorso();
    c_.piattaforma.voce->di(testo, std::max(resta, std::chrono::milliseconds::zero()));
}

void SchermoEsercizio::ripeti() {
    const QString testo = daRipetere();
    if (!testo.isEmpty()) invia(testo);
}

void SchermoEsercizio::registra(const QString& voce) { c_.sessione.AggiungiEsercizio(voce); }

void SchermoEsercizio::avantiPremuto() { iniziaEsercizio(); }

void SchermoEsercizio::iniziaEsercizio() {
    controlloRisposta()->setEnabled(true);
    avanti_->setEnabled(false);
    nuovo();
    fuocoAlSicuro();
}

void SchermoEsercizio::esci() {
    if (!c_.piattaforma.dialoghi.domanda(kDomandaEsci, kTitoloProgramma)) return;
    c_.schermi.mostra(kSchermoMenu);
    c_.schermi.chiudi(objectName());
}

void SchermoEsercizio::nuovoColore() { impostaSfondo(ColoreVB(CaricaColori(riga_.colori, c_.piattaforma.casuale))); }

Intero SchermoEsercizio::massimo() const { return std::clamp<Intero>(c_.sessione.NumeroMassimo, 1, riga_.livello); }

void SchermoEsercizio::daiFuoco(QWidget* controllo) {
    if (controllo && controllo->isEnabled() && !controllo->isHidden()) controllo->setFocus();
}

QString SchermoEsercizio::testoNumero(int n) { return QLatin1Char(' ') + QString::number(n); }
