/*
 * Builds the screen by giving one state holder to its view; the server list starts loading before
 * the view exists, so the view draws what is there and redraws when the state holder signals a
 * change.
 */
#include "app/features/sys/api_url_screen.h"

#include "app/features/sys/api_url_cubit.h"
#include "app/features/sys/api_url_view.h"
#include "app/features/sys/session_services.h"
#include "shared/base/app_error_handler.h"

#include <QVBoxLayout>

ApiUrlScreen::ApiUrlScreen(QWidget *parent)
    : QWidget(parent)
    , m_cubit(new ApiUrlCubit(sessionServices(), std::make_shared<LoginSunucuListesi>(), this))
{
    setObjectName(QStringLiteral("ApiUrlScreen"));
    AppErrorHandler::detach(m_cubit->sunucuListesiniOku(), QStringLiteral("sunucu_listesi"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new ApiUrlView(m_cubit, this);
    layout->addWidget(m_view);
}
