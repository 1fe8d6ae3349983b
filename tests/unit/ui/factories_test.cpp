/*
 * Checks the functions and classes that build the app's controls: texts, buttons, sliding rows,
 * date choice, lists, steppers, coloured tiles and pictures. Most tests build a control from a few
 * options, put it into the fixture's 450 by 700 window when size or taps matter, and then compare
 * colours, geometry or the recorded calls. Taps and drags are sent as mouse events, and animated
 * changes are waited for before the next step. The picture loader is shared by all picture
 * widgets, so a test that sets it clears it again at its end. The last test puts many controls on
 * one page and checks that their texts show and that nothing overlaps.
 */
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/build_custom_colored_container.h"
#include "shared/ui/controls/custom_button.h"
#include "shared/ui/controls/custom_button_colored.h"
#include "shared/ui/controls/custom_check_box.h"
#include "shared/ui/controls/edit_increment_widget.h"
#include "shared/ui/controls/elided_label.h"
#include "shared/ui/controls/gradient_tile.h"
#include "shared/ui/controls/increment_button.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_form.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/lists/animation_for_list_view.h"
#include "shared/ui/lists/slide_in_item.h"
#include "shared/ui/lists/widget_util_for_animation.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/widget_util_for_page.h"
#include "shared/ui/pictures/build_cached_network_image.h"
#include "shared/ui/widget_util.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_navigator.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The size set here is what several expected numbers rest on: 450 is the start offset of a sliding
// tile, and 700 is the base of the page measures. Widgets added to the layout become children of
// the window and go with it.
class Factories : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useAppTheme();
        window.resize(450, 700);
        layout = new QVBoxLayout(&window);
        window.show();
        settleWidgets();
    }
    QWidget window;
    QVBoxLayout *layout = nullptr;
};

TEST(TextStyles, TemplatesFromTheTheme)
{
    // The theme has to be in place before its colour scheme is read on the next line, since the
    // table takes its expected colours from there.
    useAppTheme();
    const ColorScheme &scheme = ThemeData::current().colorScheme;
    // No template means the same as standart. An empty colour in a row says that the template
    // itself sets none, which is different from setting black.
    const struct
    {
        std::optional<TextTemplate> t;
        double size;
        std::optional<int> weight;
        std::optional<QColor> color;
    } cases[] = {
            {std::nullopt, 14, 400, std::nullopt},
            {TextTemplate::standart, 14, 400, std::nullopt},
            {TextTemplate::bold, 14, 700, std::nullopt},
            {TextTemplate::boldPrimary, 14, 700, scheme.primary},
            {TextTemplate::error, 14, 400, scheme.error},
            {TextTemplate::smallBoldSuccess, 12, 700, QColor(0xFF4CAF50)},
            {TextTemplate::title, 20, 500, std::nullopt},
            {TextTemplate::bigTextError, 20, 500, scheme.error},
            {TextTemplate::topTitle, 16, 400, QColor(Qt::white)},
            {TextTemplate::topTitleDesc, 14, 100, QColor(Qt::white)},
            {TextTemplate::mediumTextError, 24, 700, scheme.error},
    };
    for (const auto &c : cases) {
        const auto style = WidgetUtilForText::styleFor(c.t);
        // This stops the test before the optional is dereferenced. A style without a font size
        // would read as 0 below and fail against every row.
        ASSERT_TRUE(style.has_value());
        EXPECT_EQ(style->fontSize.value_or(0), c.size);
        EXPECT_EQ(style->fontWeight, c.weight);
        EXPECT_EQ(style->color, c.color);
    }
    // The standard theme has no large headline: no style, and a colour does not make one.
    EXPECT_FALSE(WidgetUtilForText::styleFor(TextTemplate::hugeTextError, QColor(Qt::red)));
    // The standart template has no colour of its own, so the colour passed in fills the gap.
    EXPECT_EQ(WidgetUtilForText::styleFor(TextTemplate::standart, QColor(Qt::red))->color,
              QColor(Qt::red));
}

