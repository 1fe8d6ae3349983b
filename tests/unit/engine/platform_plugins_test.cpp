// The host's notification, printing and package plug-ins answer on their channels.
#include "engine/messenger.h"
#include "engine/plugin_registry.h"
#include "engine/plugins/native_plugins.h"
#include "tests/support/run_task.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonObject>
#include <QPrinterInfo>

#include <gtest/gtest.h>

namespace {

using engine::MethodResponse;

// Registers three plug-ins on one messenger and reaches them by channel and method name alone, as
// a caller in the application would. The one exception is printerListAnswer, called directly
// because the printers of the test machine cannot be foretold.
TEST(PlatformPlugins, NotificationsPrintersAndVersion)
{
    engine::Messenger messenger;
    engine::PluginRegistry registry(&messenger, nullptr);
    engine::registerNotificationsPlugin(&registry);
    engine::registerPrintingPlugin(&registry);
    engine::registerPackageInfoPlugin(&registry);
    // A call that brings no answer becomes an error response, so a silent plug-in fails the checks
    // below instead of leaving an empty optional to be read.
    const auto call = [&messenger](const char *channel, const char *method, QJsonValue args = {}) {
        return runTask(messenger.call(
                               QString::fromLatin1(channel), QString::fromLatin1(method), args))
                .value_or(MethodResponse::error("timeout"));
    };

    // The offscreen platform has no notification area: nothing is shown, and that is no error.
    const MethodResponse init = call("notifications", "initialize");
    // Checked before the value is read: QJsonValue::toBool gives false for a missing field as
    // well, so an error answer could otherwise pass the next line.
    ASSERT_TRUE(init.isSuccess());
    EXPECT_FALSE(init.value.toObject().value("available").toBool());
    const MethodResponse shown
            = call("notifications", "show", QJsonObject{{"id", 1}, {"payload", "/Chat"}});
    ASSERT_TRUE(shown.isSuccess());
    EXPECT_FALSE(shown.value.toBool());

    EXPECT_TRUE(
            call("printing", "capabilities").value.toObject().value("canListPrinters").toBool());
    const MethodResponse printers = call("printing", "listPrinters");
    ASSERT_TRUE(printers.isSuccess());
    // Compared with Qt's own list, so the check holds on a machine without printers as well as on
    // one with several.
    EXPECT_EQ(printers.value.toArray().size(), QPrinterInfo::availablePrinters().size());
    // Each printer by its system name as its address, its description and the default mark.
    const QJsonArray listed = engine::printerListAnswer(
            {{QStringLiteral("Depo_Lazer"), QStringLiteral("Depo lazer yazıcı"), true},
             {QStringLiteral("Etiket-2"), QStringLiteral("Etiket yazıcısı"), false}});
    EXPECT_EQ(listed,
              (QJsonArray{QJsonObject{{"url", "Depo_Lazer"},
                                      {"name", QStringLiteral("Depo lazer yazıcı")},
                                      {"isDefault", true}},
                          QJsonObject{{"url", "Etiket-2"},
                                      {"name", QStringLiteral("Etiket yazıcısı")},
                                      {"isDefault", false}}}));
    EXPECT_TRUE(engine::printerListAnswer({}).isEmpty());

    const QJsonObject version = call("package_info", "getAll").value.toObject();
    // toString gives an empty string for a missing field and for a number, so both fields have to
    // be there as text.
    EXPECT_FALSE(version.value("version").toString().isEmpty());
    EXPECT_FALSE(version.value("buildNumber").toString().isEmpty());
    // The same channel answered two other methods above; a method it does not serve comes back as
    // its own kind of answer, not as an error.
    EXPECT_EQ(call("printing", "print").kind, MethodResponse::Kind::NotImplemented);
}

// Records the addresses the desktop was asked to open, in place of a browser.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // Emptied before each case, so its length tells how often a single launch reached the desktop.
    QStringList opened;

public Q_SLOTS:
    // Found by its name through QDesktopServices::setUrlHandler, so it has to stay a slot with one
    // QUrl parameter.
    void open(const QUrl &url) { opened << url.toString(); }
};

// The URL opener opens web, mail and phone addresses only, whoever asks: no local files,
// no programs, no web address without a host.
TEST(PlatformPlugins, TheUrlOpenerOpensOnlyWebMailAndPhoneAddresses)
{
    // The handlers set below call into this object, so it is made first and they are unset at the
    // end while it still exists.
    OpenedUrls urls;
    // The refused schemes get a handler too: an address that slipped through would be counted here
    // instead of starting a real program.
    const QStringList schemes{"http", "https", "mailto", "tel", "file", "javascript", "ftp", "ssh"};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &urls, "open");
    engine::Messenger messenger;
    engine::PluginRegistry registry(&messenger, nullptr);
    engine::registerUrlLauncherPlugin(&registry);
    const struct
    {
        const char *url;
        bool opens;
    } cases[] = {
            {"https://erp.example.com/api8090/Apk/KavrentoLupradin.apk", true},
            {"HTTP://erp.example.com/", true},
            {"mailto:destek@example.com", true},
            {"tel:+902120000000", true},
            {"http:///no-host", false},
            {"file:///etc/passwd", false},
            {"javascript:alert(1)", false},
            {"ftp://example.com/x", false},
            {"ssh://example.com", false},
            {"/usr/bin/xterm", false},
            {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        urls.opened.clear();
        const MethodResponse answer
                = runTask(messenger.call("url_launcher", "launch", QJsonObject{{"url", c.url}}))
                          .value_or(MethodResponse::error("timeout"));
        // A refusal is still a successful call; only its value is false.
        ASSERT_TRUE(answer.isSuccess());
        EXPECT_EQ(answer.value.toBool(), c.opens);
        // The returned value alone could be wrong, so the number of addresses that arrived is
        // compared as well: one or none.
        EXPECT_EQ(urls.opened.size(), c.opens ? 1 : 0);
    }
    // URL handlers belong to the whole process and would otherwise stay in force for later tests.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace

#include "platform_plugins_test.moc"
