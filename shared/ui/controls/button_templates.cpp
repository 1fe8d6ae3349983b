#include "shared/ui/controls/button_templates.h"

QString toString(ButtonTemplates value)
{
    static const char *const names[] = {"big", "bigError", "bigPrimary", "normal"};
    return QStringLiteral("ButtonTemplates.") + QLatin1String(names[int(value)]);
}
