#pragma once

#include "tests/support/fake_erp_server.h"

#include <boost/json.hpp>

#include <map>
#include <optional>
#include <vector>

// The chat of the fake ERP server: a user list and scripted conversations read page by page.
// A send that the server takes adds the message to the conversation as its newest one.
class FakeErpChat
{
public:
    explicit FakeErpChat(FakeErpServer &server);

    void setUsers(const boost::json::array &lines);
    // The conversation with `partner`: its attributes and its pages, newest first; a page past
    // the last is empty.
    void setConversation(qint64 partner,
                         const boost::json::object &attributes,
                         std::vector<boost::json::array> pages);
    // The answer to every send to `partner` from now on (none: the envelope).
    void setSendAnswer(qint64 partner, FakeErpAnswer answer);

    static boost::json::object text(qint64 reference, qint64 src, const char *txt);
    static boost::json::object file(
            qint64 reference, qint64 src, const char *name, qint64 fileRef, const QString &url);
    // `count` text messages from `src`, references from `newest` downwards.
    static boost::json::array texts(qint64 newest, int count, qint64 src);

    static QString readPath(qint64 partner);
    static QString sendPath(qint64 partner);

private:
    struct Conversation
    {
        boost::json::object attributes;
        std::vector<boost::json::array> pages;
        std::optional<FakeErpAnswer> sendAnswer;
        qint64 nextReference = 100000;
    };

    FakeErpServer &m_server;
    std::map<qint64, Conversation> m_conversations;
};
