// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qtpiattaforma.h"

#include "ui/stile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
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

namespace {

QMessageBox::StandardButton Chiedi(QWidget* finestra, QMessageBox::Icon icona, const QString& testo,
                                   const QString& titolo, QMessageBox::StandardButtons bottoni,
                                   QMessageBox::StandardButton predefinito) {
    const auto box = NuovoMessaggio(finestra, icona, testo, titolo, bottoni, predefinito);
    return static_cast<QMessageBox::StandardButton>(box->exec());
}

}  // namespace

std::unique_ptr<QMessageBox> NuovoMessaggio(QWidget* finestra, QMessageBox::Icon icona, const QString& testo,
                                            const QString& titolo, QMessageBox::StandardButtons bottoni,
                                            QMessageBox::StandardButton predefinito) {
    const double scala = StileScalato::Scala(finestra);
    auto box = std::make_unique<QMessageBox>(icona, titolo, testo, bottoni, finestra);
    box->setDefaultButton(predefinito);
    // A dialog is a window of its own and takes no font from the screens: it gets theirs.
    box->setFont(CarattereDiSistema(scala));
    // Qt's icons may come at one small size only: drawn up to the scaled icon size.
    if (auto* figura = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
        const QStyle::StandardPixmap tipo = icona == QMessageBox::Question      ? QStyle::SP_MessageBoxQuestion
                                            : icona == QMessageBox::Warning     ? QStyle::SP_MessageBoxWarning
                                            : icona == QMessageBox::Critical    ? QStyle::SP_MessageBoxCritical
                                                                                : QStyle::SP_MessageBoxInformation;
        const int lato = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
        const qreal dpr = box->devicePixelRatio();
        QPixmap pm = box->style()->standardIcon(tipo, nullptr, box.get()).pixmap(QSize(lato, lato), dpr);
        if (!pm.isNull() && pm.width() < lato * dpr) {
            pm = pm.scaled(QSize(lato, lato) * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            pm.setDevicePixelRatio(dpr);
        }
        if (!pm.isNull()) figura->setPixmap(pm);
    }
    return box;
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
    const double scala = StileScalato::Scala(finestra);
    const QFont carattere = CarattereDiSistema(scala);
    dialogo->setFont(carattere);
    // Qt sized the list's columns for the letters it had when it made them: again for these.
    if (auto* elenco = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* colonne = elenco->header();
        colonne->resizeSection(0, QFontMetrics(carattere).horizontalAdvance(QString(26, QLatin1Char('w'))));
        for (int i = 1; i < colonne->count(); ++i) colonne->resizeSection(i, colonne->sectionSizeHint(i));
    }
    // As large beside the screen as it would be on a small one: 560 x 320 pixels at 96 dpi.
    const QSize voluta(static_cast<int>(std::lround(560 * scala)), static_cast<int>(std::lround(320 * scala)));
    dialogo->resize(voluta.expandedTo(dialogo->minimumSizeHint()));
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

std::optional<QString> DialoghiQt::salvaConNome(const QString& cartella, const QString& nome,
                                                const QString& filtro) {
    const auto dialogo = NuovoDialogoSalva(finestra_, cartella, nome, filtro);
    if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty()) return std::nullopt;
    return dialogo->selectedFiles().constFirst();
}
