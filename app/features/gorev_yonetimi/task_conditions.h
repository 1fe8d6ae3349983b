#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class DrawnCircle;
class QWidget;

// Month names, the age of a change as text, and the colours and dots of the levels and flags.
class TaskConditions
{
public:
    // 13 names by month number; index 0 is the empty text.
    static const QStringList &aylar();

    // How long ago `date` was, against the clock seam: years, months of 30 days, days, hours
    // or minutes, each followed by "... önce güncellendi"; under a minute, and any date ahead,
    // "az önce güncellendi".
    static QString findTimeDifference(const QDateTime &date);

    // Level 0 or below green 900, 1 blue 900, 2 none (the icon's own colour), 3 orange, 4 and
    // above red 600.
    static std::optional<QColor> priorityColor(int level);

    // The dot colours of the level chooser (0, 1, 3, 4) and the flag chooser (1 to 6).
    static std::optional<QColor> effectCircleColor(int level);
    static std::optional<QColor> flagCircleColor(int flag);
    // The dots themselves; nullptr where the value has none.
    static DrawnCircle *getEffectCircle(int level, QWidget *parent = nullptr);
    static DrawnCircle *getFlagCircle(int flag, QWidget *parent = nullptr);
};