TEST_F(Factories, TextWrapsBareOrCutsInARow)
{
    const QString longText = QStringLiteral(
            "Bu ürün için tanımlı birden fazla barkod bulundu, lütfen listeden seçiniz");
    // Without further options the result is the label itself, which wraps. With a tap handler and
    // a margin it is a wrapping widget around an ElidedLabel, which keeps to one line and cuts the
    // text.
    QWidget *bare = WidgetUtilForText::text(&window, longText);
    auto *label = qobject_cast<QLabel *>(bare);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->wordWrap());

    int taps = 0;
    QWidget *row = WidgetUtilForText::text(
            &window, longText, {.onClick = [&taps] { ++taps; }, .topMargin = 0.1});
    layout->addWidget(row);
    // How much text fits depends on the width of the row, so the cut text can be read only after
    // the layout has run.
    settleWidgets();
    auto *cut = row->findChild<ElidedLabel *>();
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(cut->shownText().endsWith(QStringLiteral("…")));
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    // The label is a child of the window but was never put into its layout. Deleting it here also
    // takes it off the window's list of children, so it is not deleted twice.
    delete bare;
}

TEST(ButtonLook, SizesAndColoursByTemplate)
{
    useAppTheme();
    // Without a context the error template comes out black, not in the theme's error colour. The
    // sizes do not depend on the context: they are factors, 1.3 for the caption and 1.2 for the
    // padding.
    const ButtonLook noContext = WidgetUtilForButtons::buttonLook(
            nullptr, {.buttonTemplate = ButtonTemplates::bigError});
    EXPECT_EQ(noContext.color, QColor(Qt::black));
    EXPECT_DOUBLE_EQ(*noContext.captionSize, 1.3);
    EXPECT_DOUBLE_EQ(*noContext.innerPadding, 1.2);

    QWidget context;
    context.resize(450, 700);
    const ButtonLook big = WidgetUtilForButtons::buttonLook(
            &context, {.desc = QStringLiteral("açıklama"), .buttonTemplate = ButtonTemplates::big});
    // The description is 0.8 of the caption, which is the factor times 14: 0.8 * 1.3 * 14 = 14.56
    // for a big button. A plain button has no factor, which counts as 1 and gives 0.8 * 14 = 11.2.
    EXPECT_DOUBLE_EQ(big.descSize, 0.8 * 1.3 * 14);
    const ButtonLook plain = WidgetUtilForButtons::buttonLook(&context, {});
    EXPECT_FALSE(plain.captionSize.has_value());
    EXPECT_FALSE(plain.innerPadding.has_value());
    EXPECT_DOUBLE_EQ(plain.descSize, 0.8 * 14);
    EXPECT_EQ(WidgetUtilForButtons::buttonLook(&context,
                                               {.buttonTemplate = ButtonTemplates::bigPrimary})
                      .color,
              ThemeData::current().colorScheme.primary);
}

TEST_F(Factories, ButtonFormsAndTheirTaps)
{
    int taps = 0;
    // The button is a child of the fixture's window and is owned by this pointer too. That works
    // because the local pointer is destroyed before the fixture, and a deleted child leaves its
    // parent.
    std::unique_ptr<QWidget> rounded(WidgetUtilForButtons::button(
            &window, QStringLiteral("Tamam"), [&taps] { ++taps; }, {.borderRadius = 10}));
    EXPECT_NE(qobject_cast<QPushButton *>(rounded.get()), nullptr); // radius alone: ordinary form

    auto *content = new QLabel(QStringLiteral("Sayım"));
    QWidget *tile = WidgetUtilForButtons::button(
            &window,
            QString(),
            [&taps] { ++taps; },
            {.borderRadius = 10, .contentWidget = content, .primaryColor = QColor(0xFF2855AE)});
    auto *gradient = qobject_cast<GradientTile *>(tile);
    ASSERT_NE(gradient, nullptr);
    // The lower colour is the primary one with its HSL lightness raised by 0.30: 2855AE has a
    // lightness of about 0.42 and 8BA9E4 about 0.72, with hue and saturation nearly unchanged.
    EXPECT_EQ(gradient->bottomColor().rgba(), 0xFF8BA9E4u);
    EXPECT_EQ(gradient->borderRadius(), 10);
    layout->addWidget(tile);
    settleWidgets();
    QTest::mouseClick(tile, Qt::LeftButton);
    QTest::mouseClick(qobject_cast<QPushButton *>(rounded.get()), Qt::LeftButton);
    // One tap on each form, both counted by the same variable, so 2 means that each handler ran.
    EXPECT_EQ(taps, 2);
}

