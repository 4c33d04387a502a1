// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qtpiattaforma.h"

#include "ui/scala.h"
#include "ui/schermo.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QSvgRenderer>
#include <QTreeView>

#include <chrono>
#include <cmath>

CasualeQt::CasualeQt()
    : generatore_(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

double CasualeQt::Rnd() {
    // 53 random bits give a double uniform in [0, 1), never 1.
    return static_cast<double>(generatore_() >> 11) * 0x1.0p-53;
}

QDateTime OrologioQt::adesso() const { return QDateTime::currentDateTime(); }

QLocale OrologioQt::locale() const {
    const QLocale sistema = QLocale::system();
    if (sistema.language() == QLocale::C) return QLocale(QLocale::Italian, QLocale::Italy);
    return sistema;
}

std::chrono::milliseconds OrologioQt::trascorso() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

namespace {

QMessageBox::StandardButton Chiedi(QWidget* finestra, QMessageBox::Icon icona, const QString& testo,
                                   const QString& titolo, QMessageBox::StandardButtons bottoni,
                                   QMessageBox::StandardButton predefinito) {
    const auto box = NuovoMessaggio(finestra, icona, testo, titolo, bottoni, predefinito);
    return static_cast<QMessageBox::StandardButton>(box->exec());
}

}  // namespace

namespace {

// Qt's message box caps its width in pixels and breaks a longer text into lines, which on a 4K
// screen, at its letters' size, puts even a short question on two. This one is as wide as its
// longest line needs, within the window, and breaks only lines wider than that.
class Messaggio : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* evento) override {
        const bool fatto = QMessageBox::event(evento);
        switch (evento->type()) {
            case QEvent::LayoutRequest:
            case QEvent::FontChange:
            case QEvent::StyleChange: allarga(); break;
            default: break;
        }
        return fatto;
    }

    void showEvent(QShowEvent* evento) override {
        QMessageBox::showEvent(evento);
        allarga();
    }

private:
    void allarga() {
        auto* testo = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!testo || !layout()) return;
        int riga = 0;
        for (const QString& r : testo->text().split(QLatin1Char('\n')))
            riga = std::max(riga, testo->fontMetrics().horizontalAdvance(r.trimmed()));
        const QWidget* sopra = parentWidget() ? parentWidget()->window() : nullptr;
        const int spazio = sopra ? sopra->width() * 9 / 10 : screen()->availableGeometry().width() * 9 / 10;
        const int minimo = std::min(riga + 2, spazio / 2);
        if (testo->minimumWidth() != minimo) testo->setMinimumWidth(minimo);
        layout()->activate();
        const int largo = std::min(layout()->totalMinimumSize().width(), spazio);
        if (width() >= largo) return;
        setFixedSize(largo, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(largo)
                                                          : layout()->totalMinimumSize().height());
    }
};

// The program's own pictures for the four kinds of message, drawn at the box's icon size: the
// style's are small bitmaps, blurred when stretched to a large screen's size.
QString FiguraMessaggio(QMessageBox::Icon icona) {
    switch (icona) {
        case QMessageBox::Question: return QStringLiteral(":/pictures/messaggio_domanda.svg");
        case QMessageBox::Warning: return QStringLiteral(":/pictures/messaggio_avviso.svg");
        case QMessageBox::Critical: return QStringLiteral(":/pictures/messaggio_stop.svg");
        case QMessageBox::Information: return QStringLiteral(":/pictures/messaggio_informazione.svg");
        case QMessageBox::NoIcon: break;
    }
    return QString();
}

// Draws one of the program's pictures into a label, as large as a message box's icon.
void DisegnaFigura(QLabel& figura, const QString& svg) {
    QSvgRenderer disegno(svg);
    if (!disegno.isValid()) return;
    const int lato = figura.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &figura);
    const qreal dpr = figura.devicePixelRatio();
    QPixmap pm(QSize(lato, lato) * dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    disegno.render(&p);
    p.end();
    pm.setDevicePixelRatio(dpr);
    figura.setPixmap(pm);
}

