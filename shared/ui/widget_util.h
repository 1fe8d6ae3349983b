#pragma once

#include "shared/base/message_types.h"
#include "shared/ui/controls/text_template.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class WidgetUtil
{
public:
    // An empty box 5 wide and 10 high.
    static QWidget *blank();
    // A row that centres the element and lets it shrink to the row.
    static QWidget *center(QWidget *element);
    static QWidget *text(QWidget *context,
                         const QString &text,
                         double bottomMargin = 0,
                         std::optional<TextTemplate> textTemplate = {});
    static QWidget *loading(QWidget *context, std::function<void()> onCancel);
    static QWidget *verticalSpace();
    // 0 once the context no longer belongs to a shown element; else the screen height + extra.
    static double getPageHeight(const QPointer<QWidget> &context, double extra = 0);
    static double getPageWidth(const QPointer<QWidget> &context, double extra = 0);
    // A top card at 20 from the top, without sound.
    static void showMessage(QWidget *context,
                            const QString &text,
                            MessageTypes type,
                            int durationInMs = 1000);
};
