#pragma once

#include <QString>
#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>

// The process's handling of errors nobody caught: Qt's own messages pass a filter, and
// exceptions thrown by screens, slots and detached coroutines are caught at the places that
// start them and written to the console. Nothing is shown to the user; the application goes on.
class AppErrorHandler
{
public:
    // Chains a message handler in front of the current one (Qt's default or a test's).
    static void install();
    static bool isInstalled();
    // Writes the error to the console through the chained handler.
    static void report(const QString &where, std::exception_ptr error);
    static void report(const QString &where, const QString &text);
    // Runs fn; an exception it throws is reported, and false is given.
    static bool guard(const QString &where, const std::function<void()> &fn);
    // A slot body for connect(): exceptions stay inside it. Args are the slot's parameter
    // types (none: the signal's arguments are not used).
    template<typename... Args, typename Fn>
    static auto guarded(QString where, Fn fn)
    {
        return [where = std::move(where), fn = std::move(fn)](Args... args) {
            try {
                fn(args...);
            } catch (...) {
                report(where, std::current_exception());
            }
        };
    }
    // Starts a coroutine nobody waits for; its exception is reported instead of lost.
    static void detach(QCoro::Task<> task, QString where = QString());

    // The toolkit complaint that is dropped without a word.
    static bool isIgnoredToolkitMessage(const QString &text);
    static int reportedCount();
};
