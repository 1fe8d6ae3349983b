/*
 * Puts a given message, centred, into a simple scaffold under a given title, and keeps both texts
 * for the accessors.
 */
#include "app/features/sys/sayfa_route_error.h"

#include "shared/ui/page/widget_util_for_page.h"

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
    // Reads the member, not the parameter: `message` was moved from in the initialiser list and no
    // longer holds the text.
    auto *body = new QLabel(m_message);
    body->setObjectName(QStringLiteral("bodyText"));
    body->setAlignment(Qt::AlignHCenter);
    body->setStyleSheet(QStringLiteral("font-size: 13pt; padding: 24px 0;"));
    layout->addWidget(WidgetUtilForPage::simpleScaffold({body}, m_title));
}
