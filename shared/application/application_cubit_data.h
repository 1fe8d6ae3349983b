#pragma once

#include <QString>

#include <optional>

// The root state: the theme template and a counter whose every step rebuilds the root.
struct ApplicationCubitData
{
    QString themeTemplate;
    int refreshCounterParam = 0;

    ApplicationCubitData myClone(QString themeTemplateValue,
                                 std::optional<int> refreshCounter = std::nullopt) const
    {
        return {std::move(themeTemplateValue), refreshCounter.value_or(refreshCounterParam)};
    }

    bool operator==(const ApplicationCubitData &) const = default;
};
