#pragma once

#include "engine/engine_export.h"

#include <QHash>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace engine {

struct ENGINE_EXPORT MethodCall
{
    QString method;
    QJsonValue arguments;
};

struct ENGINE_EXPORT MethodResponse
{
    enum class Kind { Success, Error, NotImplemented };

    Kind kind = Kind::NotImplemented;
    QJsonValue value;
    QString errorCode;
    QString errorMessage;

    bool isSuccess() const { return kind == Kind::Success; }
    static MethodResponse success(QJsonValue value = {});
    static MethodResponse error(QString code, QString message = {});
    static MethodResponse notImplemented();
};

using MethodResult = std::function<void(MethodResponse)>;
using MethodHandler = std::function<void(const MethodCall &, MethodResult)>;

// Named channels between the application and the native plug-ins. Calls and replies are
// always delivered later on the UI thread, never inside the caller's stack.
class ENGINE_EXPORT Messenger : public QObject
{
    Q_OBJECT

public:
    explicit Messenger(QObject *parent = nullptr);
    ~Messenger() override;

    // The process's messenger (the running engine's, or a bare one in tests).
    static Messenger *instance();

    // Replaces the channel's handler; the handler goes with its context object.
    void setMethodCallHandler(const QString &channel, QObject *context, MethodHandler handler);
    void removeMethodCallHandler(const QString &channel);
    bool hasHandler(const QString &channel) const;

    void invokeMethod(const QString &channel,
                      const QString &method,
                      const QJsonValue &arguments,
                      QObject *context,
                      std::function<void(const MethodResponse &)> onReply);

    QCoro::Task<MethodResponse> call(QString channel, QString method, QJsonValue arguments = {});

private:
    struct Entry
    {
        QPointer<QObject> context;
        MethodHandler handler;
    };
    QHash<QString, Entry> m_handlers;
};

} // namespace engine
