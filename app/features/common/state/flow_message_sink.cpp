/*
 * Forwards each call unchanged to the snack bar utility; both methods are virtual, so a substitute
 * sink can take the messages before a snack bar appears.
 */
#include "app/features/common/state/flow_message_sink.h"

void FlowMessageSink::showMessage(QWidget *context,
                                  QString text,
                                  MessageTypes type,
                                  SnackBarOptions options)
{
    WidgetUtilForSnackBar::showMessage(context, std::move(text), type, options);
}

void FlowMessageSink::showMessages(QWidget *context, Messages messages, SnackBarListOptions options)
{
    WidgetUtilForSnackBar::showMessages(context, std::move(messages), options);
}
