/*
 * Loads the chat users into m_users and announces each step with changed(), first as loading and
 * then with the answer. A number per request lets onInit() drop answers that a newer load has
 * overtaken, while cancel() changes just the displayed state.
 */
#include "app/features/chat/chat_users_mixin.h"

#include "app/lupradin_application.h"
#include "shared/base/util_for_map.h"

#include <QPointer>

ChatUsersMixin::ChatUsersMixin(QObject *parent)
    : QObject(parent)
{}

QCoro::Task<> ChatUsersMixin::onInit()
{
    QPointer<ChatUsersMixin> self(this);
    m_users.clear();
    // If a second load starts while the first waits, m_request becomes 2 and the answer to request
    // 1 is dropped.
    const quint64 request = ++m_request;
    m_apiResult = MyApiResult();
    m_apiResult.setAsLoading();
    Q_EMIT changed();

    const QString endpoint = QString::fromLatin1(path);
    const MyApiResult answer = co_await KavrentoApplication::getDefApiResult(endpoint);
    // The guard is tested first, because reading m_request needs a living object.
    if (!self || request != m_request)
        co_return;
    m_apiResult = answer;
    if (answer.succeeded()) {
        for (const JsonMap &line : answer.httpResult->listData) {
            // A row without a reference is left out, as openConversation() identifies the partner
            // by it.
            if (UtilForMap::hasKey(line, "reference"))
                m_users.append(ChatUser::fromJson(line));
        }
    }
    // A failed answer also ends as loaded, with the list left empty by the clear above.
    m_apiResult.setAsLoaded();
    Q_EMIT changed();
}

void ChatUsersMixin::cancel()
{
    if (m_apiResult.loadingState != QLatin1String("loading"))
        return;
    // The request runs on; its answer replaces this state.
    m_apiResult.setAsCanceled();
    Q_EMIT changed();
}

void ChatUsersMixin::openConversation(QWidget *context, const ChatUser &user)
{
    LupradinApplication::getLupradinApp().chatPartnerRef = int(user.reference);
    if (MyNavigator *navigator = MyNavigator::of(context))
        navigator->pushNamed(QStringLiteral("/Chat"));
}
