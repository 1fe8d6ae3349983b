#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

// One named registration with the scanner listener: asked with `canHandle`, then given the
// token with `onSubmit` (true: taken). Only the main handler has `onAsyncSubmit` instead.
struct RawKeyboardHandler
{
    using CanHandle = std::function<bool(const RawKeyboardHandler &, const QString &)>;
    using OnSubmit = std::function<bool(const RawKeyboardHandler &, const QString &)>;
    // Gets copies: the registration may go while the call is suspended.
    using OnAsyncSubmit = std::function<QCoro::Task<bool>(RawKeyboardHandler, QString)>;

    // The element that registered, when there is one.
    QPointer<QWidget> globalKey;
    CanHandle canHandle;
    OnSubmit onSubmit;
    OnAsyncSubmit onAsyncSubmit;
    bool enabled = true;
};