TEST_F(Factories, SelectButtonStartsOnTheLastMatch)
{
    // Two options share the value "b" on purpose. The later one, at index 2, must win, and a value
    // that matches none falls back to index 0.
    const QList<MySelectOption> options{MySelectOption::textOption("A", "a"),
                                        MySelectOption::textOption("B1", "b"),
                                        MySelectOption::textOption("B2", "b")};
    std::optional<MySelectOption> chosen;
    std::unique_ptr<QWidget> b(WidgetUtilForButtons::selectButton(
            "b", options, [&chosen](const MySelectOption &o) { chosen = o; }));
    auto *combo = qobject_cast<QComboBox *>(b.get());
    EXPECT_EQ(combo->currentIndex(), 2);
    std::unique_ptr<QWidget> z(WidgetUtilForButtons::selectButton("z", options, {}));
    EXPECT_EQ(qobject_cast<QComboBox *>(z.get())->currentIndex(), 0);
    // Emitting the signal by hand stands in for a user's choice and leaves currentIndex() at 2.
    // Getting "a" back therefore shows that the handler uses the index carried by the signal, not
    // the current one.
    Q_EMIT combo->activated(0);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->value, QStringLiteral("a"));
}

TEST_F(Factories, SlidableRowTapsAndPane)
{
    QStringList calls;
    // Makes handlers that record "what:key". For the avatar and the row the key is that of the
    // row, such as k1; for an action it is the action's own key, such as sil.
    const auto rec = [&calls](const char *what) {
        return [&calls, what](QWidget *, const QString &key) {
            calls << QString::fromLatin1(what) + ":" + key;
        };
    };
    SlidableRow *still = WidgetUtilForButtons::simpleSlidableButton(
            &window, "k1", QColor(0xFF4CAF50), "SP-1", "Merkez", rec("avatar"), rec("row"), {});
    layout->addWidget(still);
    QList<SlidableAction> actions;
    WidgetUtilForButtons::slidableAction(
            actions, QColor(0xFFF44336), "cancel", "Sil", "sil", rec("action"));
    WidgetUtilForButtons::slidableAction(
            actions, QColor(0xFF2196F3), "check", "Seç", "sec", rec("action"));
    SlidableRow *sliding = WidgetUtilForButtons::simpleSlidableButton(
            &window, "k2", QColor(0xFF2196F3), "SP-2", "Şube", rec("avatar"), rec("row"), actions);
    layout->addWidget(sliding);
    layout->addStretch();
    settleWidgets();

    // With an empty action list there is no pane to uncover. The drag of 180 pixels must neither
    // open the row nor count as a tap, which is why only the avatar's call is recorded afterwards.
    EXPECT_FALSE(still->canSlide());
    QTest::mousePress(still->tile(), Qt::LeftButton, {}, QPoint(200, 20));
    QTest::mouseMove(still->tile(), QPoint(380, 20));
    QTest::mouseRelease(still->tile(), Qt::LeftButton, {}, QPoint(380, 20));
    EXPECT_FALSE(still->isOpen());
    QTest::mouseClick(still->avatar(), Qt::LeftButton);
    EXPECT_EQ(calls, QStringList{"avatar:k1"});

    // By default the pane is at the left and takes half of the row, so the row is fully open once
    // its tile has moved right by half the width. The action buttons are pressed only after that.
    sliding->open();
    (void)QTest::qWaitFor([sliding] { return sliding->tile()->x() == sliding->width() / 2; }, 2000);
    saveScreenshot(&window, QStringLiteral("slidable_row_open"));
    QTest::mouseClick(sliding->actionButtons().at(0), Qt::LeftButton);
    EXPECT_EQ(calls.last(), QStringLiteral("action:sil"));
    (void)QTest::qWaitFor([sliding] { return !sliding->isOpen(); }, 2000);
    // The row has to be closed again before this tap, because a tap on an open row only closes it.
    // The point lies to the right of the avatar, so the row's own handler answers.
    QTest::mouseClick(sliding->tile(), Qt::LeftButton, {}, QPoint(250, 20));
    EXPECT_EQ(calls.last(), QStringLiteral("row:k2"));
}

