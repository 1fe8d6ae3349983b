/*
 * Drives the date, time and number fields and the pickers behind their buttons with real key and
 * mouse events in a small window, under a clock set to 7 May 2024 10:20:30. A field and its
 * editing controller, called the holder here, follow each other: valid text changes the held
 * value, and a value set from outside rewrites the text. The checks therefore look at text, value,
 * error and the number of change signals together. The pickers run as coroutines that show one
 * dialog after another, so each button press is followed by settling the widgets before the next
 * dialog is looked up by name.
 */
#include "app/features/gorev_yonetimi/form_fields/custom_date_time_picker.h"
#include "app/features/gorev_yonetimi/form_fields/date_editing_controller.h"
#include "app/features/gorev_yonetimi/form_fields/date_text_form_field.h"
#include "app/features/gorev_yonetimi/form_fields/date_util.h"
#include "app/features/gorev_yonetimi/form_fields/number_editing_controller.h"
#include "app/features/gorev_yonetimi/form_fields/number_text_form_field.h"
#include "app/features/gorev_yonetimi/form_fields/time_text_form_field.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "tests/support/fake_clock.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Wall time in the machine's zone, which is also how the fields read a typed date, so the expected
// values hold in whatever zone the tests run.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// 7 May 2024 10:20:30 on the local clock.
qint64 may7Morning()
{
    return local(2024, 5, 7, 10, 20, 30).toMSecsSinceEpoch();
}

// Gives each test a themed window and a set clock. Tests add fields with place, then call finish
// once to show them. Holders are locals of the test body and are gone before TearDown deletes the
// window, so a placed field outlives its holder and must not use it while it is destroyed.
class FieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useAppTheme();
        window = std::make_unique<QWidget>();
        window->resize(450, 700);
        // The window owns the layout, so it goes with the window and is not deleted here.
        layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(18);
    }
    void TearDown() override
    {
        window.reset();
        // Objects marked with deleteLater go only once their event is handled, and no event loop
        // runs between tests. Sending the events here keeps them from living on into the next
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Adding to the layout makes the window the parent, so a field made with new is deleted with
    // the window. It must not be deleted by hand or held by a smart pointer that outlives the
    // window.
    template<typename Field>
    Field *place(Field *field)
    {
        layout->addWidget(field);
        return field;
    }
    // The stretch takes the height left over, so the fields keep their own height at the top. Call
    // it after the last place, since a later field would land below the stretch. Clicks and
    // screenshots need the window shown and laid out.
    void finish()
    {
        layout->addStretch(1);
        window->show();
        settleWidgets();
    }
    // The open dialog of that name (a closed one waits for its deletion).
    KitDialog *openDialog(const QString &name) const
    {
        // Skipping the closing ones matters when a dialog of the same name is opened again,
        // because the old one is still a child of the window until its deletion is handled.
        for (KitDialog *d : window->findChildren<KitDialog *>(name)) {
            if (!d->isClosing())
                return d;
        }
        // Null is an ordinary answer: some tests use it to show that a dialog did not open.
        return nullptr;
    }

    // A member, so the set time stands before SetUp builds the window and until after TearDown has
    // deleted it.
    FakeClock clock{may7Morning()};
    std::unique_ptr<QWidget> window;
    QVBoxLayout *layout = nullptr;
};

// One edit that puts the whole text in place of the selection, as a paste does.
void pasteOver(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);
}

// Each character is an edit of its own, so a field reads every text in between, unlike with
// pasteOver. With selectAll the first key replaces the whole text; without it the cursor goes to
// the end, and a selection left from before is dropped.
void typeInto(QLineEdit *edit, const QString &text, bool selectAll)
{
    edit->setFocus();
    if (selectAll)
        edit->selectAll();
    else
        edit->end(false);
    QTest::keyClicks(edit, text);
}

