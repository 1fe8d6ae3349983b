// The completion form built from a task's form entries: the controls of each type, what they
// write into the entries, the read-only and hidden modes, the layout by window width, the note
// field and the registry of controls.
#include "app/features/gorev_yonetimi/form_fields/date_editing_controller.h"
#include "app/features/gorev_yonetimi/form_fields/date_text_form_field.h"
#include "app/features/gorev_yonetimi/form_fields/number_editing_controller.h"
#include "app/features/gorev_yonetimi/form_fields/number_text_form_field.h"
#include "app/features/gorev_yonetimi/form_fields/time_text_form_field.h"
#include "app/features/gorev_yonetimi/text_field_for_gorev.h"
#include "app/features/gorev_yonetimi/web_form/web_form_binding.h"
#include "app/features/gorev_yonetimi/web_form_builder.h"
#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "shared/base/util_for_json.h"
#include "shared/ui/controls/my_text_controller.h"
#include "shared/ui/html/html_rich_text_block.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "tests/support/screenshot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Puts the entries into a small task with a description and builds the model from it. The text is
// inserted as it stands after "entries", so it has to be JSON itself. Bad JSON is reported with
// EXPECT, since ASSERT needs a function returning void, and value_or then passes an empty map so
// that no empty optional is read.
std::shared_ptr<TaskModel> taskWithEntries(const QString &entries)
{
    const auto json = UtilForJson::parseObject(
            QStringLiteral(R"({"reference": 12, "description": "Raf sayımı yapılacak",)"
                           R"( "webform": {"entries": %1}})")
                    .arg(entries));
    EXPECT_TRUE(json.has_value()) << entries.toStdString();
    return std::make_shared<TaskModel>(TaskModel::fromJson(json.value_or(JsonMap())));
}

// A window of the given width holding the form, as the dialog does.
struct Form
{
    // The default width of 450 gives the stacked layout, as a row needs more than 600. Passing a
    // registry lets a test look at it before the builder exists and after it is gone. The builder
    // gets no parent here; adding it to the window's layout makes the window its owner.
    explicit Form(std::shared_ptr<TaskModel> formTask,
                  int width = 450,
                  std::shared_ptr<ValueBindingRegistry> formRegistry
                  = std::make_shared<ValueBindingRegistry>(),
                  bool showEntries = true)
        : task(std::move(formTask))
        , registry(std::move(formRegistry))
    {
        // Sized before show(), so the first layout is already made for the asked width.
        window.resize(width, 700);
        auto *layout = new QVBoxLayout(&window);
        builder = new WebFormBuilder(
                {.task = task, .registry = registry, .showEntries = showEntries});
        layout->addWidget(builder);
        window.show();
        settleWidgets();
    }

    // Refers into the same task the builder was given, so a test sees what a control has written
    // without fetching anything again. The index counts the parsed entries and is not checked.
    WebFormEntry &entry(qsizetype i) { return task->webform->entries[i]; }
    QList<QWidget *> controls(qsizetype i) const { return builder->controlsOf(i); }
    // Tries each control of the entry in turn, first the widget itself and then its descendants,
    // so a caption label is passed over and an editor nested in a field is still found. The first
    // match wins, and null means the entry has no such control.
    template<typename T>
    T *control(qsizetype i) const
    {
        for (QWidget *w : builder->controlsOf(i)) {
            if (auto *t = qobject_cast<T *>(w))
                return t;
            if (auto *t = w->findChild<T *>())
                return t;
        }
        return nullptr;
    }

    // Members are destroyed from the last one up, so the window and the builder in it go first,
    // while this struct still holds the task and the registry.
    std::shared_ptr<TaskModel> task;
    std::shared_ptr<ValueBindingRegistry> registry;
    QWidget window;
    WebFormBuilder *builder = nullptr;
};

