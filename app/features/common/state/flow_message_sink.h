#pragma once

#include "shared/base/message_types.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"

#include <QString>

#include <utility>
#include <vector>

class QWidget;

// The one way a flow's state holder speaks to the user: top snack bars. Tests put a recorder
// in its place.
class FlowMessageSink
{
public:
    using Messages = std::vector<std::pair<QString, MessageTypes>>;

    virtual ~FlowMessageSink() = default;

    virtual void showMessage(QWidget *context,
                             QString text,
                             MessageTypes type,
                             SnackBarOptions options);
    virtual void showMessages(QWidget *context, Messages messages, SnackBarListOptions options);
};