// Each row starts from a held value, does one action and states what field and holder must then
// show. Rows differ only in data, so a new case needs no new code unless it needs a new action.
TEST_F(FieldTest, DateAndTimeCycleAsATable)
{
    enum Kind { date, datetime, minute, seconds };
    enum Action { none, type, replaceAll, paste, setHolder };
    // Text, value, error and notifications are the state after the action. The input is not used
    // by none and setHolder, and the holder column is read by setHolder alone.
    const struct
    {
        const char *name;
        Kind kind;
        std::optional<QDateTime> start;
        Action action;
        const char *input;
        // The value the owner sets from outside. It is kept whole even where the field shows less:
        // 7 May 14:30 in a date field shows as "07.05.2024" but stays 14:30 in the holder.
        std::optional<QDateTime> holder;
        const char *text;
        // A time typed with nothing held needs a day, and takes the clock's: "09:30:15" becomes 7
        // May 2024 09:30:15.
        std::optional<QDateTime> value;
        const char *error;
        // Counts changes of the held value, not edits. Typing "31.12.2023" into an empty field
        // takes ten keys but gives one change, as the partial texts leave the holder at none. A
        // "3" typed over a held date makes it none, which is one change, and the field ends empty
        // without an error. With nothing held before, "31.12" changes nothing in the holder, so
        // the text stays and shows the error.
        int notifications;
    } rows[] = {
            // clang-format off
            {"date shows", date, local(2024, 5, 7), none, "", {},
             "07.05.2024", local(2024, 5, 7), "", 0},
            {"date typed", date, local(2024, 5, 7), paste, "31.12.2023", {},
             "31.12.2023", local(2023, 12, 31), "", 1},
            {"date bad into empty", date, {}, type, "31/12/2023", {},
             "31/12/2023", {}, "Tarih geçerli bir biçimde girilmemiştir.", 0},
            {"date from owner", date, {}, setHolder, "", local(2024, 5, 7, 14, 30),
             "07.05.2024", local(2024, 5, 7, 14, 30), "", 1},
            {"datetime shows", datetime, local(2024, 5, 7, 14, 5), none, "", {},
             "07.05.2024 14:05", local(2024, 5, 7, 14, 5), "", 0},
            {"datetime seconds do not count", datetime, local(2024, 5, 7, 14, 5), setHolder, "",
             local(2024, 5, 7, 14, 5, 59),
             "07.05.2024 14:05", local(2024, 5, 7, 14, 5, 59), "", 1},
            {"datetime typed", datetime, {}, type, "08.05.2024 09:07", {},
             "08.05.2024 09:07", local(2024, 5, 8, 9, 7), "", 1},
            {"minute shows", minute, local(2024, 5, 7, 9, 30), none, "", {},
             "09:30", local(2024, 5, 7, 9, 30), "", 0},
            {"minute typed", minute, local(2024, 5, 7, 9, 30), paste, "18:45", {},
             "18:45", local(2024, 5, 7, 18, 45), "", 1},
            {"seconds shows", seconds, local(2024, 5, 7, 9, 30, 15), none, "", {},
             "09:30:15", local(2024, 5, 7, 9, 30, 15), "", 0},
            {"seconds typed on the clock's day", seconds, {}, type, "09:30:15", {},
             "09:30:15", local(2024, 5, 7, 9, 30, 15), "", 1},
            {"date typed key by key into an empty field", date, {}, type, "31.12.2023", {},
             "31.12.2023", local(2023, 12, 31), "", 1},
            {"time bad", minute, {}, type, "25:00", {},
             "25:00", {}, "Zaman geçerli bir biçimde girilmemiştir.", 0},
            {"one digit over a date empties at once", date, local(2024, 5, 7), replaceAll, "3", {},
             "", {}, "", 1},
            {"one digit over a time empties at once", seconds, local(2024, 5, 7, 9, 30, 15),
             replaceAll, "1", {},
             "", {}, "", 1},
            {"typing into an empty date keeps the text", date, {}, type, "31.12", {},
             "31.12", {}, "Tarih geçerli bir biçimde girilmemiştir.", 0},
            {"empty text is valid and holds none", date, local(2024, 5, 7), replaceAll, "", {},
             "", {}, "", 1},
            // clang-format on
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Declared before the field, so at the end of each turn the field goes first and its
        // holder is still there.
        DateEditingController holder(row.start);
        std::unique_ptr<TypedTextFormField> field;
        if (row.kind == date || row.kind == datetime)
            field = std::make_unique<DateTextFormField>(DateTextFormField::Params{
                    .labelText = QStringLiteral("Tarih"),
                    .controller = &holder,
                    .kind = row.kind == date ? DateEditingType::date : DateEditingType::datetime});
        else
            field = std::make_unique<TimeTextFormField>(TimeTextFormField::Params{
                    .labelText = QStringLiteral("Zaman"),
                    .controller = &holder,
                    .kind
                    = row.kind == minute ? TimeEditingType::minute : TimeEditingType::seconds});
        // The window becomes the field's parent, but the smart pointer deletes the field at the
        // end of the turn. A deleted widget leaves its parent and layout, so it is not deleted
        // twice and the next row starts with an empty window.
        layout->addWidget(field.get());
        window->show();
        // Made after the field is built and shown, so only changes caused by the action are
        // counted; the rows that merely show a value expect 0.
        QSignalSpy notified(&holder, &DateEditingController::changed);
        QLineEdit *edit = field->lineEdit();
        switch (row.action) {
        case type:
            typeInto(edit, QString::fromUtf8(row.input), false);
            break;
        case replaceAll:
            // Typing an empty text sends no key at all, so clearing the field has to be done with
            // Backspace over the selection.
            if (*row.input)
                typeInto(edit, QString::fromUtf8(row.input), true);
            else {
                edit->setFocus();
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Backspace);
            }
            break;
        case paste:
            pasteOver(edit, QString::fromUtf8(row.input));
            break;
        case setHolder:
            // The field hears of this through the holder's signal alone. A change in the seconds
            // still counts as one, although the text "07.05.2024 14:05" stays the same.
            holder.setValue(row.holder);
            break;
        case none:
            break;
        }
        EXPECT_EQ(edit->text(), QString::fromUtf8(row.text));
        // The optional is compared as a whole: a row without a value demands that none is held,
        // not merely that the text is empty.
        EXPECT_EQ(holder.value(), row.value);
        EXPECT_EQ(field->errorText(), QString::fromUtf8(row.error));
        EXPECT_EQ(notified.count(), row.notifications);
    }
}