// Keeps the first column of a list as wide as the others leave room for.
class AdattaNomi : public QObject {
public:
    AdattaNomi(QTreeView* elenco, int minimo) : QObject(elenco), elenco_(elenco), minimo_(minimo) {}

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() != QEvent::Resize && evento->type() != QEvent::Show) return false;
        QHeaderView* colonne = elenco_->header();
        int altre = 0;
        for (int i = 1; i < colonne->count(); ++i) altre += colonne->sectionSize(i);
        colonne->resizeSection(0, std::max(minimo_, elenco_->viewport()->width() - altre));
        return false;
    }

private:
    QTreeView* elenco_;
    int minimo_;
};

}  // namespace

std::unique_ptr<QMessageBox> NuovoMessaggio(QWidget* finestra, QMessageBox::Icon icona, const QString& testo,
                                            const QString& titolo, QMessageBox::StandardButtons bottoni,
                                            QMessageBox::StandardButton predefinito) {
    const double scala = ScalaDi(finestra);
    std::unique_ptr<QMessageBox> box = std::make_unique<Messaggio>(icona, titolo, testo, bottoni, finestra);
    box->setDefaultButton(predefinito);
    // A dialog is a window of its own and takes no font from the screens: it gets theirs.
    box->setFont(CarattereDiSistema(scala));
    if (auto* figura = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        DisegnaFigura(*figura, FiguraMessaggio(icona));
    return box;
}

std::unique_ptr<QDialog> NuovaDomandaTesto(QWidget* finestra, const QString& testo, const QString& titolo,
                                           const QString& iniziale, int lunghezza) {
    const double scala = ScalaDi(finestra);
    auto dialogo = std::make_unique<QDialog>(finestra);
    dialogo->setWindowTitle(titolo);
    dialogo->setFont(CarattereDiSistema(scala));
    auto* figura = new QLabel(dialogo.get());
    figura->setAlignment(Qt::AlignTop);
    DisegnaFigura(*figura, FiguraMessaggio(QMessageBox::Question));
    auto* domanda = new QLabel(testo, dialogo.get());
    auto* campo = new QLineEdit(dialogo.get());
    campo->setObjectName(QStringLiteral("testo"));
    campo->setAccessibleName(testo);
    campo->setMaxLength(lunghezza);
    campo->setText(iniziale);
    campo->selectAll();
    // Room for a first name and a surname without scrolling.
    campo->setMinimumWidth(campo->fontMetrics().averageCharWidth() * 28);
    domanda->setBuddy(campo);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok, dialogo.get());
    QObject::connect(bottoni, &QDialogButtonBox::accepted, dialogo.get(), &QDialog::accept);
    auto* griglia = new QGridLayout(dialogo.get());
    griglia->addWidget(figura, 0, 0, 2, 1);
    griglia->addWidget(domanda, 0, 1);
    griglia->addWidget(campo, 1, 1);
    griglia->addWidget(bottoni, 2, 0, 1, 2);
    griglia->setSizeConstraint(QLayout::SetFixedSize);
    return dialogo;
}

