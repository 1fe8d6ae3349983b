#include "app/features/sys/sayfa_route_error.h"

#include <QLabel>
#include <QVBoxLayout>

SayfaRouteError::SayfaRouteError(QString title, QString message, QWidget *parent)
    : QWidget(parent)
    , m_title(std::move(title))
    , m_message(std::move(message))
{
    setObjectName(QStringLiteral("SayfaRouteError"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QLabel(m_title, this);
    bar->setObjectName(QStringLiteral("appBarTitle"));
    bar->setStyleSheet(
            QStringLiteral("background: #2196F3; color: white; font-size: 16pt; font-weight: 600; "
                           "padding: 14px 16px;"));
    layout->addWidget(bar);
    auto *body = new QLabel(m_message, this);
    body->setObjectName(QStringLiteral("bodyText"));
    body->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    body->setWordWrap(true);
    body->setContentsMargins(16, 24, 16, 16);
    body->setStyleSheet(QStringLiteral("font-size: 13pt;"));
    layout->addWidget(body, 1);
}
