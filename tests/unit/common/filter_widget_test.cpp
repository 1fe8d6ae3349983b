/*
 * Drives the filter bar through its calendar icon, text fields and clear icon, and checks what the
 * page is told and what the bar then shows. A picked range goes to the page's callback, and the
 * range that callback returns is the one displayed. Typing reports the field's whole text after
 * each key. The fixture keeps one shown window; add places a bar in it, and pick opens the date
 * picker, sets both ends and presses a button. Callbacks record into local lists or counters, so a
 * call that should not happen is visible too.
 */
#include "app/features/common/view/filter_widget.h"
#include "tests/support/fake_navigator.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Both ends are the start of their day, the form in which a picked range reaches the page, so the
// two can be compared directly.
const DateTimeRange kMarch{QDate(2025, 3, 3).startOfDay(), QDate(2025, 3, 4).startOfDay()};

class FilterWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useAppTheme();
        window.resize(450, 700);
        layout = new QVBoxLayout(&window);
        window.show();
    }

    // The layout hands the bar to the window, which deletes it; the returned pointer is valid as
    // long as the fixture's window.
    FilterWidget *add(FilterWidget::Options options)
    {
        auto *filter = new FilterWidget(std::move(options));
        layout->addWidget(filter);
        layout->addStretch();
        settleWidgets();
        return filter;
    }

    // Picks start..end in the picker the calendar icon opens and answers with `press`.
    static void pick(FilterWidget *filter, QDate start, QDate end, const char *press = "Tamam")
    {
        // The icon is looked up inside the given bar, because a test may have two bars in the
        // window; the picker is looked up from the window itself.
        tapWidget(filter->findChild<QToolButton *>("filterCalendar"), "filterCalendar");
        auto *picker = filter->window()->findChild<DateRangePicker *>("dateRangePicker");
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_NE(picker, nullptr);
        picker->startCalendar()->setSelectedDate(start);
        picker->endCalendar()->setSelectedDate(end);
        tapWidget(picker->button(QString::fromUtf8(press)), QString::fromUtf8(press));
        // Objects waiting on deleteLater are removed now, so the next search for "dateRangePicker"
        // cannot find a picker that was already answered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before the window and so destroyed after it and its widgets.
    FakeNavigator navigator;
    QWidget window;
    QVBoxLayout *layout = nullptr;
};

TEST_F(FilterWidgetTest, PickedRangeGoesToThePageAndShowsWhatItReturns)
{
    std::vector<DateTimeRange> told;
    // Returning the range unchanged accepts it, and the label then shows exactly what was picked.
    FilterWidget *filter = add({.onDateRange = [&told](const DateTimeRange &r) {
        told.push_back(r);
        return std::optional<DateTimeRange>(r);
    }});
    EXPECT_EQ(filter->rangeLabel()->text(), "--/--");
    EXPECT_EQ(filter->siparisNoController(), nullptr) << "no callback, no field";
    EXPECT_EQ(filter->cariController(), nullptr);

    // The picker's bounds, with nothing chosen beforehand; a cancel calls nothing.
    tapWidget(filter->findChild<QToolButton *>("filterCalendar"), "filterCalendar");
    auto *picker = window.findChild<DateRangePicker *>("dateRangePicker");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->startCalendar()->minimumDate(), QDate(2015, 8, 1));
    EXPECT_EQ(picker->startCalendar()->maximumDate(), QDate(2101, 1, 1));
    EXPECT_EQ(picker->endCalendar()->maximumDate(), QDate(2101, 1, 1));
    saveScreenshotWithDialog(&window, picker, "filter_range_picker");
    tapWidget(picker->button("İptal"), "İptal");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(told.empty());

    pick(filter, QDate(2025, 3, 3), QDate(2025, 3, 4));
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], kMarch);
    EXPECT_EQ(filter->rangeLabel()->text(), "03.03.2025 - 04.03.2025");

    // The page may answer with another range: that one is shown.
    FilterWidget *other = add({.onDateRange = [](const DateTimeRange &) {
        // Nothing here comes from the picked March dates, so the label can only have its text from
        // this answer.
        return std::optional<DateTimeRange>(
                DateTimeRange{QDate(2024, 8, 1).startOfDay(), QDate(2024, 9, 15).startOfDay()});
    }});
    pick(other, QDate(2025, 3, 3), QDate(2025, 3, 4));
    EXPECT_EQ(other->rangeLabel()->text(), "01.08.2024 - 15.09.2024");
}