TEST_F(Factories, SlidableRowWithAnyFaceAndAnEndPaneOfItsShare)
{
    // The fractions lie below, above and at one half, while the drag in the test always covers
    // half the row. It thus goes beyond the pane in the first case and falls short of it in the
    // second, and both must end fully open.
    struct Case
    {
        double fraction;
        SlidablePaneSide side;
    } cases[] = {{0.4, SlidablePaneSide::end},
                 {0.7, SlidablePaneSide::end},
                 {0.5, SlidablePaneSide::start}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fraction);
        int faceTaps = 0;
        QStringList calls;
        auto *face = new QPushButton(QStringLiteral("A-01"));
        // The face is an ordinary button with its own click handler. The row has to tell a tap
        // meant for the button from a drag that starts on it.
        QObject::connect(face, &QPushButton::clicked, face, [&faceTaps] { ++faceTaps; });
        QList<SlidableAction> actions;
        WidgetUtilForButtons::slidableAction(
                actions,
                QColor(0xFFF44336),
                "delete_icon",
                "Sil",
                "sil",
                [&calls](QWidget *, const QString &key) { calls << key; });
        auto *row = new SlidableRow(
                &window,
                QStringLiteral("r"),
                {.content = face, .actions = actions, .side = c.side, .paneFraction = c.fraction});
        layout->insertWidget(0, row);
        settleWidgets();
        // The width is cut down to whole pixels: a row 432 wide with a share of 0.4 gives 172.8
        // and so a pane of 172. The positions below use paneWidth(), so they carry the same
        // rounding.
        EXPECT_EQ(row->paneWidth(), int(row->width() * c.fraction));

        QTest::mouseClick(face, Qt::LeftButton);
        EXPECT_EQ(faceTaps, 1) << "the face's own button keeps its tap";
        EXPECT_FALSE(row->isOpen());

        // A drag over the face's button slides the row and is no tap.
        const int dx = c.side == SlidablePaneSide::end ? -row->width() / 2 : row->width() / 2;
        const QPoint from(row->width() / 2, 10);
        // The move is sent in two steps, half of the way and then all of it, so that the row sees
        // a drag in progress and not a single jump. The sign of dx moves the tile away from its
        // pane.
        QTest::mousePress(face, Qt::LeftButton, {}, from);
        QTest::mouseMove(face, from + QPoint(dx / 2, 0));
        QTest::mouseMove(face, from + QPoint(dx, 0));
        QTest::mouseRelease(face, Qt::LeftButton, {}, from + QPoint(dx, 0));
        EXPECT_EQ(faceTaps, 1);
        // An end pane is uncovered by moving the tile left, so its open position is negative: -172
        // for the 432 pixel row. A start pane moves the tile right by the same amount.
        const int open = c.side == SlidablePaneSide::end ? -row->paneWidth() : row->paneWidth();
        ASSERT_TRUE(QTest::qWaitFor([&] { return row->tile()->x() == open; }, 2000));
        // The pane keeps to its own side: with a width of 432 and a pane of 172 an end pane starts
        // at x 260, and a start pane at 0.
        const QRect pane = row->pane()->geometry();
        EXPECT_EQ(pane.width(), row->paneWidth());
        EXPECT_EQ(pane.left(),
                  c.side == SlidablePaneSide::end ? row->width() - row->paneWidth() : 0);
        if (c.fraction == 0.4)
            saveScreenshot(&window, QStringLiteral("slidable_row_end_pane"));

        // A tap on the open face closes it without tapping the button.
        QTest::mouseClick(face, Qt::LeftButton);
        // The count is still 1 from the first tap on the closed row. The drag and the closing tap
        // have both been kept from the button.
        EXPECT_EQ(faceTaps, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !row->isOpen(); }, 2000));
        // This time the row is opened from code and must reach the same place as after the drag.
        // Pressing an action then runs it once and closes the row.
        row->open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return row->tile()->x() == open; }, 2000));
        QTest::mouseClick(row->actionButtons().at(0), Qt::LeftButton);
        EXPECT_EQ(calls, QStringList{"sil"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !row->isOpen(); }, 2000));
        // Each case adds its own row at index 0, so the old one is removed first. Otherwise two
        // rows would share the window during the next case.
        delete row;
    }
}

