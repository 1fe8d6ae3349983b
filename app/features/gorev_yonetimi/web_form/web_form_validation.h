#pragma once

#include "app/features/gorev_yonetimi/web_form/web_form_entry.h"

#include <QString>

// The entry that keeps a form from being sent, and why.
struct WebFormValidation
{
    // The entry's place in the form and a copy of it.
    qsizetype index = -1;
    WebFormEntry entry;
    QString message;
};
