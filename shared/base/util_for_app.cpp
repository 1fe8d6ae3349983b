#include "shared/base/util_for_app.h"

#include <QDateTime>

Q_LOGGING_CATEGORY(lcApp, "lupradin.app")

namespace {

void writeLine(const QLoggingCategory &category, const QString &line)
{
    if (category.isDebugEnabled())
        QMessageLogger(nullptr, 0, nullptr, category.categoryName()).debug().noquote() << line;
}

} // namespace

void UtilForApp::log(const QString &text, const LogOptions &options)
{
    if (options.level && *options.level < 0)
        return;
    const QLoggingCategory &category = options.category ? *options.category : lcApp();
    const auto colored = [&options](const QString &line) {
        return options.color ? SimpleColorsCodes::code(*options.color) + line
                                       + SimpleColorsCodes::reset()
                             : line;
    };
    const QString bar = QStringLiteral("===============  ");
    const QString barEnd = QStringLiteral("  ===============");
    if (!options.logType.isEmpty())
        writeLine(category, colored(bar + options.logType + barEnd));
    writeLine(category, colored(text));
    if (!options.logType.isEmpty())
        writeLine(category, colored(bar + QStringLiteral("END OF ") + options.logType + barEnd));
}

void UtilForApp::error(const QString &text)
{
    log(text, {.logType = QStringLiteral("ERROR")});
}

void UtilForApp::logCatchedError(const QString &errorText)
{
    log(QString(44, QLatin1Char('-')));
    log(QStringLiteral("TRY CATCHED ERROR @ ")
        + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    log(errorText);
}