TEST_F(FieldTest, MenuEntriesAndReadOnlyFields)
{
    // This holder serves two fields, the editable and the read-only date, to show that a change
    // made through one reaches the other.
    DateEditingController dateHolder(local(2023, 1, 2));
    DateEditingController stampHolder;
    DateEditingController timeHolder(local(2024, 5, 7, 9, 30));
    auto *dateField = place(new DateTextFormField(
            {.labelText = QStringLiteral("Tarih"), .controller = &dateHolder}));
    auto *stampField = place(new DateTextFormField({.labelText = QStringLiteral("Tarih/Zaman"),
                                                    .controller = &stampHolder,
                                                    .kind = DateEditingType::datetime}));
    auto *readOnlyDate = place(new DateTextFormField(
            {.labelText = QStringLiteral("Tarih"), .readOnly = true, .controller = &dateHolder}));
    auto *readOnlyTime = place(new TimeTextFormField(
            {.labelText = QStringLiteral("Zaman"), .readOnly = true, .controller = &timeHolder}));
    finish();

    ASSERT_TRUE(dateField->menuButton());
    EXPECT_EQ(dateField->menuButton()->toolTip(), QStringLiteral("Tarih Seçimi"));
    // Finds a menu entry by its caption, so the actions can be triggered without opening the menu.
    const auto entry = [](DateTextFormField *field, const QString &text) -> QAction * {
        for (QAction *a : field->dateMenu()->actions()) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    };
    // Separators are written as "-", so the comparison covers the dividing line and the order as
    // well as the captions.
    QStringList entries;
    for (QAction *a : dateField->dateMenu()->actions())
        entries.push_back(a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(entries, (QStringList{"Bugün", "-", "Temizle"}));
    // The field stands at the window's right edge: its menu still opens inside the window.
    QTest::mouseClick(dateField->menuButton(), Qt::LeftButton);
    // The menu may come up only after further events, so the test waits for it, for one second at
    // most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dateField->dateMenu()->isVisible(); }, 1000));
    // A popup menu is a window of its own with its geometry in screen coordinates, so the window's
    // area is turned into those before the two are compared.
    const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
    EXPECT_TRUE(inside.contains(dateField->dateMenu()->geometry()))
            << dateField->dateMenu()->geometry().right() << " past " << inside.right();
    // The menu may not begin above the button's top edge; being moved to fit inside the window
    // must not push it up over the field.
    EXPECT_GE(dateField->dateMenu()->geometry().top(),
              dateField->menuButton()->mapToGlobal(QPoint(0, 0)).y());
    // An open popup takes the mouse and keyboard for itself, so it has to go before the fields
    // below are typed into.
    dateField->dateMenu()->close();

    // Today's entry stores the clock's full moment, 10:20:30 included, although a date field shows
    // only the day.
    entry(dateField, QStringLiteral("Bugün"))->trigger();
    EXPECT_EQ(dateField->lineEdit()->text(), QStringLiteral("07.05.2024"));
    EXPECT_EQ(dateHolder.value(), QDateTime::fromMSecsSinceEpoch(may7Morning()));
    EXPECT_EQ(readOnlyDate->lineEdit()->text(), QStringLiteral("07.05.2024")); // same holder
    entry(stampField, QStringLiteral("Bugün"))->trigger();
    EXPECT_EQ(stampField->lineEdit()->text(), QStringLiteral("07.05.2024 10:20"));

    // "Temizle" also empties a text that never held a value.
    entry(stampField, QStringLiteral("Temizle"))->trigger();
    // The holder is none before and after this key, so it sends no change. The clear entry must
    // therefore empty the text itself and cannot wait for a signal from the holder.
    typeInto(stampField->lineEdit(), QStringLiteral("x"), false);
    ASSERT_EQ(stampField->lineEdit()->text(), QStringLiteral("x"));
    entry(stampField, QStringLiteral("Temizle"))->trigger();
    EXPECT_EQ(stampField->lineEdit()->text(), QString());
    EXPECT_EQ(stampHolder.value(), std::nullopt);
    EXPECT_EQ(stampField->errorText(), QString());
    entry(dateField, QStringLiteral("Temizle"))->trigger();
    EXPECT_EQ(dateHolder.value(), std::nullopt);
    EXPECT_EQ(dateField->lineEdit()->text(), QString());

    // A read-only field is built without its buttons, so the accessors give null. The search for a
    // tool button inside shows that none is there even hidden.
    EXPECT_EQ(readOnlyDate->calendarButton(), nullptr);
    EXPECT_EQ(readOnlyDate->menuButton(), nullptr);
    EXPECT_FALSE(readOnlyDate->findChild<QToolButton *>());
    EXPECT_FALSE(readOnlyDate->lineEdit()->isEnabled());
    EXPECT_EQ(readOnlyTime->clockButton(), nullptr);
    EXPECT_FALSE(readOnlyTime->findChild<QToolButton *>());
    // No kind was given, so this also pins the default: hours and minutes, without seconds.
    EXPECT_EQ(readOnlyTime->lineEdit()->text(), QStringLiteral("09:30"));
}

TEST_F(FieldTest, NumberKindsTakeWhatTheyShould)
{
    // Three kinds with different limits: the plain one, also the default, takes digits only, the
    // long one reaches the 64-bit range, and the double one takes a fraction.
    NumberEditingController whole;
    NumberEditingController big;
    NumberEditingController real(NumberEditingController::Number(2.5));
    auto *intField = place(new NumberTextFormField({.controller = &whole}));
    auto *longField = place(
            new NumberTextFormField({.controller = &big, .kind = NumberEditingType::long_}));
    auto *doubleField = place(
            new NumberTextFormField({.controller = &real, .kind = NumberEditingType::double_}));
    finish();
    EXPECT_EQ(intField->labelText(), QStringLiteral("Değer"));

    QSignalSpy wholeNotified(&whole, &NumberEditingController::changed);
    // The minus and the point are refused as they are typed, which leaves the digits 12345678901.
    // Ten of them are taken and the last 1 is dropped. Each accepted digit is a new value, hence
    // ten changes.
    typeInto(intField->lineEdit(), QStringLiteral("-12.345678901"), false);
    EXPECT_EQ(intField->lineEdit()->text(), QStringLiteral("1234567890"));
    EXPECT_EQ(whole.value(), NumberEditingController::Number(qint64(1234567890)));
    EXPECT_EQ(wholeNotified.count(), 10);

    // Nineteen digits must stay exact. Passing through a double on the way would round them, since
    // a double holds only about 16 digits.
    typeInto(longField->lineEdit(), QStringLiteral("1234567890123456789"), false);
    EXPECT_EQ(big.value(), NumberEditingController::Number(qint64(1234567890123456789)));
    EXPECT_EQ(big.toJson(), JsonValue(qint64(1234567890123456789)));
    // Past the 64-bit range nothing is held.
    pasteOver(longField->lineEdit(), QString());
    // Also nineteen digits, but above 9223372036854775807, the largest 64-bit value. The field was
    // emptied just before, so the holder stays at none and sends no change, and the text remains
    // on view with its error.
    pasteOver(longField->lineEdit(), QStringLiteral("9999999999999999999"));
    EXPECT_EQ(longField->lineEdit()->text(), QStringLiteral("9999999999999999999"));
    EXPECT_EQ(big.value(), std::nullopt);
    EXPECT_EQ(longField->errorText(),
              QStringLiteral("Sayısal değer geçerli bir biçimde girilmemiştir."));

    // The decimal kind keeps its fraction.
    EXPECT_EQ(doubleField->lineEdit()->text(), QStringLiteral("2,5"));
    EXPECT_EQ(real.toJson(), JsonValue(2.5));
    // A typed point becomes the comma. "7," already counts as 7, yet the text must keep its comma,
    // or the fraction could not be typed on.
    typeInto(doubleField->lineEdit(), QStringLiteral("7."), true);
    EXPECT_EQ(doubleField->lineEdit()->text(), QStringLiteral("7,"));
    EXPECT_EQ(real.value(), NumberEditingController::Number(7.0));
    // After 7,25 both further separators are refused, so text and value stay as they are.
    QTest::keyClicks(doubleField->lineEdit(), QStringLiteral("25.,"));
    EXPECT_EQ(doubleField->lineEdit()->text(), QStringLiteral("7,25"));
    EXPECT_EQ(real.value(), NumberEditingController::Number(7.25));
    EXPECT_EQ(doubleField->errorText(), QString());
    // Set from the owner's side, with a sign and a leading zero, to show that the field writes out
    // such a value without changing it.
    real.setValue(NumberEditingController::Number(-0.125));
    EXPECT_EQ(doubleField->lineEdit()->text(), QStringLiteral("-0,125"));
    EXPECT_EQ(real.value(), NumberEditingController::Number(-0.125));

    // "Aktar" hands the value back unchanged.
    QSignalSpy realNotified(&real, &NumberEditingController::changed);
    QTest::mouseClick(doubleField->menuButton(), Qt::LeftButton);
    KitDialog *sheet = openDialog(QStringLiteral("numberSheet"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->card()->height(), 500);
    // QRect's bottom is the last row inside, one less than top plus height. A card that touches
    // the lower edge therefore ends at the dialog's height minus one.
    EXPECT_EQ(sheet->card()->geometry().bottom(), sheet->height() - 1);
    EXPECT_EQ(sheet->card()->width(), sheet->width());
    saveScreenshotWithDialog(window.get(), sheet, QStringLiteral("task_number_field_sheet"));
    tapWidget(sheet->button(QStringLiteral("Aktar")), QStringLiteral("Aktar"));
    // The dialog is closing but not yet deleted, so the pointer may still be asked.
    EXPECT_TRUE(sheet->isClosing());
    EXPECT_EQ(real.value(), NumberEditingController::Number(-0.125));
    // Handing back the value that is already held must not count as a change, or opening the sheet
    // and confirming it would mark a form as edited.
    EXPECT_EQ(realNotified.count(), 0);
}

TEST_F(FieldTest, DateUtilAsOneTable)
{
    // The other moments each differ from this one in a single respect: 49 seconds later, one day
    // later, one hour later. A wrong result thus points to the part that was compared by mistake.
    const std::optional<QDateTime> a = local(2024, 5, 7, 14, 5, 10);
    const std::optional<QDateTime> sameMinute = local(2024, 5, 7, 14, 5, 59);
    const std::optional<QDateTime> otherDay = local(2024, 5, 8, 14, 5, 10);
    const std::optional<QDateTime> otherHour = local(2024, 5, 7, 15, 5, 10);
    const std::optional<QDateTime> none;
    using Compare = bool (*)(const std::optional<QDateTime> &, const std::optional<QDateTime> &);
    // The flags are the expected results for each comparison. For timeEquals the day column is
    // true because only the time of day counts, and the seconds column is true because 14:05:10
    // and 14:05:59 share a minute; timeEqualsSeconds tells those two apart.
    const struct
    {
        const char *name;
        Compare compare;
        bool oneNone, twoNones, same, seconds, day, hour;
    } rows[] = {
            {"dateEquals", &DateUtil::dateEquals, false, true, true, true, false, true},
            {"datetimeEquals", &DateUtil::datetimeEquals, false, true, true, true, false, false},
            {"timeEquals", &DateUtil::timeEquals, false, true, true, true, true, false},
            {"timeEqualsSeconds",
             &DateUtil::timeEqualsSeconds,
             false,
             true,
             true,
             false,
             true,
             false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Checked both ways round, since a missing date on either side must make the two unequal.
        EXPECT_EQ(row.compare(a, none), row.oneNone);
        EXPECT_EQ(row.compare(none, a), row.oneNone);
        EXPECT_EQ(row.compare(none, none), row.twoNones);
        EXPECT_EQ(row.compare(a, a), row.same);
        EXPECT_EQ(row.compare(a, sameMinute), row.seconds);
        EXPECT_EQ(row.compare(a, otherDay), row.day);
        EXPECT_EQ(row.compare(a, otherHour), row.hour);
    }
}

// Runs the picker as a task and steps through its dialogs. The usual order is finish, start, a
// choice in the calendar, a press for the date, then a press for the time.
class PickerTest : public FieldTest
{
protected:
    // Starts the picker; `result` gets what it hands back.
    void start(std::optional<QDateTime> *result, int *calls)
    {
        // Takes the pointers, not the values, so result and counter must live until the task has
        // finished. The counter shows that the callback came once, which the result alone could
        // not.
        CustomDateTimePicker::Chosen chosen = [result, calls](QDateTime moment) {
            *result = moment;
            ++*calls;
        };
        // The coroutine runs at once up to its first wait, so the date dialog is open when start
        // returns. The task is kept so that finished can ask about it later.
        task = std::make_unique<QCoro::Task<>>(
                CustomDateTimePicker::showCustomDateTimePickerWithHour(window.get(), chosen));
    }
    // Null when no date dialog is open, which lets a test check both that it came up and that the
    // calendar is inside.
    QCalendarWidget *calendar() const
    {
        KitDialog *d = openDialog(QStringLiteral("dateChooserDialog"));
        return d ? d->findChild<QCalendarWidget *>(QStringLiteral("dateChooser")) : nullptr;
    }
    void press(const QString &dialog, const QString &button)
    {
        KitDialog *d = openDialog(dialog);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its
        // own checks. The message names the dialog that was not open.
        ASSERT_TRUE(d) << dialog.toStdString();
        tapWidget(d->button(button), button);
        // Lets the waiting coroutine go on, so the next dialog is open, or the task has ended,
        // when press returns.
        settleWidgets();
    }
    // False before start as well, since there is no task yet.
    bool finished() const { return task && task->isReady(); }

    std::unique_ptr<QCoro::Task<>> task;
};

// Cancelling the first dialog ends the whole picker: no callback and no time dialog afterwards.
TEST_F(PickerTest, CancelledDateCallsNothing)
{
    finish();
    std::optional<QDateTime> result;
    int calls = 0;
    start(&result, &calls);
    ASSERT_TRUE(calendar());
    EXPECT_EQ(calendar()->selectedDate(), QDate(2024, 5, 7));
    press(QStringLiteral("dateChooserDialog"), QStringLiteral("İptal"));
    EXPECT_TRUE(finished());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(openDialog(QStringLiteral("timeChooserDialog")));
}

// Cancelling the second dialog does not discard the chosen day. The callback still comes, with the
// clock's hour and minute, and with the seconds set to zero: 3 March 10:20:00, although the clock
// stands at 10:20:30.
TEST_F(PickerTest, CancelledTimeKeepsTheClocksHourAndMinute)
{
    finish();
    std::optional<QDateTime> result;
    int calls = 0;
    start(&result, &calls);
    calendar()->setSelectedDate(QDate(2024, 3, 3));
    saveScreenshotWithDialog(window.get(),
                             openDialog(QStringLiteral("dateChooserDialog")),
                             QStringLiteral("task_picker_date"));
    press(QStringLiteral("dateChooserDialog"), QStringLiteral("Tamam"));
    KitDialog *time = openDialog(QStringLiteral("timeChooserDialog"));
    ASSERT_TRUE(time);
    EXPECT_EQ(time->findChild<QSpinBox *>(QStringLiteral("hourColumn"))->value(), 10);
    EXPECT_EQ(time->findChild<QSpinBox *>(QStringLiteral("minuteColumn"))->value(), 20);
    // The picker hands over whole minutes, so it offers no column for seconds.
    EXPECT_FALSE(time->findChild<QSpinBox *>(QStringLiteral("secondColumn")));
    saveScreenshotWithDialog(window.get(), time, QStringLiteral("task_picker_time"));
    press(QStringLiteral("timeChooserDialog"), QStringLiteral("İptal"));
    EXPECT_TRUE(finished());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, local(2024, 3, 3, 10, 20, 0));
}

// Uses both ways of changing a column: the arrow button takes the hour from 10 to 9, and the
// minute is set directly to 7. Both must reach the result.
TEST_F(PickerTest, ChosenTimeReplacesTheClocks)
{
    finish();
    std::optional<QDateTime> result;
    int calls = 0;
    start(&result, &calls);
    calendar()->setSelectedDate(QDate(2024, 3, 3));
    press(QStringLiteral("dateChooserDialog"), QStringLiteral("Tamam"));
    KitDialog *time = openDialog(QStringLiteral("timeChooserDialog"));
    ASSERT_TRUE(time);
    QTest::mouseClick(time->findChild<QToolButton *>(QStringLiteral("hourColumnDown")),
                      Qt::LeftButton);
    time->findChild<QSpinBox *>(QStringLiteral("minuteColumn"))->setValue(7);
    press(QStringLiteral("timeChooserDialog"), QStringLiteral("Tamam"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, local(2024, 3, 3, 9, 7, 0));
}

TEST_F(PickerTest, OpensOnTheClocksTodayAndReachesPastIt)
{
    finish();
    // The second day lies far from the machine's own date.
    const struct
    {
        QDateTime now;
        QDate chosen;
    } rows[] = {{local(2026, 12, 31, 8, 0), QDate(2027, 1, 15)},
                {local(2031, 2, 14, 17, 45), QDate(2031, 3, 1)}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.now.toString(Qt::ISODate).toStdString());
        // Set before the picker starts, because the calendar opens on the clock's day.
        clock.setNow(row.now.toMSecsSinceEpoch());
        std::optional<QDateTime> result;
        int calls = 0;
        start(&result, &calls);
        ASSERT_TRUE(calendar());
        EXPECT_EQ(calendar()->selectedDate(), row.now.date());
        calendar()->setSelectedDate(row.chosen);
        EXPECT_EQ(calendar()->selectedDate(), row.chosen);
        press(QStringLiteral("dateChooserDialog"), QStringLiteral("Tamam"));
        press(QStringLiteral("timeChooserDialog"), QStringLiteral("Tamam"));
        // The times in the rows have no seconds, so they can be compared whole with a result whose
        // seconds are zero.
        EXPECT_EQ(result, QDateTime(row.chosen, row.now.time()));
        // Clears away the closed dialogs of this turn, so the next one starts with a window that
        // has none left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Covers the way from a field's button through the dialogs back into holder and text. The dialogs
// open on the held value where there is one, and on the clock where there is none.
TEST_F(PickerTest, FieldButtonsOpenTheirPickers)
{
    DateEditingController dayHolder(local(2024, 2, 10, 16, 45));
    DateEditingController stampHolder;
    DateEditingController timeHolder(local(2024, 2, 10, 6, 5, 9));
    auto *day = place(new DateTextFormField(
            {.labelText = QStringLiteral("Tarih"), .controller = &dayHolder}));
    auto *stamp = place(new DateTextFormField({.labelText = QStringLiteral("Tarih/Zaman"),
                                               .controller = &stampHolder,
                                               .kind = DateEditingType::datetime}));
    auto *time = place(new TimeTextFormField({.labelText = QStringLiteral("Zaman"),
                                              .controller = &timeHolder,
                                              .kind = TimeEditingType::seconds}));
    finish();

    QTest::mouseClick(day->calendarButton(), Qt::LeftButton);
    ASSERT_TRUE(calendar());
    EXPECT_EQ(calendar()->selectedDate(), QDate(2024, 2, 10)); // the held day
    calendar()->setSelectedDate(QDate(2024, 2, 12));
    press(QStringLiteral("dateChooserDialog"), QStringLiteral("Tamam"));
    // Choosing a day drops the time held before: 10 February 16:45 becomes 12 February at
    // midnight, since a date field asks for no time.
    EXPECT_EQ(dayHolder.value(), local(2024, 2, 12));
    EXPECT_EQ(day->lineEdit()->text(), QStringLiteral("12.02.2024"));

    QTest::mouseClick(stamp->calendarButton(), Qt::LeftButton);
    EXPECT_EQ(calendar()->selectedDate(), QDate(2024, 5, 7)); // the clock's today
    press(QStringLiteral("dateChooserDialog"), QStringLiteral("Tamam"));
    press(QStringLiteral("timeChooserDialog"), QStringLiteral("Tamam"));
    // A datetime field asks for the day and then the time, and the clock's 30 seconds do not reach
    // the holder.
    EXPECT_EQ(stampHolder.value(), local(2024, 5, 7, 10, 20));
    EXPECT_EQ(stamp->lineEdit()->text(), QStringLiteral("07.05.2024 10:20"));

    QTest::mouseClick(time->clockButton(), Qt::LeftButton);
    KitDialog *clockDialog = openDialog(QStringLiteral("timeChooserDialog"));
    ASSERT_TRUE(clockDialog);
    auto *secondsColumn = clockDialog->findChild<QSpinBox *>(QStringLiteral("secondColumn"));
    ASSERT_TRUE(secondsColumn);
    EXPECT_EQ(secondsColumn->value(), 9); // the held time
    // From 0 the down arrow goes round to 59. The minute must not be lowered along with it, so the
    // result is 06:05:59 and not 06:04:59.
    secondsColumn->setValue(0);
    QTest::mouseClick(clockDialog->findChild<QToolButton *>(QStringLiteral("secondColumnDown")),
                      Qt::LeftButton); // wraps round
    press(QStringLiteral("timeChooserDialog"), QStringLiteral("Tamam"));
    // Only the time was chosen; the day, 10 February, stays that of the held value and does not
    // become the clock's 7 May.
    EXPECT_EQ(timeHolder.value(), local(2024, 2, 10, 6, 5, 59));
    EXPECT_EQ(time->lineEdit()->text(), QStringLiteral("06:05:59"));
}

TEST_F(FieldTest, ScreenshotOfTheThreeFields)
{
    DateEditingController dateHolder(local(2024, 5, 7, 14, 5));
    DateEditingController timeHolder(local(2024, 5, 7, 9, 30, 15));
    NumberEditingController numberHolder(NumberEditingController::Number(12.75));
    auto *date = place(new DateTextFormField({.labelText = QStringLiteral("Tarih/Zaman"),
                                              .controller = &dateHolder,
                                              .kind = DateEditingType::datetime}));
    // Given no controller, so it also shows that a field works without one from outside.
    auto *bad = place(new DateTextFormField({.labelText = QStringLiteral("Tarih")}));
    place(new TimeTextFormField({.labelText = QStringLiteral("Zaman"),
                                 .controller = &timeHolder,
                                 .kind = TimeEditingType::seconds}));
    place(new NumberTextFormField(
            {.controller = &numberHolder, .kind = NumberEditingType::double_}));
    place(new DateTextFormField({.labelText = QStringLiteral("Başlangıç"),
                                 .readOnly = true,
                                 .controller = &dateHolder}));
    finish();
    // Typed after finish, because key events need a window on screen. Nothing is held, so the
    // wrong text stays and the picture shows the field with its error.
    typeInto(bad->lineEdit(), QStringLiteral("31/12/2023"), false);
    // Moves the focus away from the wrong field, so the picture shows the error on an unfocused
    // field next to a focused one.
    date->lineEdit()->setFocus();
    saveScreenshot(window.get(), QStringLiteral("task_typed_form_fields"));
    // Makes sure the picture was taken with an error on view; a screenshot by itself would not
    // fail without it.
    EXPECT_FALSE(bad->errorText().isEmpty());
}

} // namespace