TEST_F(Factories, DateRowShowsTheDateAndReportsTheChoice)
{
    // Days and months are written without leading zeros, so 5 March 2024 reads 5.3.2024, and a
    // missing date is a single dash.
    EXPECT_EQ(WidgetUtilForForm::dateText(std::nullopt), QStringLiteral("-"));
    EXPECT_EQ(WidgetUtilForForm::dateText(QDate(2025, 12, 9)), QStringLiteral("9.12.2025"));
    EXPECT_EQ(WidgetUtilForForm::dateText(QDate(2024, 3, 5)), QStringLiteral("5.3.2024"));

    // One entry for each report. An entry that is itself empty means that the chooser was
    // dismissed, so the size of the list tells a dismissal from no call at all.
    std::vector<std::optional<QDate>> chosen;
    QWidget *row = WidgetUtilForForm::simpleDateSelection(
            &window, QDate(2025, 12, 9), [&chosen](std::optional<QDate> d) {
                chosen.push_back(d);
            });
    layout->addWidget(row);
    settleWidgets();
    tapWidget(row->findChild<QLabel *>(QStringLiteral("dateIcon")), QStringLiteral("dateIcon"));
    auto *dialog = window.findChild<KitDialog *>(QStringLiteral("dateChooserDialog"));
    ASSERT_NE(dialog, nullptr);
    auto *calendar = dialog->findChild<QCalendarWidget *>();
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 12, 9));
    // The calendar is held between 1 January 2000 and 1 January 2100.
    EXPECT_EQ(calendar->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2100, 1, 1));
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5)); // dismissed
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_FALSE(chosen[0].has_value());

    // Opened directly and with no starting date. The returned pointer is used because the
    // dismissed dialog's deletion has not been flushed here, and a lookup by name might still find
    // it.
    dialog = WidgetUtilForForm::openDateChooser(
            &window, std::nullopt, [&chosen](std::optional<QDate> d) { chosen.push_back(d); });
    dialog->findChild<QCalendarWidget *>()->setSelectedDate(QDate(2026, 1, 2));
    tapWidget(dialog->button(QStringLiteral("Tamam")), QStringLiteral("Tamam"));
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1], std::optional<QDate>(QDate(2026, 1, 2)));
}

TEST_F(Factories, ListsGapsAndPageMeasures)
{
    // An empty list gives a bare widget with no layout, so code that goes through layout() has to
    // expect null in this case.
    std::unique_ptr<QWidget> empty(WidgetUtilForPage::listView({}));
    EXPECT_EQ(empty->objectName(), QStringLiteral("emptyList"));
    EXPECT_EQ(empty->layout(), nullptr);
    // Null entries are skipped, not turned into gaps: three entries with one null make two layout
    // items. Callers can thus pass a part that may be absent without testing it first.
    std::unique_ptr<QWidget> list(
            WidgetUtilForPage::listView({new QLabel("a"), nullptr, new QLabel("b")}));
    EXPECT_EQ(list->layout()->count(), 2);
    EXPECT_EQ(list->layout()->contentsMargins(), QMargins(20, 20, 20, 20));
    EXPECT_EQ(WidgetUtilForPage::getAsWidgetList({nullptr, list.get(), nullptr}).size(), 1);

    EXPECT_EQ(WidgetUtilForPage::getScreenHeight(&window), 700);
    std::unique_ptr<QWidget> space(WidgetUtilForPage::space(&window));
    // The default gap is a twentieth of the height: 5 percent of 700 is 35.
    EXPECT_EQ(space->height(), 35);
    std::unique_ptr<QWidget> blank(WidgetUtil::blank());
    EXPECT_EQ(blank->size(), QSize(5, 10));

    // The second argument is added to the height, so 700 and 10 make 710.
    EXPECT_EQ(WidgetUtil::getPageHeight(&window, 10), 710);
    auto gone = std::make_unique<QWidget>(&window);
    QPointer<QWidget> context(gone.get());
    // The QPointer turns null when its widget is deleted. Both measures then give 0, and the extra
    // 10 is not added, so a late caller gets no leftover height.
    gone.reset();
    EXPECT_EQ(WidgetUtil::getPageHeight(context, 10), 0);
    EXPECT_EQ(WidgetUtil::getPageWidth(context), 0);
}

TEST_F(Factories, SlideListHasAGapAfterEveryChildAndStaggers)
{
    // Created before the animated widgets, so that they start under the fake clock and the offsets
    // read below are those of the start.
    FakeClock clock;
    QWidget *list = WidgetUtilForAnimation::listViewWithSlide(
            {new QLabel("1"), new QLabel("2"), new QLabel("3")});
    auto *content = list->findChild<QWidget *>(QStringLiteral("slideListContent"));
    int widgets = 0;
    QList<SlideInItem *> items;
    for (int i = 0; i < content->layout()->count(); ++i) {
        // Layout items that hold no widget, such as a stretch, are passed over. What remains is
        // either a sliding item or a gap 10 pixels high.
        if (QWidget *w = content->layout()->itemAt(i)->widget()) {
            ++widgets;
            if (auto *item = qobject_cast<SlideInItem *>(w))
                items << item;
            else
                EXPECT_EQ(w->height(), 10);
        }
    }
    // Three items and three gaps: the last child is followed by a gap as well.
    EXPECT_EQ(widgets, 6);
    ASSERT_EQ(items.size(), 3);
    // The delay is the position times the stagger, so the third item waits for two staggers and
    // the first starts at once.
    EXPECT_EQ(items[2]->delayMs(), 2 * WidgetUtilForAnimation::staggerMs);
    layout->addWidget(list);
    settleWidgets();
    // Even after the window has settled, the first item still stands at its start, 50 pixels below
    // its place.
    EXPECT_EQ(items[0]->offset(), QPoint(0, 50));

    auto *tile = new AnimationForListView(3, new QLabel("Satış"));
    layout->addWidget(tile);
    settleWidgets();
    // The position given is 3, and the wait of 300 ms comes to 100 ms for each position.
    EXPECT_EQ(tile->delayMs(), 300);
    EXPECT_EQ(tile->offset(), QPoint(450, 0)); // from the full screen width
}