TEST_F(FilterWidgetTest, TheRangeItWasGivenCallsNothing)
{
    int calls = 0;
    FilterWidget *filter
            = add({.dateRange = kMarch, .onDateRange = [&calls](const DateTimeRange &r) {
                       ++calls;
                       return std::optional<DateTimeRange>(r);
                   }});
    EXPECT_EQ(filter->rangeLabel()->text(), "03.03.2025 - 04.03.2025");
    // Pressing Tamam on the range already set is no change, so the page is not asked. Moving the
    // end by one day, to 5 March, is a change and makes the first call.
    pick(filter, QDate(2025, 3, 3), QDate(2025, 3, 4));
    EXPECT_EQ(calls, 0);
    pick(filter, QDate(2025, 3, 3), QDate(2025, 3, 5));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(filter->rangeLabel()->text(), "03.03.2025 - 05.03.2025");
}

TEST_F(FilterWidgetTest, EditsAreToldWholeAndAResetTellsNobody)
{
    QStringList orders;
    QStringList customers;
    // All three callbacks are given, so both text fields exist; without a callback the matching
    // controller is null.
    FilterWidget *filter = add(
            {.onDateRange = [](const DateTimeRange &r) { return std::optional<DateTimeRange>(r); },
             .onSiparisNo = [&orders](const QString &t) { orders << t; },
             .onCari =
                     [&customers](const QString &t) {
                         customers << t;
                     }});
    QLineEdit *order = filter->siparisNoController();
    QLineEdit *customer = filter->cariController();
    ASSERT_TRUE(order && customer);
    QTest::keyClicks(order, "1");
    QTest::keyClicks(order, "2");
    // The second key reports "12", not "2": the page gets the full text and need not piece it
    // together.
    EXPECT_EQ(orders, (QStringList{"1", "12"}));
    QTest::keyClicks(customer, "ab");
    EXPECT_EQ(customers, (QStringList{"a", "ab"}));

    // The clear icon empties its field and tells so: a search sends what the field shows.
    tapWidget(filter->findChild<QToolButton *>("filterSiparisNoClear"), "filterSiparisNoClear");
    EXPECT_TRUE(order->text().isEmpty());
    EXPECT_EQ(orders, (QStringList{"1", "12", ""}));

    // Fills both fields and the range again, so that the reset has something to clear in each of
    // them.
    QTest::keyClicks(order, "7");
    QTest::keyClicks(customer, "c");
    pick(filter, QDate(2025, 3, 3), QDate(2025, 3, 4));
    saveScreenshot(&window, "filter_with_range");
    // Emptied just before the reset, so anything found in the lists afterwards would have come
    // from it.
    orders.clear();
    customers.clear();
    QPointer<FilterMaterialState> key(filter);
    // The reset clears the fields and the range silently, unlike the clear icon, which reports an
    // empty text. A page that resets its filter therefore gets no callback and has to clear its
    // own copy of the values.
    key->reset();
    EXPECT_EQ(filter->rangeLabel()->text(), "--/--");
    EXPECT_FALSE(filter->selectedDateRange.has_value());
    EXPECT_TRUE(order->text().isEmpty());
    EXPECT_TRUE(customer->text().isEmpty());
    EXPECT_TRUE(orders.isEmpty());
    EXPECT_TRUE(customers.isEmpty());
}

} // namespace
