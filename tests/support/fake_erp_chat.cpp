/*
 * Answers the chat's list, read and send requests on a FakeErpServer from conversations held in
 * memory. setConversation() stores a partner's pages and installs handlers that look the
 * conversation up at each request, so a message sent shows up in the next read of page 1. Those
 * handlers capture this object, which must outlive their use.
 */
#include "tests/support/fake_erp_chat.h"

FakeErpChat::FakeErpChat(FakeErpServer &server)
    : m_server(server)
{
    setUsers({});
}

void FakeErpChat::setUsers(const boost::json::array &lines)
{
    m_server.setHandler(QStringLiteral("Chat/KullaniciListesi"), [lines](const FakeErpRequest &) {
        return FakeErpAnswer::envelope({{"lines", lines}});
    });
}

QString FakeErpChat::readPath(qint64 partner)
{
    return QStringLiteral("Chat/MesajlariOku/") + QString::number(partner);
}

QString FakeErpChat::sendPath(qint64 partner)
{
    return QStringLiteral("Chat/MesajGonder/") + QString::number(partner);
}

void FakeErpChat::setConversation(qint64 partner,
                                  const boost::json::object &attributes,
                                  std::vector<boost::json::array> pages)
{
    // Only attributes and pages are replaced: a second call for the same partner keeps its send
    // answer and reference counter.
    Conversation &conversation = m_conversations[partner];
    conversation.attributes = attributes;
    conversation.pages = std::move(pages);
    m_server.setHandler(readPath(partner), [this, partner](const FakeErpRequest &request) {
        const Conversation &c = m_conversations[partner];
        const int page = request.field(QStringLiteral("page")).toInt();
        boost::json::array lines;
        // Pages count from 1; a number outside the stored pages gets empty lines, not an error.
        if (page >= 1 && size_t(page) <= c.pages.size())
            lines = c.pages[size_t(page) - 1];
        return FakeErpAnswer::envelope({{"attributes", c.attributes}, {"lines", lines}});
    });
    m_server.setHandler(sendPath(partner), [this, partner](const FakeErpRequest &request) {
        Conversation &c = m_conversations[partner];
        if (c.sendAnswer)
            return *c.sendAnswer;
        boost::json::object message{{"reference", ++c.nextReference},
                                    {"src", 51},
                                    {"txt", request.field(QStringLiteral("mesaj")).toStdString()}};
        if (request.hasField(QStringLiteral("dosya_adi"))) {
            // A file message carries no text, and its file reference equals the message's own, as
            // both use the counter raised above.
            message["txt"] = "";
            message["dosya_adi"] = request.field(QStringLiteral("dosya_adi")).toStdString();
            message["dosya_ref"] = c.nextReference;
            message["dosya_url"] = "";
        }
        if (c.pages.empty())
            c.pages.emplace_back();
        // Newest first, as in texts(); the first page just grows, and nothing moves to the second.
        c.pages.front().insert(c.pages.front().begin(), message);
        return FakeErpAnswer::envelope();
    });
}

void FakeErpChat::setSendAnswer(qint64 partner, FakeErpAnswer answer)
{
    // Later sends get this answer and store no message; the send handler itself comes from
    // setConversation().
    m_conversations[partner].sendAnswer = std::move(answer);
}

boost::json::object FakeErpChat::text(qint64 reference, qint64 src, const char *txt)
{
    return {{"reference", reference},
            {"src", src},
            {"txt", txt},
            {"dosya_adi", ""},
            {"dosya_ref", 0},
            {"dosya_url", ""},
            {"datetime", "2024-03-05 09:07:03"}};
}

boost::json::object FakeErpChat::file(
        qint64 reference, qint64 src, const char *name, qint64 fileRef, const QString &url)
{
    return {{"reference", reference},
            {"src", src},
            {"txt", ""},
            {"dosya_adi", name},
            {"dosya_ref", fileRef},
            {"dosya_url", url.toStdString()}};
}

// Counts down from the newest: 10 with a count of 3 gives references 10, 9 and 8.
boost::json::array FakeErpChat::texts(qint64 newest, int count, qint64 src)
{
    boost::json::array lines;
    for (int i = 0; i < count; ++i) {
        const std::string txt = "Mesaj " + std::to_string(newest - i);
        lines.push_back(text(newest - i, src, txt.c_str()));
    }
    return lines;
}
