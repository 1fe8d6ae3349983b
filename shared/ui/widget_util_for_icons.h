#pragma once

#include "shared/base/message_types.h"

#include <QColor>
#include <QString>

#include <optional>

class QLabel;

struct CircularIconOptions
{
    // An icon of assets/icons; the template's default when empty.
    QString iconData;
    std::optional<MessageTypes> messageTemplate;
    int iconSize = 24;
};

class WidgetUtilForIcons
{
public:
    // A white icon in a filled circle coloured by the template (padding 8).
    static QLabel *circularIcon(CircularIconOptions options = {});
    static QColor circleColor(std::optional<MessageTypes> messageTemplate);
    static QString defaultIcon(std::optional<MessageTypes> messageTemplate);
};