// Comparing JSON text shows the kind as well as the content: the number 9 gives 9, the text gives
// "9" with its quotes. An entry without a value gives null.
QString jsonOf(const ValueVariant &value)
{
    return UtilForJson::toJsonText(value.toJson());
}

// The "ef" option picks the field: 3 is a time with seconds, 4 a time without them, 1 the day, 2
// the day and time. An entry with no options at all gets day and time, while an empty options
// object gets the day alone, so the two must not be treated alike. The number may come as text
// ("3") or with a fraction (3.7 counts as 3).
TEST(WebFormBuilderTest, DateEntriesByTheirOptionAndBothTextForms)
{
    const struct
    {
        // Carries its own trailing comma, so that leaving it empty still gives valid JSON.
        const char *options; // "" for none
        // Read in the year-first form. A value already in the displayed form, such as 07.05.2024,
        // is not accepted and leaves the field empty.
        const char *value;
        const char *label;
        bool time;
        const char *shown;
    } rows[] = {
            {"", "2024-05-07 14:05:00", "Tarih/Zaman", false, "07.05.2024 14:05"},
            {R"("options": {"ef": "3"},)", "2024-05-07 14:05:09", "Zaman", true, "14:05:09"},
            {R"("options": {"ef": 3.7},)", "2024-05-07 14:05:09", "Zaman", true, "14:05:09"},
            {R"("options": {"ef": 4},)", "2024-05-07 14:05:09", "Zaman", true, "14:05"},
            {R"("options": {},)", "2024-05-07 14:05:00", "Tarih", false, "07.05.2024"},
            {R"("options": {"ef": 1},)", "2024-05-07 14:05:00", "Tarih", false, "07.05.2024"},
            {R"("options": {"ef": 2},)",
             "2024-05-07 14:05:00",
             "Tarih/Zaman",
             false,
             "07.05.2024 14:05"},
            // The day alone, as date entries are sent, reads back into both date fields.
            {R"("options": {},)", "2024-05-07", "Tarih", false, "07.05.2024"},
            {"", "2024-05-07", "Tarih/Zaman", false, "07.05.2024 00:00"},
            {R"("options": {},)", "07.05.2024", "Tarih", false, ""},
            {"", "07.05.2024", "Tarih/Zaman", false, ""},
    };
    for (const auto &row : rows) {
        const QString entry = QStringLiteral(R"([{"type": 6, "variable": "d", %1 "value": "%2"}])")
                                      .arg(QLatin1String(row.options), QLatin1String(row.value));
        Form form(taskWithEntries(entry));
        const QString what = entry;
        // The common base of the date and time fields, so one lookup serves every row and the cast
        // below tells which of the two was built.
        TypedTextFormField *field = form.control<TypedTextFormField>(0);
        ASSERT_NE(field, nullptr) << what.toStdString();
        // A date entry has no separate caption; its label is part of the field, unlike the text
        // and number entries, which have two controls.
        EXPECT_EQ(form.controls(0).size(), 1) << what.toStdString();
        EXPECT_EQ(qobject_cast<TimeTextFormField *>(field) != nullptr, row.time)
                << what.toStdString();
        EXPECT_EQ(field->labelText(), QString::fromUtf8(row.label)) << what.toStdString();
        EXPECT_EQ(field->lineEdit()->text(), QLatin1String(row.shown)) << what.toStdString();
    }
}

