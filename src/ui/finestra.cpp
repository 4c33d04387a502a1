#include "ui/finestra.h"

#include <QIcon>

FinestraPrincipale::FinestraPrincipale(QWidget* genitore) : QStackedWidget(genitore) {
    setObjectName(QStringLiteral("FinestraPrincipale"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Abaco"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icona.svg")));
}
