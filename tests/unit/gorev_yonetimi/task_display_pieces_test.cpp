#include "app/features/gorev_yonetimi/custom_shape.h"
#include "app/features/gorev_yonetimi/drawn_circle.h"
#include "app/features/gorev_yonetimi/row_with_icon_widget.h"
#include "app/features/gorev_yonetimi/task_conditions.h"
#include "tests/support/fake_clock.h"
#include "tests/support/screenshot.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr qint64 kNow = 1'714'000'000'000; // 24 April 2024, 23:06:40 UTC
constexpr qint64 kMinute = 60'000;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

QDateTime at(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms);
}

TEST(TaskConditionsTest, TimeSinceAChangeOnTheFakeClock)
{
    FakeClock clock(kNow);
    const struct
    {
        qint64 ago;
        const char *text;
    } rows[] = {
            {400 * kDay, "1 yıl önce güncellendi"},
            {365 * kDay, "1 yıl önce güncellendi"},
            {364 * kDay, "12 ay önce güncellendi"},
            {45 * kDay, "1 ay önce güncellendi"},
            {30 * kDay, "1 ay önce güncellendi"},
            {29 * kDay, "29 gün önce güncellendi"},
            {23 * kHour + 59 * kMinute, "23 saat önce güncellendi"},
            {59 * kMinute, "59 dakika önce güncellendi"},
            {30'000, "az önce güncellendi"},
            {-5 * kMinute, "az önce güncellendi"},
            {-2 * kDay, "az önce güncellendi"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(TaskConditions::findTimeDifference(at(kNow - row.ago)),
                  QString::fromUtf8(row.text))
                << row.ago;
}

TEST(TaskConditionsTest, LevelColoursCirclesAndMonthNames)
{
    const std::optional<QColor> expected[] = {
            QColor::fromRgba(0xFF1B5E20), // -1
            QColor::fromRgba(0xFF1B5E20),
            QColor::fromRgba(0xFF0D47A1),
            std::nullopt,
            QColor::fromRgba(0xFFFF9800),
            QColor::fromRgba(0xFFE53935),
            QColor::fromRgba(0xFFE53935), // 5
    };
    for (int level = -1; level <= 5; ++level)
        EXPECT_EQ(TaskConditions::priorityColor(level), expected[level + 1]) << level;

    for (int level : {2, 5, -1})
        EXPECT_EQ(std::unique_ptr<DrawnCircle>(TaskConditions::getEffectCircle(level)), nullptr)
                << level;
    for (int flag : {0, 7})
        EXPECT_EQ(std::unique_ptr<DrawnCircle>(TaskConditions::getFlagCircle(flag)), nullptr)
                << flag;
    std::unique_ptr<DrawnCircle> amber(TaskConditions::getEffectCircle(3));
    ASSERT_TRUE(amber);
    EXPECT_EQ(amber->color(), QColor::fromRgba(0xFFFFC107));
    std::unique_ptr<DrawnCircle> pink(TaskConditions::getFlagCircle(3));
    ASSERT_TRUE(pink);
    EXPECT_EQ(pink->color(), QColor::fromRgba(0xFFE91E63));

    EXPECT_EQ(TaskConditions::aylar().size(), 13);
    EXPECT_EQ(TaskConditions::aylar().value(12), QStringLiteral("Aralık"));
    EXPECT_EQ(TaskConditions::aylar().value(5), QStringLiteral("Mayıs"));
    EXPECT_EQ(TaskConditions::aylar().value(0), QString());
}

TEST(TaskDisplayPiecesTest, CircleAndTailPaintWhereTheyShould)
{
    const QColor red = QColor::fromRgba(0xFFF44336);
    DrawnCircle circle(red, 20);
    const QImage dot = circle.grab().toImage();
    ASSERT_EQ(dot.size(), QSize(20, 20));
    EXPECT_EQ(dot.pixel(2, 10), red.rgba());
    EXPECT_EQ(dot.pixel(10, 2), red.rgba());
    EXPECT_EQ(dot.pixel(10, 10), 0xFFF8877Fu); // lightened by 15
    EXPECT_EQ(qAlpha(dot.pixel(0, 0)), 0);

    const QColor blue = QColor::fromRgba(0xFF2196F3);
    CustomShape tail(blue);
    const QImage shape = tail.grab().toImage();
    EXPECT_EQ(shape.pixel(0, 5), blue.rgba());
    EXPECT_EQ(qAlpha(shape.pixel(4, 9)), 0);
    // Mirrored, the tail stands out on the other side.
    CustomShape mirrored(blue, true);
    const QImage left = mirrored.grab().toImage();
    EXPECT_EQ(left.pixel(4, 5), blue.rgba());
    EXPECT_EQ(qAlpha(left.pixel(0, 9)), 0);
}

QWidget *labelled(QWidget *piece, const QString &text)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    if (piece)
        layout->addWidget(piece);
    else
        layout->addSpacing(16 + layout->spacing());
    layout->addWidget(new QLabel(text), 1);
    return row;
}

TEST(TaskDisplayPiecesTest, ScreenshotOfLevelAndFlagCircles)
{
    useAppTheme();
    QWidget window;
    window.resize(450, 700);
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new QGridLayout;
    const QStringList levels{QStringLiteral("Çok Düşük"),
                             QStringLiteral("Düşük"),
                             QStringLiteral("Normal"),
                             QStringLiteral("Yüksek"),
                             QStringLiteral("Çok Yüksek")};
    const QStringList flags{QStringLiteral("Bayrak Yok"),
                            QStringLiteral("Mavi"),
                            QStringLiteral("Yeşil"),
                            QStringLiteral("Pembe"),
                            QStringLiteral("Sarı"),
                            QStringLiteral("Turuncu"),
                            QStringLiteral("Kırmızı")};
    QList<QWidget *> levelRows, flagRows;
    for (int i = 0; i < levels.size(); ++i) {
        levelRows << labelled(TaskConditions::getEffectCircle(i), levels[i]);
        grid->addWidget(levelRows.back(), i, 0);
    }
    for (int i = 0; i < flags.size(); ++i) {
        flagRows << labelled(TaskConditions::getFlagCircle(i), flags[i]);
        grid->addWidget(flagRows.back(), i, 1);
    }
    layout->addLayout(grid);
    auto *flagField = new QLineEdit(QStringLiteral("Bayrak"));
    auto *flagRow = new RowWithIconWidget(QStringLiteral("flag"), flagField, &window);
    layout->addWidget(flagRow);
    auto *badge = new QWidget;
    auto *badgeLayout = new QHBoxLayout(badge);
    badgeLayout->setContentsMargins(0, 0, 0, 0);
    badgeLayout->setSpacing(0);
    auto *count = new QLabel(QStringLiteral(" 12 "));
    count->setStyleSheet(QStringLiteral("background: #FF9800; color: white; padding: 2px 6px;"));
    badgeLayout->addWidget(count);
    auto *tail = new CustomShape(QColor::fromRgba(0xFFFF9800));
    badgeLayout->addWidget(tail, 0, Qt::AlignTop);
    badgeLayout->addStretch(1);
    layout->addWidget(badge);
    layout->addStretch(1);
    window.show();
    saveScreenshot(&window, QStringLiteral("task_level_and_flag_circles"));

    // Each dot in its Material colour where the user sees it; a row without one keeps its text
    // in line with the others.
    const QImage shot = window.grab().toImage();
    const auto checkColumn = [&](const QList<QWidget *> &rows,
                                 const QStringList &names,
                                 const std::vector<std::optional<QRgb>> &dots) {
        ASSERT_EQ(rows.size(), qsizetype(dots.size()));
        const int textX = rows[0]->findChild<QLabel *>()->mapTo(&window, QPoint()).x();
        for (int i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(names[i].toStdString());
            auto *text = rows[i]->findChild<QLabel *>();
            EXPECT_EQ(text->text(), names[i]);
            EXPECT_EQ(text->mapTo(&window, QPoint()).x(), textX);
            auto *dot = rows[i]->findChild<DrawnCircle *>();
            ASSERT_EQ(dot != nullptr, dots[i].has_value());
            if (!dot)
                continue;
            EXPECT_EQ(dot->size(), QSize(16, 16));
            EXPECT_LT(dot->mapTo(&window, QPoint(dot->width(), 0)).x(), textX);
            EXPECT_EQ(shot.pixel(dot->mapTo(&window, QPoint(2, 8))), *dots[i]);
        }
    };
    const QRgb green = 0xFF4CAF50, blue = 0xFF2196F3, amber = 0xFFFFC107, red = 0xFFF44336;
    checkColumn(levelRows, levels, {green, blue, std::nullopt, amber, red});
    checkColumn(flagRows, flags, {std::nullopt, blue, green, 0xFFE91E63, amber, 0xFFFF9800, red});
    // The icon stands before the field, the tail right against the count.
    EXPECT_LT(flagRow->findChild<QLabel *>("rowIcon")->geometry().right(),
              flagField->geometry().left());
    EXPECT_TRUE(window.rect().contains(flagRow->geometry()));
    EXPECT_EQ(tail->x(), count->geometry().right() + 1);
    EXPECT_EQ(tail->y(), count->y());
    EXPECT_EQ(shot.pixel(tail->mapTo(&window, QPoint(0, 5))), 0xFFFF9800);
}

} // namespace
