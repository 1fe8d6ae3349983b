#pragma once

#include "app/features/gorev_yonetimi/web_form/web_form_entry.h"
#include "app/features/gorev_yonetimi/web_form/web_form_validation.h"
#include "shared/base/my_json.h"

#include <QList>

#include <optional>

// The form that the task service defines for completing a task.
struct WebFormModel
{
    QList<WebFormEntry> entries;

    // "entries": one object gives one entry, an array its objects, anything else none.
    static WebFormModel fromJson(const JsonMap &json);

    // The first required entry, in order, with a variable name and no value. An empty text is a
    // value.
    std::optional<WebFormValidation> validate() const;
    // Every entry with a variable name, in order, into `map` (a later entry of the same variable
    // wins): read-only and hidden entries with the service's value, none as null.
    void saveToMap(JsonMap &map) const;
};
