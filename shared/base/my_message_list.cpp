/*
 * Builds a message list from a JSON map, whose keys serve only for order, and joins the texts for
 * display or logging.
 */
#include "shared/base/my_message_list.h"

#include "shared/base/util_for_map.h"

MyMessageList MyMessageList::fromMap(const JsonValue &map, bool *ok)
{
    if (const JsonMap *object = map.if_object())
        return fromMap(*object, ok);
    if (ok)
        *ok = true;
    return MyMessageList();
}

MyMessageList MyMessageList::fromMap(const JsonMap &map, bool *ok)
{
    MyMessageList list;
    for (const auto &entry : map) {
        const JsonValue &value = entry.value();
        if (const JsonMap *object = value.if_object()) {
            const JsonValue *text = object->if_contains("text");
            // A missing "text" skips the entry, but one that is present and not a string, even
            // null, fails the whole read: {"a": "x", "b": {"text": 5}} gives an empty list and
            // false, dropping "x".
            if (!text)
                continue;
            if (!text->is_string()) {
                if (ok)
                    *ok = false;
                return MyMessageList();
            }
            list.addMessage(toQString(text->get_string()),
                            UtilForMap::getAsString(*object, "type", QStringLiteral("info")));
        } else if (value.is_string()) {
            list.addMessage(toQString(value.get_string()), QStringLiteral("info"));
        }
    }
    if (ok)
        *ok = true;
    return list;
}

MyMessageList &MyMessageList::addMessage(const QString &text, const QString &type)
{
    m_items.append(MyMessage(text, type));
    // Returning the list itself allows chained calls.
    return *this;
}

MyMessageList &MyMessageList::add(MyMessage message)
{
    m_items.append(std::move(message));
    return *this;
}

QString MyMessageList::toString() const
{
    QStringList texts;
    texts.reserve(m_items.size());
    for (const auto &m : m_items)
        texts.append(m.text);
    return texts.join(QStringLiteral("\r\n"));
}
