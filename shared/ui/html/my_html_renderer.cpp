/*
 * Creates views and tag strings for HTML, splits link addresses into parts and hands outside
 * addresses to the platform. The tag strings are input for KavrentoHtmlExtension, so their
 * attribute names and encoding have to agree with what it reads. The functions keep no state of
 * their own.
 */
#include "shared/ui/html/my_html_renderer.h"

#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "shared/api/my_api_result.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_math.h"
#include "shared/base/util_for_string.h"
#include "shared/ui/html/html_log.h"

#include <QJsonObject>
#include <QUrl>

Q_LOGGING_CATEGORY(lcHtml, "lupradin.ui.html")

MyHtmlRenderWidget *MyHtmlRenderer::smart(const QString &html,
                                          MyHtmlRenderWidget::LinkHandler onLinkClick,
                                          QWidget *parent)
{
    // No load function is set, so the view stays with this HTML. With a null parent the caller has
    // to place or delete the view.
    return new MyHtmlRenderWidget({.html = html, .onLinkClick = std::move(onLinkClick)}, parent);
}

QWidget *MyHtmlRenderer::apiResult(const MyApiResult &result, QWidget *parent)
{
    // The result is touched only after hasMessages() has confirmed a message. In the other cases
    // an empty widget is returned, so callers can add it to a layout without a null check.
    if (result.loadingState != QLatin1String("loaded") || !result.hasMessages())
        return new QWidget(parent);
    const MyMessage &first = result.httpResult->messages.at(0);
    return smart(alertString(first.type, first.text), {}, parent);
}

// The message is encoded so that its markup stays text while the outer HTML is parsed.
// buildAlert() decodes it, and ishtml="true" makes it show the result as a nested view.
QString MyHtmlRenderer::alertString(const QString &type, const QString &message)
{
    return QStringLiteral("<kavrento:alert type=\"") + type + QStringLiteral("\" ishtml=\"true\" >")
           + UtilForString::encodeForHtmlEntities(message) + QStringLiteral("</kavrento:alert>");
}

QString MyHtmlRenderer::getAlertString()
{
    return alertString(QStringLiteral("error"),
                       QStringLiteral("Sunucudan cevap mesajı  okunamadı !"));
}

// The attribute name must match the one verticalSpaceHeight() reads; rounding to whole pixels
// happens there.
QString MyHtmlRenderer::getVerticalSpace(double height)
{
    return QStringLiteral("<kavrento:verticalspace data-height=\"")
           + UtilForMath::asCleanString(height) + QStringLiteral("\" ></kavrento:verticalspace>");
}

MyHtmlLinkData MyHtmlRenderer::getUrlAsLinkData(const QString &url)
{
    MyHtmlLinkData data;
    const qsizetype marker = url.indexOf(QLatin1String("://"));
    if (marker == 0) {
        // No action before the marker: the address is one parameter as it stands.
        data.param1 = url;
        return data;
    }
    QString rest = url;
    if (marker > 0) {
        data.action = url.left(marker);
        rest = url.mid(marker + 3);
    }
    const qsizetype slash = rest.indexOf(u'/');
    // Covers both no slash and a leading one: the rest is then kept whole in param1, and param2
    // stays empty.
    if (slash <= 0) {
        data.param1 = rest;
        return data;
    }
    data.param1 = rest.left(slash);
    const QString after = rest.mid(slash + 1);
    const qsizetype next = after.indexOf(u'/');
    data.param2 = next > 0 ? after.left(next) : after;
    return data;
}

// Web addresses need a host. mailto and tel have none, so for them the part after the colon, which
// QUrl reports as the path, must not be empty. A relative address has no scheme and is refused.
bool MyHtmlRenderer::isOpenableLinkAddress(const QString &address)
{
    const QUrl url(address.trimmed());
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return (scheme == QLatin1String("mailto") || scheme == QLatin1String("tel"))
           && !url.path().isEmpty();
}

void MyHtmlRenderer::openExternalAddress(const QString &address)
{
    // Checked here so that no caller can skip it. Only the scheme is logged, not the whole
    // address.
    if (!isOpenableLinkAddress(address)) {
        UtilForApp::log(QStringLiteral("Bağlantı açılmadı, izin verilmeyen adres: ")
                                + QUrl(address).scheme(),
                        {.color = SimpleColors::red,
                         .logType = QStringLiteral("LINK"),
                         .category = &lcHtml()});
        return;
    }
    auto *messenger = engine::Messenger::instance();
    messenger->invokeMethod(engine::channels::urlLauncher,
                            QStringLiteral("launch"),
                            QJsonObject{{QStringLiteral("url"), address.trimmed()}},
                            messenger,
                            [address](const engine::MethodResponse &response) {
                                // A launch counts as done only if the call succeeded and also
                                // returned true. The address is captured by copy because the
                                // answer arrives later.
                                if (!response.isSuccess() || !response.value.toBool())
                                    AppErrorHandler::report(QStringLiteral("kavrento:link"),
                                                            QStringLiteral("Could not launch ")
                                                                    + address);
                            });
}