TEST(IncrementButton, CaptionsCarryTheirSign)
{
    // Only values above zero get a plus sign. Zero stays bare, and a negative number already
    // brings its minus.
    EXPECT_EQ(IncrementButton::caption(0), QStringLiteral("0"));
    EXPECT_EQ(IncrementButton::caption(-10), QStringLiteral("-10"));
    EXPECT_EQ(IncrementButton::caption(10), QStringLiteral("+10"));
    EXPECT_EQ(IncrementButton::caption(1), QStringLiteral("+1"));
}

TEST_F(Factories, StepperRunsTheActionOfEachValue)
{
    QStringList ran;
    // The handlers are given with the small steps first, but the buttons stand in the order of
    // their values: big decrement, small decrement, small increment, big increment. The recorded
    // order below proves that each button runs its own handler.
    auto *stepper = new EditIncrementWidget({.bigDecrement = -1000,
                                             .smallDecrement = -100,
                                             .smallIncrement = 100,
                                             .bigIncrement = 1000,
                                             .icon = QStringLiteral("edit"),
                                             .text = QStringLiteral("12"),
                                             .onSmallDecrement = [&ran] { ran << "-s"; },
                                             .onBigDecrement = [&ran] { ran << "-b"; },
                                             .onSmallIncrement = [&ran] { ran << "+s"; },
                                             .onBigIncrement = [&ran] { ran << "+b"; },
                                             .onCentre =
                                                     [&ran] {
                                                         ran << "c";
                                                     }});
    layout->addWidget(stepper);
    settleWidgets();
    // The captions come from the step values, with no separate text to keep in line with them.
    EXPECT_EQ(stepper->step(0)->text(), QStringLiteral("-1000"));
    EXPECT_EQ(stepper->step(3)->text(), QStringLiteral("+1000"));
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(stepper->step(i), Qt::LeftButton);
    QTest::mouseClick(stepper->centre(), Qt::LeftButton);
    EXPECT_EQ(ran, (QStringList{"-b", "-s", "+s", "+b", "c"}));
}

TEST(CustomButton, GradientAndCaptionColourFromTheBase)
{
    useAppTheme();
    // No base colour is given here, so these are the default gradient colours.
    CustomButton plain({.caption = QStringLiteral("Giriş")});
    EXPECT_EQ(plain.gradientStart(), QColor(0xFF2855AE));
    EXPECT_EQ(plain.gradientEnd(), QColor(0xFF7292CF));
    EXPECT_EQ(plain.captionColor(), QColor(Qt::white));
    CustomButton dark({.baseColor = QColor(0xFF1B5E20)});
    EXPECT_EQ(dark.gradientStart(), QColor(0xFF1B5E20));
    // A dark base is kept as the start, and the end is lightened by 0.20 in HSL: 1B5E20 has a
    // lightness of about 0.24 and 32AD3B about 0.44.
    EXPECT_EQ(dark.gradientEnd().rgba(), 0xFF32AD3Bu);
    EXPECT_EQ(dark.captionColor(), QColor(Qt::white));
    CustomButton light({.baseColor = QColor(0xFFFFEB3B)});
    // A light base is not kept as the start but darkened by 0.20: FFEB3B has a lightness of about
    // 0.62 and D4BE00 about 0.42. The caption turns black to stay readable.
    EXPECT_EQ(light.gradientStart().rgba(), 0xFFD4BE00u);
    EXPECT_EQ(light.captionColor(), QColor(Qt::black));
    // While loading there is no inner button at all, so callers must check button() for null
    // before they use it.
    CustomButton loading({.isLoading = true});
    EXPECT_EQ(loading.button(), nullptr);
}

