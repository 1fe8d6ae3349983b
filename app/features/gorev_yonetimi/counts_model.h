#pragma once

#include "shared/base/my_json.h"

#include <QHashFunctions>
#include <QString>

// The number of tasks in each list of the task page (the answer of "stat").
struct CountsModel
{
    qint64 countActive = 0;
    qint64 countView = 0;
    qint64 countTeam = 0;
    qint64 countCompleted = 0;
    qint64 countDueRecent = 0;
    qint64 countAssigned = 0;

    // Each count from the key of its name; an answer that is not an object gives zeros.
    static CountsModel fromJson(const JsonValue &json);

    // The count of the list filter with that title; 0 for any other title.
    qint64 getCountForActiveSituation(const QString &title) const;

    friend bool operator==(const CountsModel &, const CountsModel &) = default;
};

size_t qHash(const CountsModel &counts, size_t seed = 0) noexcept;