// The selected item comes from the value when its tag matches, else from the default of the type,
// else from the first item. Without a value, type 7 looks for tag 1 and type 8 for tag 0: with
// yesNo they show "Evet" and "Hayır", but noMatch has neither tag, so both show "Az".
TEST(WebFormBuilderTest, ChoiceListsSelectByTagAndWriteTheChosenTag)
{
    const QString yesNo
            = QStringLiteral(R"([{"text": "Hayır", "tag": 0}, {"text": "Evet", "tag": 1}])");
    const QString noMatch
            = QStringLiteral(R"([{"text": "Az", "tag": 5}, {"text": "Çok", "tag": 9}])");
    const struct
    {
        int type;
        QString items;
        // The kind matters: the number 9 selects "Çok", while the text "9" matches no tag and
        // falls back to "Az".
        const char *value; // JSON, "" for none
        const char *selected;
    } rows[] = {
            {7, yesNo, "", "Evet"},
            {8, yesNo, "", "Hayır"},
            {7, noMatch, "", "Az"},
            {8, noMatch, "", "Az"},
            {8, yesNo, "1", "Evet"},
            {3, noMatch, "", "Az"},
            {3, noMatch, R"("9")", "Az"},
            {4, noMatch, "9", "Çok"},
            {4, noMatch, "7", "Az"},
    };
    for (const auto &row : rows) {
        // Testing the first character tells an absent value from a given one; an absent one leaves
        // the whole key out instead of sending null.
        const QString valuePart
                = *row.value ? QStringLiteral(R"(, "value": %1)").arg(row.value) : QString();
        // The number is filled in by a call of its own, because the form of arg() that takes
        // several arguments accepts strings only. It replaces the lowest marker, %1, and leaves %2
        // and %3 for the next call.
        const QString entry
                = QStringLiteral(R"([{"type": %1, "variable": "c", "description": "Seçim",)"
                                 R"( "enum": %2%3}])")
                          .arg(row.type)
                          .arg(row.items, valuePart);
        Form form(taskWithEntries(entry));
        QComboBox *combo = form.control<QComboBox>(0);
        ASSERT_NE(combo, nullptr) << entry.toStdString();
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(row.selected)) << entry.toStdString();
        EXPECT_EQ(combo->placeholderText(), QStringLiteral("Seçim"));
        // Nothing is written before a choice.
        EXPECT_EQ(jsonOf(form.entry(0).value), QLatin1String(*row.value ? row.value : "null"))
                << entry.toStdString();
    }

    // Starts on "Az", the first item, so that choosing the second one is a real change.
    Form form(taskWithEntries(
            QStringLiteral(R"([{"type": 7, "variable": "c", "enum": %1}])").arg(noMatch)));
    QComboBox *combo = form.control<QComboBox>(0);
    combo->showPopup();
    settleWidgets();
    QAbstractItemView *view = combo->view();
    // The popup has to be open and laid out before visualRect() gives a usable place. Item views
    // take their mouse events on the viewport, so the click goes there.
    QTest::mouseClick(view->viewport(),
                      Qt::LeftButton,
                      {},
                      view->visualRect(view->model()->index(1, 0)).center());
    settleWidgets();
    // The tag of "Çok" is stored, as a number, and not its text or its position in the list.
    EXPECT_EQ(jsonOf(form.entry(0).value), QStringLiteral("9"));
}