std::unique_ptr<QFileDialog> NuovoDialogoSalva(QWidget* finestra, const QString& cartella, const QString& nome,
                                               const QString& filtro) {
    // The filter comes as "Description (*.EXT)|*.EXT"; Qt wants the description with its pattern.
    auto dialogo = std::make_unique<QFileDialog>(finestra, QString(), cartella, filtro.section(QLatin1Char('|'), 0, 0));
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    // The program asks about overwriting itself, with its own words.
    dialogo->setOption(QFileDialog::DontConfirmOverwrite);
    dialogo->selectFile(nome);
    const double scala = ScalaDi(finestra);
    const QFont carattere = CarattereDiSistema(scala);
    dialogo->setFont(carattere);
    // As large beside the screen as it would be on a small one: 560 x 320 pixels at 96 dpi.
    const QSize voluta(static_cast<int>(std::lround(560 * scala)), static_cast<int>(std::lround(320 * scala)));
    dialogo->resize(voluta.expandedTo(dialogo->minimumSizeHint()));
    auto* elenco = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!elenco) return dialogo;

    // Qt sized the list's columns for the letters it had when it made them, and by their headings
    // alone: here each is as wide as what it holds, so no size, type or date comes cut short.
    const QFontMetrics fm(carattere);
    const QLocale sistema = QLocale::system();
    const auto largo = [&fm](const QStringList& testi) {
        int l = 0;
        for (const QString& t : testi) l = std::max(l, fm.horizontalAdvance(t));
        return l + 2 * fm.averageCharWidth();
    };
    QHeaderView* colonne = elenco->header();
    const int contenuti[] = {
        // the name: room for a name of some length, the rest of the width once the dialog is sized
        fm.averageCharWidth() * 28,
        largo({sistema.formattedDataSize(1023), sistema.formattedDataSize(1023 * 1024 - 1),
               sistema.formattedDataSize(1023LL * 1024 * 1024)}),
        largo({QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment(),
               QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms")}),
        largo({sistema.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat)}),
    };
    int tutte = 0;
    for (int i = 0; i < colonne->count() && i < 4; ++i) {
        colonne->resizeSection(i, std::max(colonne->sectionSizeHint(i), contenuti[i]));
        tutte += colonne->sectionSize(i);
    }
    // The places on the left as wide as their names, so "Computer" is not cut either.
    auto* luoghi = dialogo->findChild<QListView*>(QStringLiteral("sidebar"));
    auto* divisore = dialogo->findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!luoghi || !divisore) return dialogo;
    const int sinistra = std::max(luoghi->sizeHintForColumn(0) + 2 * fm.averageCharWidth(), luoghi->width());
    // Wider than asked when the columns need it (with room for a scroll bar), but never wider than
    // the window it stands over.
    const QMargins margini = dialogo->layout()->contentsMargins();
    const int cornice =
        2 * elenco->frameWidth() + elenco->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, elenco);
    const int voluto = margini.left() + margini.right() + sinistra + divisore->handleWidth() + cornice + tutte;
    const int massimo = finestra ? finestra->window()->width() * 19 / 20 : voluto;
    dialogo->resize(std::clamp(voluto, dialogo->width(), std::max(dialogo->width(), massimo)), dialogo->height());
    divisore->setSizes({sinistra, voluto});
    // The names take what the other columns leave, whatever the list's width comes to be; on a
    // small window they give way, down to a short name, so the other columns still show.
    elenco->installEventFilter(new AdattaNomi(elenco, fm.averageCharWidth() * 16));
    return dialogo;
}

bool DialoghiQt::domanda(const QString& testo, const QString& titolo) {
    return Chiedi(finestra_, QMessageBox::Question, testo, titolo, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::Yes) == QMessageBox::Yes;
}

void DialoghiQt::informa(const QString& testo, const QString& titolo) {
    Chiedi(finestra_, QMessageBox::Information, testo, titolo, QMessageBox::Ok, QMessageBox::Ok);
}

bool DialoghiQt::stop(const QString& testo, const QString& titolo) {
    return Chiedi(finestra_, QMessageBox::Critical, testo, titolo, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::No) == QMessageBox::Yes;
}

void DialoghiQt::avvisa(const QString& testo, const QString& titolo) {
    Chiedi(finestra_, QMessageBox::Warning, testo, titolo, QMessageBox::Ok, QMessageBox::Ok);
}

QString DialoghiQt::chiediTesto(const QString& testo, const QString& titolo, const QString& iniziale, int lunghezza) {
    const auto dialogo = NuovaDomandaTesto(finestra_, testo, titolo, iniziale, lunghezza);
    // Closed by Esc or by the window's button, it still hands over what was typed: the box has
    // no "Annulla", and a name typed is never thrown away.
    dialogo->exec();
    return dialogo->findChild<QLineEdit*>(QStringLiteral("testo"))->text();
}

std::optional<QString> DialoghiQt::salvaConNome(const QString& cartella, const QString& nome, const QString& filtro) {
    const auto dialogo = NuovoDialogoSalva(finestra_, cartella, nome, filtro);
    if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty()) return std::nullopt;
    return dialogo->selectedFiles().constFirst();
}
