/*
 * Turns a task's plain values into what the screens show: month names, the age of a change, and
 * colours or dots. A value without a colour gives an empty optional, which the dot functions pass
 * on as nullptr.
 */
#include "app/features/gorev_yonetimi/task_conditions.h"

#include "app/features/gorev_yonetimi/drawn_circle.h"
#include "shared/base/my_clock.h"

namespace {

// The Material palette's main shades.
constexpr QRgb kGreen = 0xFF4CAF50;
constexpr QRgb kBlue = 0xFF2196F3;
constexpr QRgb kAmber = 0xFFFFC107;
constexpr QRgb kRed = 0xFFF44336;
constexpr QRgb kPink = 0xFFE91E63;
constexpr QRgb kOrange = 0xFFFF9800;

DrawnCircle *circleOf(const std::optional<QColor> &color, QWidget *parent)
{
    return color ? new DrawnCircle(*color, 16, parent) : nullptr;
}

} // namespace

const QStringList &TaskConditions::aylar()
{
    // The leading empty text lets a month number from 1 to 12 index the list directly: 3 gives
    // "Mart".
    static const QStringList names{QString(),
                                   QStringLiteral("Ocak"),
                                   QStringLiteral("Şubat"),
                                   QStringLiteral("Mart"),
                                   QStringLiteral("Nisan"),
                                   QStringLiteral("Mayıs"),
                                   QStringLiteral("Haziran"),
                                   QStringLiteral("Temmuz"),
                                   QStringLiteral("Ağustos"),
                                   QStringLiteral("Eylül"),
                                   QStringLiteral("Ekim"),
                                   QStringLiteral("Kasım"),
                                   QStringLiteral("Aralık")};
    return names;
}

QString TaskConditions::findTimeDifference(const QDateTime &date)
{
    // An invalid date counts as no time elapsed and so reads "az önce güncellendi".
    const qint64 elapsedMs = date.isValid() ? MyClock::now() - date.toMSecsSinceEpoch() : 0;
    // Whole units, truncated toward zero.
    const qint64 days = elapsedMs / 86'400'000;
    const qint64 hours = elapsedMs / 3'600'000;
    const qint64 minutes = elapsedMs / 60'000;
    // The largest unit that fits wins, so the tests must run from years down. 400 days give 400 /
    // 365 = 1 year, 364 days give 364 / 30 = 12 months, and 90 minutes give 1 hour.
    if (days >= 365)
        return QString::number(days / 365) + QStringLiteral(" yıl önce güncellendi");
    if (days >= 30)
        return QString::number(days / 30) + QStringLiteral(" ay önce güncellendi");
    if (days >= 1)
        return QString::number(days) + QStringLiteral(" gün önce güncellendi");
    if (hours >= 1)
        return QString::number(hours) + QStringLiteral(" saat önce güncellendi");
    // A date ahead makes every count zero or negative, so it fails the tests above and ends here.
    if (minutes < 1)
        return QStringLiteral("az önce güncellendi");
    return QString::number(minutes) + QStringLiteral(" dakika önce güncellendi");
}

std::optional<QColor> TaskConditions::priorityColor(int level)
{
    // Levels below 1 are dealt with first, so the default sees only 4 and above.
    if (level <= 0)
        return QColor::fromRgba(0xFF1B5E20);
    switch (level) {
    case 1:
        return QColor::fromRgba(0xFF0D47A1);
    case 2:
        return std::nullopt;
    case 3:
        return QColor::fromRgba(kOrange);
    default:
        return QColor::fromRgba(0xFFE53935);
    }
}

std::optional<QColor> TaskConditions::effectCircleColor(int level)
{
    // Level 2 has no dot. Unlike priorityColor, values below 0 or above 4 have no colour either,
    // instead of taking the nearest one.
    switch (level) {
    case 0:
        return QColor::fromRgba(kGreen);
    case 1:
        return QColor::fromRgba(kBlue);
    case 3:
        return QColor::fromRgba(kAmber);
    case 4:
        return QColor::fromRgba(kRed);
    default:
        return std::nullopt;
    }
}

std::optional<QColor> TaskConditions::flagCircleColor(int flag)
{
    // Flag 0 and anything above 6 have no dot.
    switch (flag) {
    case 1:
        return QColor::fromRgba(kBlue);
    case 2:
        return QColor::fromRgba(kGreen);
    case 3:
        return QColor::fromRgba(kPink);
    case 4:
        return QColor::fromRgba(kAmber);
    case 5:
        return QColor::fromRgba(kOrange);
    case 6:
        return QColor::fromRgba(kRed);
    default:
        return std::nullopt;
    }
}

DrawnCircle *TaskConditions::getEffectCircle(int level, QWidget *parent)
{
    // The caller must check for nullptr before placing the dot in a layout.
    return circleOf(effectCircleColor(level), parent);
}

DrawnCircle *TaskConditions::getFlagCircle(int flag, QWidget *parent)
{
    return circleOf(flagCircleColor(flag), parent);
}