// No save step or loss of focus comes between an edit and its check, so each control has to write
// on every change. Types 7 and 8 carry no enum here, which makes them on/off buttons instead of
// lists.
TEST(WebFormBuilderTest, EveryEditingControlWritesIntoItsEntryAtOnce)
{
    Form form(taskWithEntries(QStringLiteral(
            R"([{"type": 2, "variable": "t", "description": "Açıklama", "editType": 1},)"
            R"( {"type": 3, "variable": "i", "description": "Adet", "value": 4.9},)"
            R"( {"type": 5, "variable": "r", "description": "Oran", "value": 2.5},)"
            R"( {"type": 6, "variable": "d", "options": {}},)"
            R"( {"type": 7, "variable": "s", "description": "Onay"},)"
            R"( {"type": 8, "variable": "o", "description": "Açık", "value": "yes"}])")));

    auto *text = form.control<QPlainTextEdit>(0);
    ASSERT_NE(text, nullptr);
    QTest::keyClicks(text, QStringLiteral("ab"));
    EXPECT_EQ(jsonOf(form.entry(0).value), QStringLiteral("\"ab\""));
    // Typed and emptied again: the empty text is a value.
    text->selectAll();
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_EQ(jsonOf(form.entry(0).value), QStringLiteral("\"\""));
    // Entry 0 is the required one in this form (editType 1). Text that was emptied still satisfies
    // validate(), where a value of none would be reported.
    EXPECT_FALSE(form.task->webform->validate().has_value());

    auto *whole = form.control<NumberTextFormField>(1);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->lineEdit()->text(), QStringLiteral("4")) << "a number is truncated";
    // Selecting first makes the typed digits replace the 4 that is shown; otherwise they would be
    // added to it.
    whole->lineEdit()->selectAll();
    QTest::keyClicks(whole->lineEdit(), QStringLiteral("42"));
    EXPECT_EQ(jsonOf(form.entry(1).value), QStringLiteral("42"));
    whole->lineEdit()->selectAll();
    QTest::keyClick(whole->lineEdit(), Qt::Key_Backspace);
    // This differs from the text field above, where emptying leaves an empty text. A number field
    // has no empty number to store.
    EXPECT_TRUE(form.entry(1).value.isNone()) << "an empty field holds none";

    auto *real = form.control<NumberTextFormField>(2);
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->lineEdit()->text(), QStringLiteral("2,5"));
    // The digit lands at the end, making "2,55" on screen. The field shows a decimal comma, while
    // the entry holds a number and its JSON has a point: 2.55.
    QTest::keyClicks(real->lineEdit(), QStringLiteral("5"));
    EXPECT_EQ(jsonOf(form.entry(2).value), QStringLiteral("2.55"));

    auto *date = form.control<DateTextFormField>(3);
    ASSERT_NE(date, nullptr);
    QTest::keyClicks(date->lineEdit(), QStringLiteral("08.05.2024"));
    // The entry holds a date-time here; cutting it down to the day happens in saveToMap(), because
    // the empty options object makes this a day entry.
    ASSERT_TRUE(form.entry(3).value.isDateTime());
    JsonMap sent;
    form.task->webform->saveToMap(sent);
    EXPECT_EQ(UtilForJson::toJsonText(sent.at("d")), QStringLiteral("\"2024-05-08\""));

    auto *on = form.control<QAbstractButton>(4);
    ASSERT_NE(on, nullptr);
    EXPECT_FALSE(on->isChecked()) << "type 7 starts off";
    QTest::mouseClick(on, Qt::LeftButton);
    EXPECT_EQ(jsonOf(form.entry(4).value), QStringLiteral("true"));
    auto *off = form.control<QAbstractButton>(5);
    ASSERT_NE(off, nullptr);
    // The text "yes" is no boolean, so the default of type 8 applies, which is on. One click
    // therefore turns it off and writes false, replacing the text.
    EXPECT_TRUE(off->isChecked()) << "type 8 with a value of another kind starts on";
    QTest::mouseClick(off, Qt::LeftButton);
    EXPECT_EQ(jsonOf(form.entry(5).value), QStringLiteral("false"));
}