TEST_F(Factories, CheckBoxAsksForTheOppositeFromBoxOrRow)
{
    std::vector<bool> asked;
    auto *check = new CustomCheckBox(
            QStringLiteral("Beni hatırla"), true, [&asked](bool v) { asked.push_back(v); });
    layout->addWidget(check);
    settleWidgets();
    // The first click lands at the far right of the row and the second in the place of the box.
    // Both ask for false, because the shown value stays true until the caller changes it: a
    // control that toggled itself would have asked for true the second time.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(check->width() - 5, check->height() / 2));
    QTest::mouseClick(check, Qt::LeftButton, {}, check->box()->geometry().center());
    EXPECT_EQ(asked, (std::vector<bool>{false, false}));
    EXPECT_TRUE(check->box()->isChecked()); // the caller's value, until it rebuilds
}

TEST(ColoredContainer, TextsOnlyWhenGivenInAColourThatReads)
{
    useAppTheme();
    // The name is empty, so no label is made for it; looking it up gives null, not a label with
    // empty text.
    BuildCustomColoredContainer light(QStringLiteral("DEP-01"),
                                      QString(),
                                      QStringLiteral("Ana depo"),
                                      80,
                                      QColor(0xFFFFF59D));
    EXPECT_EQ(light.textColor(), QColor(Qt::black));
    EXPECT_NE(light.findChild<QLabel *>(QStringLiteral("coloredCode")), nullptr);
    EXPECT_EQ(light.findChild<QLabel *>(QStringLiteral("coloredName")), nullptr);
    BuildCustomColoredContainer dark(
            QStringLiteral("X"), QStringLiteral("Y"), QString(), 80, QColor(0xFF0D47A1));
    EXPECT_EQ(dark.textColor(), QColor(Qt::white));
    // The circle is the background made lighter in HSL by 0.10: 0D47A1 has a lightness of about
    // 0.34 and 115CD0 about 0.44. The darker variant below starts from the same colour and goes up
    // by 0.20, to about 0.54.
    EXPECT_EQ(dark.topRightCircle().rgba(), 0xFF115CD0u);
    CustomColoredContainerDarker darker(nullptr, QColor(0xFF0D47A1));
    EXPECT_EQ(darker.size(), 180);
    EXPECT_EQ(darker.topRightCircle().rgba(), 0xFF2674EEu);
}

QCoro::Task<QPixmap> redPicture(QString)
{
    QPixmap pm(40, 40);
    pm.fill(Qt::red);
    co_return pm;
}

// A null pixmap is how a loader reports that there is no picture, and the widget then goes to its
// failed state.
QCoro::Task<QPixmap> noPicture(QString)
{
    co_return QPixmap();
}

TEST(CachedNetworkImage, EmptyAddressShowsNothingAndTheStoreDecides)
{
    BuildCachedNetworkImage empty({});
    EXPECT_EQ(empty.state(), BuildCachedNetworkImage::State::empty);
    // Without an address the widget asks for no room, so it leaves no hole in a layout.
    EXPECT_EQ(empty.sizeHint(), QSize(0, 0));

    // The loader must be set before the widget is built with an address. With no size given, the
    // widget takes that of the picture, 40 by 40.
    BuildCachedNetworkImage::setLoader(redPicture);
    BuildCachedNetworkImage shown({.url = QStringLiteral("GetAsset/Images/a.png"), .circle = true});
    (void)QTest::qWaitFor(
            [&shown] { return shown.state() != BuildCachedNetworkImage::State::loading; }, 1000);
    EXPECT_EQ(shown.state(), BuildCachedNetworkImage::State::shown);
    EXPECT_EQ(shown.size(), QSize(40, 40));

    BuildCachedNetworkImage::setLoader(noPicture);
    auto *error = new QLabel(QStringLiteral("yok"));
    BuildCachedNetworkImage failed({.url = QStringLiteral("x"), .errorWidget = error});
    (void)QTest::qWaitFor(
            [&failed] { return failed.state() != BuildCachedNetworkImage::State::loading; }, 1000);
    EXPECT_EQ(failed.state(), BuildCachedNetworkImage::State::failed);
    // isHidden() looks only at the label's own flag. isVisible() would not do, since the picture
    // widget itself is never shown in this test.
    EXPECT_FALSE(error->isHidden());
    // The loader belongs to the class, not to one widget, so it would stay in force for later
    // tests if it were not cleared.
    BuildCachedNetworkImage::setLoader({});
}

