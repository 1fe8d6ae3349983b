/*
 * Appends each call to one of two vectors, single messages and message lists apart, so a test can
 * read them back in call order. The order between the two vectors is not kept.
 */
#pragma once

#include "app/features/common/state/flow_message_sink.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

// Keeps what a flow's state holder told the user instead of showing it.
class RecordingFlowMessageSink final : public FlowMessageSink
{
public:
    struct Shown
    {
        // Guarded, because the record can outlive the widget; it then reads as null and does not
        // dangle.
        QPointer<QWidget> context;
        QString text;
        MessageTypes type = MessageTypes::info;
        SnackBarOptions options;
    };
    struct ShownList
    {
        QPointer<QWidget> context;
        Messages messages;
        SnackBarListOptions options;
    };

    void showMessage(QWidget *context,
                     QString text,
                     MessageTypes type,
                     SnackBarOptions options) override
    {
        shown.push_back({context, std::move(text), type, options});
    }
    void showMessages(QWidget *context, Messages messages, SnackBarListOptions options) override
    {
        lists.push_back({context, std::move(messages), options});
    }

    // The texts of the single messages, in order.
    QStringList texts() const
    {
        QStringList list;
        for (const Shown &s : shown)
            list.append(s.text);
        return list;
    }
    // Looks at both vectors, while texts() covers the single messages alone: after one
    // showMessages call texts() is empty, yet this returns false.
    bool isEmpty() const { return shown.empty() && lists.empty(); }
    void clear()
    {
        shown.clear();
        lists.clear();
    }

    std::vector<Shown> shown;
    std::vector<ShownList> lists;
};