// An editType of 2 shows a disabled control, and 3 builds no control at all. In both cases the
// value that came with the task must stay in the entry and still be sent.
TEST(WebFormBuilderTest, ReadOnlyEntriesKeepTheServiceValueHiddenOnesShowNothing)
{
    Form form(taskWithEntries(QStringLiteral(
            R"([{"type": 2, "variable": "t", "value": "servis", "editType": 2},)"
            R"( {"type": 3, "variable": "i", "value": 5, "editType": 2},)"
            R"( {"type": 6, "variable": "d", "value": "2024-05-07 14:05:00", "editType": 2},)"
            R"( {"type": 2, "variable": "h", "value": "gizli", "editType": 3}])")));
    auto *text = form.control<QPlainTextEdit>(0);
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->isEnabled());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("servis"));
    // Changing the text from code gets past the disabled state, which stops user input only. The
    // entry staying as it was shows that a read-only control is not wired to write back.
    text->setPlainText(QStringLiteral("değişti"));
    EXPECT_EQ(jsonOf(form.entry(0).value), QStringLiteral("\"servis\""));

    auto *number = form.control<NumberTextFormField>(1);
    ASSERT_NE(number, nullptr);
    EXPECT_FALSE(number->lineEdit()->isEnabled());
    // The same check through the field's controller, since a disabled line edit would ignore typed
    // keys and prove nothing about the entry.
    number->controller()->setValue(qint64(9));
    EXPECT_EQ(jsonOf(form.entry(1).value), QStringLiteral("5"));

    auto *date = form.control<DateTextFormField>(2);
    ASSERT_NE(date, nullptr);
    EXPECT_FALSE(date->isEnabled());
    // Clearing is the sharper case for a date: if it were written, the entry would become none. It
    // keeps the text it came with, down to the seconds.
    date->controller()->setValue(std::nullopt);
    EXPECT_EQ(jsonOf(form.entry(2).value), QStringLiteral("\"2024-05-07 14:05:00\""));

    // Hidden from the user but not from the result: the entry has no widget, yet its value is in
    // the saved map.
    EXPECT_TRUE(form.controls(3).isEmpty());
    JsonMap sent;
    form.task->webform->saveToMap(sent);
    EXPECT_EQ(UtilForJson::toJsonText(sent.at("h")), QStringLiteral("\"gizli\""));
}

TEST(WebFormBuilderTest, CaptionLinesAndTheHtmlView)
{
    QObject channelOwner;
    int launched = 0;
    // Stands in for the platform side of the URL launcher and counts the calls. It answers each
    // one with success, so a caller gets its reply as usual.
    engine::Messenger::instance()->setMethodCallHandler(
            engine::channels::urlLauncher,
            &channelOwner,
            [&launched](const engine::MethodCall &, engine::MethodResult result) {
                ++launched;
                result(engine::MethodResponse::success(true));
            });
    // The "title" option is true for "1" but not for "TRUE", which decides whether a lone caption
    // is bold. With a value beside it, as in entry 0, the caption is bold without the option and
    // the value is plain.
    Form form(taskWithEntries(QStringLiteral(
            R"([{"type": 0, "description": "Durum", "value": "Hazır"},)"
            R"( {"type": 0, "description": "Başlık", "options": {"title": "1"}},)"
            R"( {"type": 0, "description": "Düz", "options": {"title": "TRUE"}},)"
            R"( {"type": 0, "value": "açıklamasız"},)"
            R"( {"type": 11, "description": "Bilgi",)"
            R"(  "value": "<kavrento:link href=\"https://example.com/b\">WWWWWWWWWWWWWWWW)"
            R"(</kavrento:link> <a href=\"https://example.com/a\">dış</a>"},)"
            R"( {"type": 11, "description": "Boş", "value": ""},)"
            R"( {"type": 11, "description": "Sayı", "value": 5},)"
            R"( {"type": 1, "variable": "x"}])")));

    // Takes the labels among the entry's own controls, in order, each with its bold flag, so one
    // comparison covers text, order and weight.
    const auto labels = [&form](qsizetype i) {
        QList<std::pair<QString, bool>> out;
        for (QWidget *w : form.controls(i)) {
            if (auto *label = qobject_cast<QLabel *>(w))
                out.append({label->text(), label->font().bold()});
        }
        return out;
    };
    using Lines = QList<std::pair<QString, bool>>;
    EXPECT_EQ(labels(0), (Lines{{"Durum", true}, {"Hazır", false}}));
    EXPECT_EQ(labels(1), (Lines{{"Başlık", true}}));
    EXPECT_EQ(labels(2), (Lines{{"Düz", false}}));
    EXPECT_TRUE(form.controls(3).isEmpty()) << "no description: nothing";
    EXPECT_TRUE(form.controls(5).isEmpty()) << "empty HTML: nothing";
    EXPECT_TRUE(form.controls(6).isEmpty()) << "HTML that is not a text: nothing";
    EXPECT_TRUE(form.controls(7).isEmpty()) << "type 1 has no control";

    auto *html = form.control<MyHtmlRenderWidget>(4);
    ASSERT_NE(html, nullptr);
    EXPECT_TRUE(html->options().plainHtml);
    const auto blocks = html->contentWidget()->findChildren<HtmlRichTextBlock *>();
    // The custom link tag, the plain space and the ordinary link all end up in one text block, so
    // the click below has a single target.
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_TRUE(blocks[0]->toPlainText().contains(QStringLiteral("WWWW")));
    EXPECT_TRUE(blocks[0]->toPlainText().contains(QStringLiteral("dış")));
    // Aimed near the top left corner, where the text starts with the custom link. Its run of wide
    // letters gives the click something to land on whatever the exact font metrics are.
    QTest::mouseClick(blocks[0], Qt::LeftButton, {}, QPoint(8, 6));
    // A launch may be queued and not made within the click, so several rounds of events run before
    // the counter is read. Without them a zero would prove little.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_EQ(launched, 0);
    // The handler refers to the local counter and the messenger outlives this test, so it must not
    // stay registered.
    engine::Messenger::instance()->removeMethodCallHandler(engine::channels::urlLauncher);
}