TEST(ControlsScreenshot, AMenuAndAFormAsAWorkerSeesThem)
{
    useAppTheme();
    FakeNavigator navigator;
    // Set before any control is built, so that a picture created along with one already uses this
    // loader.
    BuildCachedNetworkImage::setLoader(redPicture);
    auto *body = new QWidget;
    auto *col = new QVBoxLayout(body);
    col->setSpacing(10);
    col->setContentsMargins(4, 0, 4, 0);
    col->addWidget(new CustomButtonColored(
            {.caption = QStringLiteral("Satış İşlemleri"), .color = QColor(0xFF2196F3)}));
    col->addWidget(new CustomButtonColored(
            {.caption = QStringLiteral("Stok Sayımı"), .color = QColor(0xFF4CAF50)}));
    col->addWidget(new BuildCustomColoredContainer(QStringLiteral("AMB-01"),
                                                   QStringLiteral("Merkez Depo"),
                                                   QStringLiteral("İstanbul / Tuzla"),
                                                   60,
                                                   QColor(0xFF3F51B5)));
    col->addWidget(WidgetUtilForForm::simpleDateSelection(body, QDate(2025, 12, 9), {}));
    col->addWidget(WidgetUtilForButtons::selectButton(
            "okuma", {MySelectOption::textOption("1.Okuma - Malzeme Toplama", "okuma")}, {}));
    col->addWidget(new CustomCheckBox(QStringLiteral("Okutunca otomatik kaydet"), true, {}));
    col->addWidget(new EditIncrementWidget(
            {.icon = QStringLiteral("clear"), .text = QStringLiteral("24")}));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(WidgetUtilForButtons::button(
            body, QStringLiteral("Vazgeç"), {}, {.buttonTemplate = ButtonTemplates::bigError}));
    buttons->addWidget(WidgetUtilForButtons::button(
            body,
            QStringLiteral("Onayla"),
            {},
            {.desc = QStringLiteral("3 satır"), .buttonTemplate = ButtonTemplates::bigPrimary}));
    // The pair of buttons is a nested layout, so its item in the column has a geometry but no
    // widget. The loop over the column further down therefore asks the items, not the widgets.
    col->addLayout(buttons);
    col->addWidget(new CustomButton(
            {.caption = QStringLiteral("Devam Et"), .height = 50, .showArrow = true}));
    col->addStretch();
    auto *page = new CustomPage({.body = body, .title = QStringLiteral("Kontroller")});
    QWidget window;
    auto *l = new QVBoxLayout(&window);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(page);
    window.resize(450, 700);
    window.show();
    // Pictures load asynchronously, so the screenshot has to wait until none is still loading. If
    // the page has no picture, this is true at once.
    EXPECT_TRUE(QTest::qWaitFor(
            [&window] {
                for (auto *img : window.findChildren<BuildCachedNetworkImage *>())
                    if (img->state() == BuildCachedNetworkImage::State::loading)
                        return false;
                return true;
            },
            1000));
    QTest::qWait(600); // the pictures' fade
    saveScreenshot(&window, QStringLiteral("controls_menu_and_form"));
    BuildCachedNetworkImage::setLoader({});

    // Every text there to read, and the pieces one below the other inside the window.
    QStringList texts;
    // Only labels that show when the window does are collected, so a text that was built but
    // hidden counts as missing.
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->isVisibleTo(&window))
            texts << label->text();
    for (const char *text : {"Kontroller",
                             "Satış İşlemleri",
                             "Stok Sayımı",
                             "AMB-01",
                             "Merkez Depo",
                             "İstanbul / Tuzla",
                             "9.12.2025",
                             "Okutunca otomatik kaydet",
                             "Vazgeç",
                             "Onayla",
                             "3 satır",
                             "Devam Et"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    // Holds the bottom edge of the last item passed. Each next item must start at or below it,
    // which rules out overlaps without fixing exact positions.
    int below = 0;
    for (int i = 0; i < col->count(); ++i) {
        // The closing stretch has no content and is left out of the comparison.
        if (col->itemAt(i)->spacerItem())
            continue;
        const QRect at = col->itemAt(i)->geometry();
        SCOPED_TRACE(i);
        EXPECT_GE(at.top(), below);
        EXPECT_LE(at.right(), body->width());
        below = at.bottom();
    }
    // The last bottom edge must still lie inside the body, or the lowest control would be cut off.
    EXPECT_LE(below, body->height());
    QWidget *no = buttons->itemAt(0)->widget();
    QWidget *yes = buttons->itemAt(1)->widget();
    // Both buttons stand on one line with equal widths, although only the second carries a
    // description under its caption.
    EXPECT_EQ(no->y(), yes->y());
    EXPECT_EQ(no->width(), yes->width());
    EXPECT_LT(no->geometry().right(), yes->x());
}

} // namespace
