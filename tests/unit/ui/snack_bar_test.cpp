/*
 * Tests the snack bar messages on a fake clock, first the timing alone and then the cards on a
 * real window. The schedule tests hand the scheduler callbacks that record what it would show or
 * play, run the clock forward and compare the record with times counted from a fixed start. The
 * on-screen tests go through static message functions, whose throttle and current card outlive a
 * single test, so the fixture spaces its tests in time and deletes the card left at the end.
 */
#include "shared/ui/feedback/snack_bar_card.h"
#include "shared/ui/feedback/snack_bar_scheduler.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/top_card.h"
#include "tests/support/fake_clock.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr qint64 kStart = 1'800'000'000'000;

struct Submit
{
    qint64 atMs;
    QString text;
    SnackBarOptions options = {};
};

struct Shown
{
    qint64 atMs;
    QString text;
    // Matches what a message without a duration gets, so the cases name it only when the duration
    // is the point.
    int displayMs = 1000;
    bool operator==(const Shown &o) const
    {
        return atMs == o.atMs && text == o.text && displayMs == o.displayMs;
    }
};

std::ostream &operator<<(std::ostream &os, const Shown &s)
{
    return os << "{" << s.atMs << "ms " << s.text.toStdString() << " " << s.displayMs << "}";
}

struct ScheduleCase
{
    const char *name;
    std::vector<Submit> submits;
    std::vector<Shown> expected;
    int pendingAtEnd = 0;
    // The calling screen closes at this time (-1: never).
    qint64 closeAtMs = -1;
};

class SnackBarSchedule : public ::testing::TestWithParam<ScheduleCase>
{
};

