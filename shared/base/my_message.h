#pragma once

#include <QString>

// A message text with its type text ("danger", "warning", "success", "info" from the
// factories; server data keeps its own type text).
class MyMessage
{
public:
    MyMessage() = default;
    MyMessage(QString messageText, QString typeText)
        : text(std::move(messageText))
        , type(std::move(typeText))
    {}

    static MyMessage error(const QString &text) { return {text, QStringLiteral("danger")}; }
    static MyMessage warning(const QString &text) { return {text, QStringLiteral("warning")}; }
    static MyMessage success(const QString &text) { return {text, QStringLiteral("success")}; }
    static MyMessage info(const QString &text) { return {text, QStringLiteral("info")}; }

    bool isError() const { return type == u"error" || type == u"danger"; }
    bool isWarning() const { return type == u"warn" || type == u"warning"; }
    bool isSuccess() const { return type == u"succ" || type == u"success"; }
    bool isInfo() const { return type == u"info" || type == u"i"; }

    bool operator==(const MyMessage &other) const = default;

    QString text;
    QString type;
};
