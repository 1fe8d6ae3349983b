#pragma once

#include "shared/base/my_json.h"
#include "shared/base/my_message.h"

#include <QList>
#include <QString>

// An ordered list of messages.
class MyMessageList
{
public:
    MyMessageList() = default;

    // Entries in map order: a map with "text" (type from "type", "info" when missing), or a
    // text (type "info"); anything else is skipped. An entry whose "text" is not text stops
    // the reading: the result is then empty and *ok false. Not a map: empty, *ok true.
    static MyMessageList fromMap(const JsonValue &map, bool *ok = nullptr);
    static MyMessageList fromMap(const JsonMap &map, bool *ok = nullptr);

    MyMessageList &addMessage(const QString &text, const QString &type);
    MyMessageList &add(MyMessage message);
    void clear() { m_items.clear(); }

    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const MyMessage &at(qsizetype i) const { return m_items.at(i); }
    const MyMessage &operator[](qsizetype i) const { return m_items.at(i); }
    const QList<MyMessage> &items() const { return m_items; }
    QList<MyMessage>::const_iterator begin() const { return m_items.cbegin(); }
    QList<MyMessage>::const_iterator end() const { return m_items.cend(); }

    // The texts joined by "\r\n".
    QString toString() const;

private:
    QList<MyMessage> m_items;
};
