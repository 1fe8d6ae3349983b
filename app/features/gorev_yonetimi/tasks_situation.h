#pragma once

#include "shared/base/my_json.h"

#include <QColor>
#include <QString>

// One list filter of the task page.
struct TasksSituation
{
    QString title;
    bool active = false;
    // The body of its "list" call.
    JsonMap request;
    // A KitIcons name.
    QString icon;
    QColor color;
};
