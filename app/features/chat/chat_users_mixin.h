#pragma once

#include "app/features/chat/chat_user.h"
#include "shared/api/my_api_result.h"

#include <QList>
#include <QObject>

#include <qcoro/qcorotask.h>

class QWidget;

// The user list's operations: loads the people one can chat with and opens a conversation.
// It holds no widgets; the screen draws it on every `changed()`.
class ChatUsersMixin : public QObject
{
    Q_OBJECT

public:
    explicit ChatUsersMixin(QObject *parent = nullptr);

    // Loads the list anew; also the pull-to-refresh action.
    QCoro::Task<> onInit();
    // The list shows "canceled" until the running request's answer arrives.
    void cancel();
    // Makes the user the chat partner and opens the conversation above `context`.
    static void openConversation(QWidget *context, const ChatUser &user);

    const MyApiResult &apiResult() const { return m_apiResult; }
    const QList<ChatUser> &users() const { return m_users; }

    static constexpr auto path = "Chat/KullaniciListesi";

Q_SIGNALS:
    void changed();

private:
    MyApiResult m_apiResult;
    QList<ChatUser> m_users;
    // Only the newest request's answer is shown.
    quint64 m_request = 0;
};
