// The scanner's main handler of the application object: smart barcodes open their flow.
#include "app/lupradin_application.h"
#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"

// When raw keyboard input is enabled, wakes the listener and registers mainScanHandler() as its
// main action. The first lambda accepts whatever is scanned, so sorting out foreign codes is left
// to the handler.
void LupradinApplication::initDefaultRawKeyboardListener()
{
    if (!isRawKeyboardEnabled())
        return;
    keyboardListener.resumeListener();
    // The action may outlive this object. A QPointer turns null then, and mainScanHandler() checks
    // for that before anything else.
    QPointer<LupradinApplication> self(this);
    keyboardListener.registerMainAction(
            [](const RawKeyboardHandler &, const QString &) { return true; },
            [self](RawKeyboardHandler, QString token) -> QCoro::Task<bool> {
                return mainScanHandler(self, std::move(token));
            });
}

// Resolves true when the scan was dealt with here and false when it was not. The application comes
// in as a guarded pointer because it can be destroyed while the coroutine is suspended.
QCoro::Task<bool> LupradinApplication::mainScanHandler(QPointer<LupradinApplication> app,
                                                       QString token)
{
    if (!app || token.isEmpty() || !app->rawKeboardListener)
        co_return false;
    if (!UtilForJson::isJsonString(token))
        co_return false;
    const MyFunctionResult result = co_await app->smartBarcodeReadResult(token);
    // `app` has to be tested again after the wait, and before any member is touched.
    if (!app || !result.isOk)
        co_return false;
    QWidget *context = app->getCurrentContext();
    if (!context)
        co_return false;
    const QString tip = result.getAttribute("tip");
    // The open purchasing flow's own handler applies its code: nothing may wait for the next.
    if (tip == QLatin1String("satinalma_irsaliyesi")
        && (app->currentRoute == QLatin1String("/Satinalma/Irsaliye")
            || app->currentRoute == QLatin1String("/Satinalma/SiparisTopla")))
        co_return false;
    // Stored before any route is opened, so the result is already in place when the new screen is
    // built.
    app->pendingSmartResult = result;

    const auto &rights = app->permissionManager;
    if (tip == QLatin1String("satinalma_irsaliyesi")) {
        const bool canReceive = rights.hasPermission(QStringLiteral("satinalma.topla"));
        const bool canWaybill = rights.hasPermission(QStringLiteral("satinalma.irsaliye"));
        // With both rights the user has to choose the flow. Cancelling drops the stored result;
        // the two other buttons keep it for the page they open.
        if (canReceive && canWaybill) {
            // Named first: g++ 12 destroys temporaries handed to a coroutine call twice.
            std::function<void()> onCancel = [app] {
                if (app)
                    app->pendingSmartResult.reset();
            };
            std::function<void()> onWaybill = [] {
                toPageNamed(QStringLiteral("/Satinalma/Irsaliye"));
            };
            std::function<void()> onGoodsReceipt = [] {
                toPageNamed(QStringLiteral("/Satinalma/SiparisTopla"));
            };
            co_await CustomAlertDialog::showCupertinoDialog(
                    context, onCancel, onWaybill, onGoodsReceipt);
            // Counts as handled whichever button closed the dialog, cancel included.
            co_return true;
        }
        if (canReceive) {
            toPageNamed(QStringLiteral("/Satinalma/SiparisTopla"));
            co_return true;
        }
        if (canWaybill) {
            toPageNamed(QStringLiteral("/Satinalma/Irsaliye"));
            co_return true;
        }
        // Neither right is held: no screen will open, so the stored result is dropped and the scan
        // is reported as not handled.
        app->pendingSmartResult.reset();
        co_return false;
    }
    // Without the right, the code matches no later branch either and ends at the reset below.
    if (tip == QLatin1String("siparis_toplama")
        && rights.hasPermission(QStringLiteral("satis.siparis_kontrol"))) {
        toPageNamed(QStringLiteral("/Satis/SiparisKontrol"));
        co_return true;
    }
    if (tip == QLatin1String("siparis_dogrulama")
        && rights.hasPermission(QStringLiteral("satis.kontrol_sevk"))) {
        toPageNamed(QStringLiteral("/Satis/KontrolSevk"));
        co_return true;
    }
    if (tip == QLatin1String("ambar_transferi")) {
        WidgetUtilForSnackBar::showMessage(context,
                                           QStringLiteral("Okutulan Kod bir Ambar Transferidir"),
                                           MessageTypes::warning);
        co_return true;
    }
    // An unknown tip, or one whose right is missing, must not leave its result behind for a page
    // opened later.
    app->pendingSmartResult.reset();
    co_return false;
}

// Asks the server what a scanned JSON object stands for. isOk is set only for an accepted answer;
// the early exits return an empty map as the value.
QCoro::Task<MyFunctionResult> LupradinApplication::smartBarcodeReadResult(QString token)
{
    MyFunctionResult result;
    result.value = JsonMap();
    // Decided locally, without a request: "[1]" fails on its first character, and "{}" parses to
    // an empty map.
    if (token.isEmpty() || !token.startsWith(QLatin1Char('{'))
        || UtilForString::getAsMap(token).empty())
        co_return result;
    QPointer<LupradinApplication> self(this);
    MyApiCallOptions options;
    options.postData["search"] = token.toStdString();
    options.postData["currentpage"] = currentStatus.toStdString();
    // Each scan goes to the server rather than being answered from an earlier reply.
    options.useCache = false;
    const MyApiResult answer
            = co_await apiClient.getApiResult(QStringLiteral("SmartSearch"), std::move(options));
    if (!self)
        co_return result;
    // The tip must not be empty because mainScanHandler() chooses its branch by it. httpResult is
    // dereferenced only once the envelope is known to exist.
    if (answer.hasEnvelope && answer.isOk && !answer.getAttributeAsString("tip").isEmpty()) {
        result.isOk = true;
        result.attributes = answer.httpResult->attributes;
        result.value = answer.getValueAsMap();
    }
    co_return result;
}
