/*
 * Converts message kinds to text and loose text to message kinds. The two directions don't mirror
 * each other: "MessageTypes.error" from toString() matches no word below and reads back as info.
 */
#include "shared/base/message_type.h"

QString toString(MessageTypes type)
{
    switch (type) {
    case MessageTypes::error:
        return QStringLiteral("MessageTypes.error");
    case MessageTypes::info:
        return QStringLiteral("MessageTypes.info");
    case MessageTypes::success:
        return QStringLiteral("MessageTypes.success");
    case MessageTypes::warning:
        return QStringLiteral("MessageTypes.warning");
    }
    // Reached only by a value outside the four kinds. Without a default label, compilers can warn
    // when a new kind has no case.
    return QString();
}

MessageTypes MessageType::getTypeFromString(const QString &text)
{
    if (text == u"error" || text == u"danger")
        return MessageTypes::error;
    if (text == u"warning" || text == u"warn")
        return MessageTypes::warning;
    if (text == u"success" || text == u"succ" || text == u"sucess")
        return MessageTypes::success;
    return MessageTypes::info;
}