// The limit itself still counts as narrow: 600 stacks the controls and 601 sets them side by side.
// Both sides are tried for a text, a number and a caption with a value, each of which has two
// controls.
TEST(WebFormBuilderTest, EntryControlsStandInARowOnlyAbove600)
{
    const QString entries
            = QStringLiteral(R"([{"type": 2, "variable": "t", "description": "Açıklama"},)"
                             R"( {"type": 3, "variable": "i", "description": "Adet"},)"
                             R"( {"type": 0, "description": "Durum", "value": "Hazır"}])");
    for (const int width : {600, 601}) {
        Form form(taskWithEntries(entries), width);
        EXPECT_EQ(form.builder->isWide(), width > 600);
        for (qsizetype i = 0; i < 3; ++i) {
            const QList<QWidget *> controls = form.controls(i);
            ASSERT_EQ(controls.size(), 2) << i;
            if (width == 600) {
                // bottom() of a QRect is y + height - 1, so a control directly beneath starts one
                // pixel past it. Positions are relative to the parent, and comparing them like
                // this relies on both controls having the same one.
                EXPECT_GE(controls[1]->y(), controls[0]->geometry().bottom()) << i;
                EXPECT_EQ(controls[0]->x(), controls[1]->x()) << i;
            } else {
                // In a row the caption has a fixed width of 200 and the second control takes the
                // larger part.
                EXPECT_EQ(controls[0]->width(), 200) << i;
                EXPECT_GT(controls[1]->width(), 200) << i;
                EXPECT_GT(controls[1]->x(), controls[0]->geometry().right()) << i;
                EXPECT_EQ(controls[0]->y(), controls[1]->y()) << i;
            }
        }
    }

    // The window narrowing later lays the rows out again.
    Form form(taskWithEntries(entries), 900);
    ASSERT_TRUE(form.builder->isWide());
    form.window.resize(450, 700);
    settleWidgets();
    EXPECT_FALSE(form.builder->isWide());
    // Fetched after the resize, so the check does not depend on whether the earlier widgets were
    // kept.
    const QList<QWidget *> controls = form.controls(0);
    EXPECT_GE(controls[1]->y(), controls[0]->geometry().bottom());
    // The fixed caption width of the row has to be lifted again when the controls are stacked, or
    // the caption would stay at 200.
    EXPECT_GT(controls[0]->width(), 200);
}