TEST_P(SnackBarSchedule, ShowsEachMessageAtItsTime)
{
    const ScheduleCase &c = GetParam();
    FakeClock clock(kStart);
    // Held by pointer so that a step can destroy it in the middle of a run, as a closing screen
    // would.
    auto context = std::make_unique<QWidget>();
    std::vector<Shown> shown;
    SnackBarScheduler scheduler(
            [&shown](const SnackBarScheduler::Request &r, int displayMs) {
                shown.push_back({MyClock::now() - kStart, r.text, displayMs});
            },
            {},
            [](const QWidget *w) { return w != nullptr; });

    // Submissions and the closing go into one list to run in time order. Each submitting step
    // copies its Submit but refers to the scheduler and context, so it sees the context as it is
    // when the step runs: null after the closing.
    std::vector<std::pair<qint64, std::function<void()>>> steps;
    for (const Submit &s : c.submits)
        steps.emplace_back(s.atMs, [&scheduler, &context, s] {
            scheduler.submit(context.get(), s.text, MessageTypes::info, s.options);
        });
    if (c.closeAtMs >= 0)
        steps.emplace_back(c.closeAtMs, [&context] { context.reset(); });
    // Stable, so steps at the same time keep the order of the case, with the closing after
    // submissions.
    std::stable_sort(steps.begin(), steps.end(), [](const auto &a, const auto &b) {
        return a.first < b.first;
    });
    for (auto &[at, step] : steps) {
        // Advances by the distance still to go: with the clock at 100 and the next step at 200, by
        // 100. Timers due on the way fire before the step.
        clock.advance(kStart + at - MyClock::now());
        step();
    }
    clock.advance(30'000);
    EXPECT_EQ(shown, c.expected);
    EXPECT_EQ(scheduler.pending(), c.pendingAtEnd);
}

SnackBarOptions delayed(double seconds)
{
    SnackBarOptions o;
    o.delay = seconds;
    return o;
}

SnackBarOptions lasting(int ms)
{
    SnackBarOptions o;
    o.durationInMs = ms;
    return o;
}

const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c");

// A message less than 1500 ms after the last one is tried again 2000 ms later: b at 1499 comes at
// 3499, b at 1500 goes straight through. With three messages, b moves from 100 to 2100 and c has
// to clear b too, so it comes at 3700. In the delayed case b moves from 500 to 2500, is then 500
// ms behind a's card at 2000, and moves again to 4500. In the last case b is due at 2100, but its
// context went at 1000: nothing is shown and it stays counted as pending.
INSTANTIATE_TEST_SUITE_P(
        Cases,
        SnackBarSchedule,
        ::testing::Values(
                ScheduleCase{"first_at_once", {{0, a}}, {{0, a}}},
                ScheduleCase{
                        "second_after_1000_waits_2000", {{0, a}, {1000, b}}, {{0, a}, {3000, b}}},
                ScheduleCase{"three_close_together",
                             {{0, a}, {100, b}, {200, c}},
                             {{0, a}, {2100, b}, {3700, c}}},
                ScheduleCase{"1499_is_held", {{0, a}, {1499, b}}, {{0, a}, {3499, b}}},
                ScheduleCase{"1500_goes_through", {{0, a}, {1500, b}}, {{0, a}, {1500, b}}},
                ScheduleCase{"display_time_at_least_1000",
                             {{0, a, lasting(300)}, {5000, b, lasting(5000)}},
                             {{0, a, 1000}, {5000, b, 5000}}},
                // Let through before its delay: it holds back what comes while it waits.
                ScheduleCase{"delayed_holds_back_others",
                             {{0, a, delayed(2.0)}, {500, b}},
                             {{2000, a}, {4500, b}}},
                // Its own second pass is within 1500 ms of itself.
                ScheduleCase{"short_delay_is_held_by_itself", {{0, a, delayed(1.0)}}, {{3000, a}}},
                ScheduleCase{"retry_of_closed_screen_is_dropped",
                             {{0, a}, {100, b}},
                             {{0, a}},
                             1,
                             1000}),
        [](const auto &p) { return std::string(p.param.name); });

TEST(SnackBarScheduleList, MessagesAtTheirSpacingThenThrottled)
{
    FakeClock clock(kStart);
    QWidget context;
    std::vector<Shown> shown;
    SnackBarScheduler scheduler(
            [&shown](const SnackBarScheduler::Request &r, int displayMs) {
                shown.push_back({MyClock::now() - kStart, r.text, displayMs});
            },
            {},
            [](const QWidget *w) { return w != nullptr; });
    scheduler.submitList(
            &context,
            {{a, MessageTypes::error}, {b, MessageTypes::info}, {c, MessageTypes::success}},
            {});
    clock.advance(30'000);
    // The info in the middle of the list comes last: c takes the slot at 4000 and b follows 3000
    // ms behind it. No two cards are closer than 1500 ms.
    const std::vector<Shown> expected{{2000, a}, {4000, c}, {7000, b}};
    EXPECT_EQ(shown, expected);
}

TEST(SnackBarScheduleSound, SoundFollowsTheTypeAndOnlyWhenAsked)
{
    FakeClock clock(kStart);
    QWidget context;
    std::vector<std::pair<MessageTypes, int>> sounds;
    int displayed = 0;
    SnackBarScheduler scheduler(
            [&displayed](const SnackBarScheduler::Request &, int) { ++displayed; },
            [&sounds](MessageTypes t, int ms) { sounds.emplace_back(t, ms); },
            [](const QWidget *w) { return w != nullptr; });
    SnackBarOptions loud;
    loud.playSound = true;
    scheduler.submit(&context, a, MessageTypes::error, loud);
    scheduler.submit(&context, b, MessageTypes::success, loud); // held back, keeps its sound
    clock.advance(1600);
    scheduler.submit(&context, c, MessageTypes::warning, {}); // held back too, silent
    clock.advance(30'000);
    EXPECT_EQ(displayed, 3);
    // The number is the display time handed to the sound callback, 1000 since no duration is set.
    // The warning was shown but asked for no sound, so it is missing here.
    const std::vector<std::pair<MessageTypes, int>> expected{{MessageTypes::error, 1000},
                                                             {MessageTypes::success, 1000}};
    EXPECT_EQ(sounds, expected);
}

TEST(SnackBarCardHeight, GrowsWithLineBreaksFromTwo)
{
    // Two line breaks fit the base height of 100 and a further one adds 25. The pair \n\r counts
    // as one break, so three pairs give 125 as well.
    EXPECT_EQ(WidgetUtilForSnackBar::cardHeight(QStringLiteral("tek satır")), 100);
    EXPECT_EQ(WidgetUtilForSnackBar::cardHeight(QStringLiteral("a\nb")), 100);
    EXPECT_EQ(WidgetUtilForSnackBar::cardHeight(QStringLiteral("a\nb\nc")), 100);
    EXPECT_EQ(WidgetUtilForSnackBar::cardHeight(QStringLiteral("a\nb\nc\nd")), 125);
    EXPECT_EQ(WidgetUtilForSnackBar::cardHeight(QStringLiteral("a\n\rb\n\rc\n\rd")), 125);
}

} // namespace

namespace {

class SnackBarOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useAppTheme();
        window.resize(450, 700);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The context is the body of a page, as the screens pass it.
        page = new QLabel(QStringLiteral("Ürün: 8690000123456\nRaf: A-12-03\nMiktar: 24 AD"));
        page->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        page->setStyleSheet(QStringLiteral("font-size: 16px;"));
        layout->addWidget(new CustomPage({.body = page, .title = QStringLiteral("Ürün Bilgisi")}));
        window.show();
        settleWidgets();
    }
    // Runs before the members are destroyed, so the card goes while the window and clock still
    // exist. If current() is null, the delete does nothing.
    void TearDown() override { delete TopCard::current(); }

    // Past the throttle of anything earlier in the process.
    void nextSlot() { clock.advance(10'000); }

    // Each test starts later than the last: the throttle of the process keeps its time.
    static inline int s_run = 0;
    // GoogleTest builds a new fixture for each test, so the count rises every time: the first
    // starts 11'000'000 ms after kStart, the second 12'000'000. The gap of 1000 seconds is far
    // more than any test here advances. Declared before the window, the clock is also destroyed
    // after it.
    FakeClock clock{kStart + 10'000'000 + 1'000'000 * ++s_run};
    QWidget window;
    QLabel *page = nullptr;
};

TEST_F(SnackBarOnScreen, EachTypeHasItsCardScreenshots)
{
    const struct
    {
        MessageTypes type;
        const char *name;
        QString text;
        QRgb colour;
    } cases[] = {
            {MessageTypes::error,
             "snack_error",
             QStringLiteral("Stok yeri bulunamadı: RAF-A-12"),
             0xFFEA1C0D},
            {MessageTypes::success,
             "snack_success",
             QStringLiteral("Kayıt başarıyla tamamlandı"),
             0xFF27AE2C},
            {MessageTypes::warning,
             "snack_warning",
             QStringLiteral("Okutulan miktar sipariş miktarını aşıyor.\nLütfen kontrol "
                            "ediniz.\nSatır 3\nÜrün 8690001"),
             0xFFF4880D},
            {MessageTypes::info, "snack_info", QStringLiteral("Liste güncellendi"), 0xFF9E9E9E},
    };
    for (const auto &row : cases) {
        nextSlot();
        // A new spy for each row counts just that row's message, and the count is read at once:
        // after the 10 seconds of nextSlot() the card must come without any wait.
        QSignalSpy shown(WidgetUtilForSnackBar::events(), &SnackBarEvents::messageShown);
        WidgetUtilForSnackBar::showMessage(page, row.text, row.type);
        ASSERT_EQ(shown.size(), 1) << row.name;
        TopCard *top = WidgetUtilForSnackBar::visibleCard();
        ASSERT_NE(top, nullptr);
        auto *card = qobject_cast<SnackBarCard *>(top->content());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->text(), row.text);
        const QColor expected = QColor::fromRgba(row.colour);
        // The error red is the base red lowered by 10 lightness points.
        EXPECT_NEAR(card->look().background.red(), expected.red(), 2) << row.name;
        EXPECT_NEAR(card->look().background.green(), expected.green(), 2) << row.name;
        EXPECT_NEAR(card->look().background.blue(), expected.blue(), 2) << row.name;
        top->finishEntrance();
        // A phone-sized window: no side margins.
        EXPECT_EQ(top->cardGeometry(), QRect(0, 20, 450, card->height()));
        saveScreenshot(&window, QString::fromLatin1(row.name));
    }
    EXPECT_EQ(WidgetUtilForSnackBar::visibleCard()->content()->height(), 100);
}

TEST_F(SnackBarOnScreen, StaysItsTimeThenLeavesAndATapSendsItBack)
{
    nextSlot();
    SnackBarOptions options;
    options.durationInMs = 3000;
    WidgetUtilForSnackBar::showMessage(page, QStringLiteral("uzun"), MessageTypes::info, options);
    QPointer<TopCard> top = WidgetUtilForSnackBar::visibleCard();
    ASSERT_TRUE(top);
    // The display time starts 1000 ms after the message is sent, so leaving is due at 1000 + 3000
    // = 4000: not at 3999, but one step later.
    clock.advance(1000 + 2999);
    EXPECT_NE(top->phase(), TopCard::Phase::leaving);
    clock.advance(1);
    EXPECT_EQ(top->phase(), TopCard::Phase::leaving);

    nextSlot();
    WidgetUtilForSnackBar::showMessage(page, QStringLiteral("dokun"), MessageTypes::info);
    top = WidgetUtilForSnackBar::visibleCard();
    top->finishEntrance();
    QTest::mouseClick(top, Qt::LeftButton, {}, QPoint(100, 40));
    EXPECT_EQ(top->phase(), TopCard::Phase::leaving);
}

TEST_F(SnackBarOnScreen, ANewCardRemovesTheOneShowingAtOnce)
{
    nextSlot();
    WidgetUtilForSnackBar::showMessage(page, QStringLiteral("bir"), MessageTypes::info);
    QPointer<TopCard> first = WidgetUtilForSnackBar::visibleCard();
    clock.advance(1500); // let through while the first is still displayed
    WidgetUtilForSnackBar::showMessage(page, QStringLiteral("iki"), MessageTypes::success);
    // A QPointer turns null only when its object is destroyed, so this asks for a deleted card,
    // not a hidden one.
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(WidgetUtilForSnackBar::visibleCard(), nullptr);
    EXPECT_EQ(qobject_cast<SnackBarCard *>(WidgetUtilForSnackBar::visibleCard()->content())->text(),
              QStringLiteral("iki"));
}

TEST_F(SnackBarOnScreen, WideWindowKeepsFifthOfWidthEachSide)
{
    window.resize(1000, 700);
    settleWidgets();
    nextSlot();
    WidgetUtilForSnackBar::showMessage(
            page, QStringLiteral("geniş"), MessageTypes::info, {.topMargin = 40});
    TopCard *top = WidgetUtilForSnackBar::visibleCard();
    top->finishEntrance();
    // A fifth of 1000 is 200 on each side, which leaves 600; the top margin of 40 takes the place
    // of the usual 20.
    EXPECT_EQ(top->cardGeometry(), QRect(200, 40, 600, 100));
}

TEST_F(SnackBarOnScreen, NoContextShowsNothing)
{
    nextSlot();
    QSignalSpy shown(WidgetUtilForSnackBar::events(), &SnackBarEvents::messageShown);
    WidgetUtilForSnackBar::showMessage(nullptr, QStringLiteral("x"), MessageTypes::error);
    // Gives a held or delayed message time to come out, so the zero below isn't just early.
    clock.advance(10'000);
    EXPECT_EQ(shown.size(), 0);
    EXPECT_EQ(WidgetUtilForSnackBar::visibleCard(), nullptr);
}

TEST_F(SnackBarOnScreen, CustomCardsScreenshots)
{
    // No nextSlot() here: the second custom card follows this one at the same clock time and is
    // still shown. A success carries its own fixed text and ignores the message given, while info
    // shows it.
    snackBarForCustom(page,
                      {.message = QStringLiteral("görünmez"), .status = SnackBarStatus::success});
    TopCard *top = WidgetUtilForSnackBar::visibleCard();
    ASSERT_NE(top, nullptr);
    top->finishEntrance();
    EXPECT_EQ(qobject_cast<SnackBarCard *>(top->content())->text(),
              QStringLiteral("Adres başarıyla eklendi"));
    EXPECT_EQ(top->cardGeometry().topLeft(), QPoint(16, 16));
    saveScreenshot(&window, QStringLiteral("snack_custom_success"));

    snackBarForCustom(page,
                      {.message = QStringLiteral("Ambar seçimi için dönem seçili olmalıdır"),
                       .status = SnackBarStatus::info});
    top = WidgetUtilForSnackBar::visibleCard();
    top->finishEntrance();
    EXPECT_EQ(qobject_cast<SnackBarCard *>(top->content())->text(),
              QStringLiteral("Ambar seçimi için dönem seçili olmalıdır"));
    saveScreenshot(&window, QStringLiteral("snack_custom_info"));
}

} // namespace
