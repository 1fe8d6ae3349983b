/*
 * Measures a widget's window through a pointer that may outlive the widget.
 */
#include "shared/extensions/context_util.h"

namespace {

QSize shownSize(const QPointer<QWidget> &context)
{
    // QPointer turns null when its widget is destroyed, so test it before use.
    if (!context || !context->window()->isVisible())
        return {0, 0};
    return context->window()->size();
}

} // namespace

double ContextUtil::screenHeight(const QPointer<QWidget> &context)
{
    return shownSize(context).height();
}

double ContextUtil::screenWidth(const QPointer<QWidget> &context)
{
    return shownSize(context).width();
}