TEST(WebFormBuilderTest, DescriptionFirstNoteLastAndTheRegistry)
{
    // Made outside the form and filled with a foreign binding, to see what the builder does to a
    // registry already in use. The test keeps its own pointer to that binding, so it can tell that
    // the binding was released and not merely dropped from the list.
    auto registry = std::make_shared<ValueBindingRegistry>();
    QLineEdit stale;
    auto staleBinding = std::make_shared<WebFormBinding>(&stale);
    registry->add(QStringLiteral("old"), staleBinding);
    {
        // The inner scope ends the form's life while the registry lives on, which makes the
        // clearing at the end visible.
        Form form(taskWithEntries(QStringLiteral(
                          R"([{"type": 2, "variable": "t", "description": "Not", "editType": 1},)"
                          R"( {"type": 1, "variable": "x", "editType": 1}])")),
                  450,
                  registry);
        EXPECT_EQ(staleBinding->focusNode(), nullptr) << "the registry is cleared at the start";
        EXPECT_TRUE(registry->bindingsOf(QStringLiteral("old")).isEmpty());

        auto *column = form.builder->widget()->layout();
        auto *first = qobject_cast<QLabel *>(column->itemAt(0)->widget());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->text(), QStringLiteral("Raf sayımı yapılacak"));
        // Description, one entry box, the divider, the note row, the stretch.
        ASSERT_EQ(column->count(), 5);
        QWidget *noteRow = column->itemAt(3)->widget();
        TextFieldForGorev *note = form.builder->noteField();
        // widget() is null for a layout item that is a spacer or a nested layout, so the pointer
        // is tested before it is used.
        ASSERT_TRUE(noteRow && noteRow->isAncestorOf(note));
        EXPECT_EQ(note->labelText(), QStringLiteral("Not ekle"));
        EXPECT_EQ(note->lines(), 3);
        QTest::keyClicks(note->focusNode(), QStringLiteral("bitti"));
        EXPECT_EQ(form.builder->noteEditingController()->text(), QStringLiteral("bitti"));

        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus check has to wait for activation.
        form.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
        // The entry's variable is the key under which its control is registered.
        EXPECT_TRUE(registry->focus(QStringLiteral("t")));
        EXPECT_EQ(QApplication::focusWidget(), form.control<QPlainTextEdit>(0));
        EXPECT_FALSE(registry->focus(QStringLiteral("x"))) << "type 1 has no control";
    }
    EXPECT_TRUE(registry->isEmpty()) << "and cleared again at the end";

    // Without the entries only the description and the note remain.
    Form noteOnly(taskWithEntries(QStringLiteral(R"([{"type": 2, "variable": "t"}])")),
                  450,
                  registry,
                  false);
    // Two items fewer than the five above. The task still carries the entry "t", but with its
    // control left out nothing is registered for it.
    EXPECT_EQ(noteOnly.builder->widget()->layout()->count(), 3);
    EXPECT_TRUE(registry->isEmpty());
}

