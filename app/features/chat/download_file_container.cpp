/*
 * Shows a file message as a box with a download button and opens the file's address on a click.
 * The click runs openFile(), which awaits download(); that asks mayOpen() first and hands over to
 * the platform's opener just the addresses it accepts.
 */
#include "app/features/chat/download_file_container.h"

#include "app/features/chat/chat_log.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/ui/kit_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Turns the Task<bool> of download() into the plain task used for detaching. The address is taken
// by value, so the coroutine keeps its own copy even if the tile and its click handler go away
// while it waits.
QCoro::Task<> openFile(QString url)
{
    co_await DownloadFileContainer::download(url);
}

} // namespace

DownloadFileContainer::DownloadFileContainer(const QString &url,
                                             const QString &fileName,
                                             bool mine,
                                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DownloadFileContainer"));
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("downloadBox"));
    box->setStyleSheet(QStringLiteral("#downloadBox { background: #EEF1F6; border: 1px solid"
                                      " #C9D3E3; border-radius: 10px; }"));
    box->setMaximumWidth(260);
    auto *inner = new QHBoxLayout(box);
    inner->setContentsMargins(10, 8, 12, 8);
    inner->setSpacing(8);
    auto *button = KitIcons::iconButton(
            QStringLiteral("download"), QColor(0xFF2855AE), 26, 40, QStringLiteral("İndir"));
    button->setObjectName(QStringLiteral("downloadButton"));
    inner->addWidget(button, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *caption = new QLabel(QStringLiteral("İndir"));
    caption->setObjectName(QStringLiteral("downloadCaption"));
    caption->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 700; color: #2855AE;"));
    texts->addWidget(caption);
    // A long name breaks after its separators as well as at blanks.
    QString shown = fileName;
    // Adds a zero-width space after each separator, which lets the label wrap there:
    // "rapor_son.pdf" can break after "_" and after ".". The tooltip gets the unchanged name,
    // without these invisible characters.
    for (const QChar separator : {QLatin1Char('_'), QLatin1Char('-'), QLatin1Char('.')})
        shown.replace(separator, QString(separator) + QChar(0x200B));
    auto *name = new QLabel(shown);
    name->setToolTip(fileName);
    name->setObjectName(QStringLiteral("fileName"));
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    name->setStyleSheet(QStringLiteral("font-size: 14px; color: #1B2B4B;"));
    // At most two lines.
    name->setMaximumHeight(name->fontMetrics().lineSpacing() * 2 + 6);
    texts->addWidget(name);
    inner->addLayout(texts, 1);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 4, 16, 4);
    if (mine)
        row->addStretch(1);
    row->addWidget(box);
    if (!mine)
        row->addStretch(1);
    connect(button, &QToolButton::clicked, this, [url] {
        AppErrorHandler::detach(openFile(url), QStringLiteral("urlOnBrowser"));
    });
}

bool DownloadFileContainer::mayOpen(const QString &url)
{
    // Strict parsing rejects malformed addresses instead of repairing them. A relative address
    // such as "/dosya/5" parses, but has no scheme and fails the next test.
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    // An empty host, as when no server is set, refuses everything; otherwise an address without a
    // host would compare equal to it. The whole host must match apart from case, so a subdomain of
    // the server is refused too.
    const QString erpHost = KavrentoApplication::getApp().apiClient.urlApi.getHost();
    return !erpHost.isEmpty() && address.host().compare(erpHost, Qt::CaseInsensitive) == 0;
}

QCoro::Task<bool> DownloadFileContainer::download(QString url)
{
    if (!mayOpen(url)) {
        // User name, password and query are cut from the logged address, as they can carry
        // credentials.
        UtilForApp::log(QStringLiteral("Dosya adresi açılmadı: ")
                                + QUrl(url).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                        {.color = SimpleColors::red, .category = &lcChat()});
        co_return false;
    }
    co_return co_await UtilForApp::urlOnBrowser(url);
}
