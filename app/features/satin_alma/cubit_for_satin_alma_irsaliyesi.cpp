#include "app/features/satin_alma/cubit_for_satin_alma_irsaliyesi.h"

#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"

#include <QPointer>

CubitForSatinAlmaIrsaliyesi::CubitForSatinAlmaIrsaliyesi(QObject *parent)
    : CubitForFisOlusturma(false, parent)
{
    setFisTuru(TemelFisTurleri::satinalmaIrsaliyesi);
    std::optional<MyFunctionResult> &pending
            = LupradinApplication::getLupradinApp().pendingSmartResult;
    if (pending && isPurchaseSmartResult(*pending)) {
        applySmartResult(*pending);
        pageState().forcedMenuIndex = 0;
        pending.reset();
    }
}

CubitForSatinAlmaIrsaliyesi::~CubitForSatinAlmaIrsaliyesi() = default;

bool CubitForSatinAlmaIrsaliyesi::isPurchaseSmartResult(const MyFunctionResult &result)
{
    return result.isOk && result.getAttribute("tip") == QLatin1String("satinalma_irsaliyesi");
}

bool CubitForSatinAlmaIrsaliyesi::onWedgeToken(CubitForLojistikFisiEdit &holder,
                                               const QString &token)
{
    AppErrorHandler::detach(
            static_cast<CubitForSatinAlmaIrsaliyesi &>(holder).onBarcodeReaderSubmit(token),
            QStringLiteral("satinalma scan"));
    // Answers nothing: the other enabled handlers get the token too.
    return false;
}

QCoro::Task<> CubitForSatinAlmaIrsaliyesi::onBarcodeReaderSubmit(QString text, int depth)
{
    // A saved document takes nothing more.
    if (savedRule.isSaved())
        co_return;
    QPointer<CubitForSatinAlmaIrsaliyesi> self(this);
    // Answers at once for a text that is no JSON object.
    const MyFunctionResult smart
            = co_await LupradinApplication::getLupradinApp().smartBarcodeReadResult(text);
    if (!self || savedRule.isSaved())
        co_return;
    if (isPurchaseSmartResult(smart)) {
        applySmartResult(smart);
        // The header is filled where the user stands; the menu marks the header.
        setMenuIndex(0);
        co_return;
    }
    scanProduct(text, depth);
}

void CubitForSatinAlmaIrsaliyesi::submitCode(const QString &text, int depth)
{
    // Also a resubmitted code is asked for as the supplier's papers again.
    AppErrorHandler::detach(onBarcodeReaderSubmit(text, depth), QStringLiteral("satinalma scan"));
}