// Saves pictures of the form at both widths and checks the geometry behind them. The checks refer
// to entries by position: 3 is the number "adet", and 12 is the last one, the read-only text.
TEST(WebFormBuilderScreens, OneEntryOfEachType)
{
    useAppTheme();
    const QString entries = QStringLiteral(
            R"([{"type": 0, "description": "Sayım Bilgileri", "options": {"title": "1"}},)"
            R"( {"type": 0, "description": "Depo", "value": "Merkez Depo"},)"
            R"( {"type": 2, "variable": "aciklama", "description": "Sayım notu", "value": "Raf 12 eksik"},)"
            R"( {"type": 3, "variable": "adet", "description": "Sayılan adet", "value": 48},)"
            R"( {"type": 4, "variable": "koli", "description": "Koli", "enum": [{"text": "Tam", "tag": 0}, {"text": "Yarım", "tag": 1}]},)"
            R"( {"type": 5, "variable": "oran", "description": "Fire oranı", "value": 2.5},)"
            R"( {"type": 6, "variable": "tarih", "options": {"ef": 0}, "value": "2024-05-07"},)"
            R"( {"type": 6, "variable": "saat", "options": {"ef": 4}, "value": "2024-05-07 14:05:00"},)"
            R"( {"type": 6, "variable": "an", "value": "2024-05-07 14:05:00"},)"
            R"( {"type": 7, "variable": "onay", "description": "Kontrol edildi"},)"
            R"( {"type": 8, "variable": "durum", "description": "Sonuç", "enum": [{"text": "Eksik", "tag": 0}, {"text": "Tamam", "tag": 1}]},)"
            R"( {"type": 11, "description": "Bilgi", "value": "<b>Dikkat:</b> rafları <i>soldan</i> sayın."},)"
            R"( {"type": 2, "variable": "sabit", "description": "Sabit alan", "value": "değişmez", "editType": 2}])");
    Form narrow(taskWithEntries(entries), 450);
    saveScreenshot(&narrow.window, QStringLiteral("web_form_builder_450"));
    // Each entry's controls one below the other and nothing wider than the window.
    EXPECT_FALSE(narrow.builder->isWide());
    // A maximum of 0 means there is nothing to scroll sideways.
    EXPECT_EQ(narrow.builder->horizontalScrollBar()->maximum(), 0);
    // The viewport is narrower than the window, since margins and a vertical scroll bar take their
    // share, so it is the width that the controls really have.
    const int inner = narrow.builder->viewport()->width();
    for (qsizetype i = 0; i < 13; ++i) {
        const QList<QWidget *> controls = narrow.controls(i);
        ASSERT_FALSE(controls.isEmpty()) << i;
        // A control may sit inside an entry box, so its right edge is mapped into the content
        // widget before it is compared with the viewport's width.
        for (QWidget *control : controls)
            EXPECT_LE(control->mapTo(narrow.builder->widget(), QPoint(control->width(), 0)).x(),
                      inner)
                    << i;
        // Date entries have a single control and so no pair to compare.
        if (controls.size() == 2) {
            EXPECT_GE(controls[1]->y(), controls[0]->geometry().bottom()) << i;
        }
    }
    // The values as a Turkish user reads them.
    QStringList fields;
    // The search also finds line edits that are hidden inside the form; isVisibleTo() leaves them
    // out.
    for (QLineEdit *edit : narrow.builder->widget()->findChildren<QLineEdit *>())
        if (edit->isVisibleTo(&narrow.window))
            fields << edit->text();
    // contains() compares whole texts, so "14:05" must be a field of its own and is not satisfied
    // by "07.05.2024 14:05".
    for (const char *shown : {"48", "2,5", "07.05.2024", "14:05", "07.05.2024 14:05"})
        EXPECT_TRUE(fields.contains(QString::fromUtf8(shown))) << shown;

    // Scrolled to its end the form shows its last entry and the note field.
    narrow.builder->verticalScrollBar()->setValue(narrow.builder->verticalScrollBar()->maximum());
    saveScreenshot(&narrow.window, QStringLiteral("web_form_builder_450_end"));
    const QRect seen = narrow.builder->viewport()->rect();
    for (QWidget *shown : narrow.controls(12) + QList<QWidget *>{narrow.builder->noteField()}) {
        // The control's rectangle in viewport coordinates. contains() needs all of it inside, so a
        // field cut off at the edge fails.
        const QRect at(shown->mapTo(narrow.builder->viewport(), QPoint()), shown->size());
        EXPECT_TRUE(seen.contains(at));
    }

    Form wide(taskWithEntries(entries), 900);
    saveScreenshot(&wide.window, QStringLiteral("web_form_builder_900"));
    EXPECT_TRUE(wide.builder->isWide());
    EXPECT_EQ(wide.builder->horizontalScrollBar()->maximum(), 0);
    // The number entry stands for the rest here: its caption and field share one line, the field
    // to the right.
    const QList<QWidget *> count = wide.controls(3);
    ASSERT_EQ(count.size(), 2);
    EXPECT_EQ(count[0]->y(), count[1]->y());
    EXPECT_GT(count[1]->x(), count[0]->geometry().right());
}

} // namespace
