/*
 * Collects uncaught errors into one log category and filters Qt's messages on their way out.
 * guard() and detach() catch at the point where work starts and pass the exception to report(),
 * which turns it into text, counts it and logs it. That log line then runs through the same
 * message filter that install() put in place.
 */
#include "shared/base/app_error_handler.h"

#include <QLoggingCategory>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcAppError, "lupradin.error")

namespace {

QtMessageHandler g_previous = nullptr;
bool g_installed = false;
int g_reported = 0;

// Qt's complaint about a key-down for a key it already holds as pressed: harmless noise
// from some keyboard-wedge scanners, dropped without a word.
const QString kPressedKeys = QStringLiteral("!_pressedKeys.containsKey(event.physicalKey)");

void filterMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (AppErrorHandler::isIgnoredToolkitMessage(text))
        return;
    // Still null if another thread logs before install() has stored the old handler; that message
    // is dropped.
    if (g_previous)
        g_previous(type, context, text);
}

QString describe(std::exception_ptr error)
{
    if (!error)
        return QStringLiteral("unknown error");
    // An exception_ptr can't be inspected directly, so it is thrown again and sorted by type.
    // Thrown strings have their own branches because they don't derive from std::exception.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (const QString &text) {
        return text;
    } catch (const char *text) {
        return QString::fromLocal8Bit(text);
    } catch (...) {
        return QStringLiteral("non-standard exception");
    }
}

// Both parameters are taken by value so that they live in the coroutine's frame; references would
// dangle once detach() returns while the task is suspended.
QCoro::Task<> runCatching(QCoro::Task<> task, QString where)
{
    try {
        co_await std::move(task);
    } catch (...) {
        AppErrorHandler::report(where, std::current_exception());
    }
}

} // namespace

void AppErrorHandler::install()
{
    // A second installation would get filterMessage back as the previous handler, and each message
    // would then call itself without end.
    if (g_installed)
        return;
    g_installed = true;
    g_previous = qInstallMessageHandler(filterMessage);
}

bool AppErrorHandler::isInstalled()
{
    return g_installed;
}

bool AppErrorHandler::isIgnoredToolkitMessage(const QString &text)
{
    return text.contains(kPressedKeys);
}

void AppErrorHandler::report(const QString &where, std::exception_ptr error)
{
    report(where, describe(error));
}

void AppErrorHandler::report(const QString &where, const QString &text)
{
    // Both report() overloads end here, so an error is counted once. With where "login" and text
    // "timeout" the line reads: Uncaught error in login => timeout.
    ++g_reported;
    qCWarning(lcAppError).noquote()
            << "Uncaught error" << (where.isEmpty() ? QString() : "in " + where) << "=>" << text;
}

int AppErrorHandler::reportedCount()
{
    return g_reported;
}

bool AppErrorHandler::guard(const QString &where, const std::function<void()> &fn)
{
    try {
        fn();
        return true;
    } catch (...) {
        report(where, std::current_exception());
        return false;
    }
}

void AppErrorHandler::detach(QCoro::Task<> task, QString where)
{
    // The wrapper starts at once and frees itself when it ends.
    auto running = runCatching(std::move(task), std::move(where));
}
