// The web view module: Qt WebEngine, loaded with the first web view.
#include "modules/web_view/late_web_engine_view.h"

#include "shared/ui/web_view/late_web_view_entry.h"

#include <QMetaEnum>

LateWebEngineView::LateWebEngineView(QWidget *parent)
    : QWebEngineView(parent)
{
    connect(page(),
            &QWebEnginePage::featurePermissionRequested,
            this,
            [this](const QUrl &origin, QWebEnginePage::Feature feature) {
                Q_EMIT permissionRequested(
                        origin,
                        int(feature),
                        QString::fromLatin1(
                                QMetaEnum::fromType<QWebEnginePage::Feature>().valueToKey(
                                        feature)));
            });
}

void LateWebEngineView::answerPermission(const QUrl &origin, int feature, bool granted)
{
    page()->setFeaturePermission(origin,
                                 QWebEnginePage::Feature(feature),
                                 granted ? QWebEnginePage::PermissionGrantedByUser
                                         : QWebEnginePage::PermissionDeniedByUser);
}

extern "C" Q_DECL_EXPORT QWidget *lupradin_web_view_create(QWidget *parent)
{
    return new LateWebEngineView(parent);
}
