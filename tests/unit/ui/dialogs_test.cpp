/*
 * Checks dialogs, message cards, result boxes and round icons on live widgets. The fixture puts a
 * themed page into a 450 by 700 window; its tests open a dialog over that page, press a button by
 * its caption and look at what was called, answered or painted. Answers arrive through coroutines
 * that write into a local optional, so a test lets events run before it reads one. A closed dialog
 * goes by deferred deletion, which the tests flush by hand before they check that it is gone. The
 * plain tests at the end need no page and look at the built widgets alone.
 */
#include "shared/api/my_api_result.h"
#include "shared/base/my_function_result.h"
#include "shared/base/util_for_colors.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/top_card.h"
#include "shared/ui/widget_util_for_icons.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_navigator.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QApplication>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// The navigator is declared before the window and so outlives it: members are destroyed in reverse
// order, and the widgets inside the window go while the navigator still stands. The raw pointers
// own nothing; the page becomes a child of the window when the layout takes it.
class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useAppTheme();
        body = new QWidget;
        bodyLayout = new QVBoxLayout(body);
        bodyLayout->addWidget(WidgetUtilForText::text(nullptr,
                                                      QStringLiteral("Toplama Listesi 0042"),
                                                      {.textTemplate = TextTemplate::title}));
        // The stretch stays last. Widgets that a test inserts at index 1 and up land between the
        // heading at index 0 and this stretch.
        bodyLayout->addStretch();
        page = new CustomPage({.body = body, .title = QStringLiteral("Toplama")});
        window.resize(450, 700);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        window.show();
        // Positions and pixels mean something only once the window is shown and laid out, so this
        // is done here and a test can measure at once.
        settleWidgets();
    }

    FakeNavigator navigator;
    QWidget window;
    CustomPage *page = nullptr;
    QWidget *body = nullptr;
    QVBoxLayout *bodyLayout = nullptr;
};

// A dialog dims the page inside the window, so the page shows through it with or without a
// compositor; a message raised while it is open, or one showing when it opens, stands above it.
TEST_F(DialogTest, DialogsDimThePageInsideTheWindowAndMessagesStandAboveThem)
{
    // Far from any card of an earlier test, so that the first message is not held back.
    FakeClock clock(QDateTime::currentMSecsSinceEpoch() + 10LL * 24 * 3600 * 1000);
    const QPoint beside(20, 40); // on the title bar, outside the dialog's card
    // The colour without a dialog, taken first because the expected dimmed colour is worked out
    // from it.
    const QColor page0 = window.grab().toImage().pixelColor(beside);
    QPointer<KitDialog> dialog = WidgetUtilForAlert::yesNo(page, [] {});
    settleWidgets();
    // The dialog has to be a child widget that fills the window. As a window of its own it would
    // be missing from window.grab(), and the colour checks below would see an undimmed page.
    EXPECT_FALSE(dialog->isWindow());
    EXPECT_EQ(dialog->geometry(), window.rect());
    const QColor dimmed = window.grab().toImage().pixelColor(beside);
    // Black with alpha 0x8A (138) over an opaque colour leaves 117/255 of each channel: 255
    // becomes 117, and 100 becomes 45. The tolerance of 3 in the checks leaves room for rounding
    // while painting.
    const auto dim = [](int channel) {
        return channel * (255 - 0x8A) / 255;
    };
    EXPECT_NEAR(dimmed.red(), dim(page0.red()), 3);
    EXPECT_NEAR(dimmed.green(), dim(page0.green()), 3);
    EXPECT_NEAR(dimmed.blue(), dim(page0.blue()), 3);

    const QColor red = QColor::fromRgba(UtilForColors::darken(0xFFF44336, 10));
    // Gives an invalid colour when no card is up, so the comparison fails instead of a null
    // pointer being used. The entrance is brought to its end before the geometry is read, so that
    // the sampled point belongs to a card at rest.
    const auto cardColour = [this] {
        TopCard *card = WidgetUtilForSnackBar::visibleCard();
        if (!card)
            return QColor();
        card->finishEntrance();
        settleWidgets();
        const QRect r = card->cardGeometry();
        // The right end of the card: neither its text nor its faint picture.
        return window.grab().toImage().pixelColor(r.right() - 6, r.center().y());
    };
    WidgetUtilForSnackBar::showMessage(
            dialog,
            QStringLiteral("Açıklama Alan için değer verilmesi zorunludur."),
            MessageTypes::error);
    EXPECT_EQ(cardColour(), red);
    saveScreenshot(&window, "dialog_message_above");

    // A dialog opened while the card shows does not cover it.
    QPointer<KitDialog> second = WidgetUtilForAlert::yesNo(page, [] {});
    settleWidgets();
    // The same card is sampled again, now with two dialogs open. If the second one were stacked
    // above the card, its dimming would change the red.
    EXPECT_EQ(cardColour(), red);
    second->closeWith();
    dialog->closeWith();
}

TEST_F(DialogTest, YesNoCancelsOrConfirmsOnceAndATapBesideCancels)
{
    int confirms = 0;
    QPointer<KitDialog> dialog = WidgetUtilForAlert::yesNo(page, [&confirms] { ++confirms; });
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), QStringLiteral("Toplama Listesinden Kaldır"));
    EXPECT_EQ(dialog->message(),
              QStringLiteral("Bu işlem geri döndürülemez.\nDevam etmek istiyor musunuz?"));
    saveScreenshotWithDialog(&window, dialog, QStringLiteral("dialog_yes_no"));
    QPushButton *devam = dialog->button(QStringLiteral("Devam"));
    // Closing does not delete the dialog at once, so the button pointer is still good for the
    // second click. The count of 1 then shows that the click was ignored, not that it had no
    // target.
    QTest::mouseClick(devam, Qt::LeftButton);
    QTest::mouseClick(devam, Qt::LeftButton); // already closing: nothing more
    EXPECT_EQ(confirms, 1);

    dialog = WidgetUtilForAlert::yesNo(page, [&confirms] { ++confirms; });
    tapWidget(dialog->button(QStringLiteral("İptal")), QStringLiteral("İptal"));
    EXPECT_EQ(confirms, 1);

    dialog = WidgetUtilForAlert::yesNo(page, [&confirms] { ++confirms; });
    // The dialog widget covers the whole window, so a tap beside the card is still a click on the
    // dialog itself, here near its top left corner.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(dialog->isClosing());
    EXPECT_EQ(confirms, 1);
    // deleteLater() only posts an event, and the test does not return to an event loop that would
    // deliver it. The null receiver means the events of every object, so the two dialogs closed
    // earlier go here as well.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull()); // deletes itself once closed
}

TEST_F(DialogTest, AlertAnswerIsAwaitable)
{
    // Two levels of empty: an unset optional means that the coroutine has not resumed yet, while a
    // set optional holding an invalid QVariant means that the dialog closed without an answer.
    std::optional<QVariant> answer;
    auto *dialog = CustomAlertDialog::show(page,
                                           {.title = QStringLiteral("Sil"),
                                            .message = QStringLiteral("Satır silinsin mi?"),
                                            .onOk = [](CustomAlertDialog *d) {
                                                d->closeWith(false);
                                            }});
    // The dialog and the target go in as parameters, not captures. The closure is a temporary that
    // dies at the end of this statement, while parameters are copied into the coroutine frame and
    // are still there on resumption. The task runs at once up to its co_await.
    auto task = [](KitDialog *d, std::optional<QVariant> *out) -> QCoro::Task<> {
        *out = co_await KitDialog::answerOf(d);
    }(dialog, &answer);
    EXPECT_FALSE(answer.has_value());
    tapWidget(dialog->button(QStringLiteral("Tamam")), QStringLiteral("Tamam"));
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 1000);
    ASSERT_TRUE(answer.has_value());
    // An invalid QVariant also gives false from toBool(). Only the type tells the answer false
    // from no answer at all.
    EXPECT_EQ(answer->typeId(), QMetaType::Bool);
    EXPECT_FALSE(answer->toBool());
    EXPECT_EQ(navigator.closeRequests, 0); // an own action replaces closing the application
}

TEST_F(DialogTest, OkWithoutAnActionOnlyClosesTheQuestion)
{
    QPointer<KitDialog> dialog = CustomAlertDialog::show(page, {.title = QStringLiteral("Sil")});
    std::optional<QVariant> answer;
    auto task = [](KitDialog *d, std::optional<QVariant> *out) -> QCoro::Task<> {
        *out = co_await KitDialog::answerOf(d);
    }(dialog, &answer);
    tapWidget(dialog->button(QStringLiteral("Tamam")), QStringLiteral("Tamam"));
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 1000);
    ASSERT_TRUE(answer.has_value());
    // Without an onOk action the button gives no value, so the awaiting side gets an invalid
    // QVariant and not true or false.
    EXPECT_FALSE(answer->isValid());
    EXPECT_EQ(navigator.closeRequests, 0); // the program and its open document stay
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(DialogTest, AwaitedAnswerArrivesEvenWhenTheWindowTakesTheDialogAway)
{
    // A separate host, because the fixture's window is a plain member and cannot be destroyed in
    // the middle of a test.
    auto host = std::make_unique<QWidget>();
    host->resize(450, 700);
    host->show();
    auto *dialog = CustomAlertDialog::show(host.get(), {.title = QStringLiteral("Sil")});
    std::optional<QVariant> answer;
    auto task = [](KitDialog *d, std::optional<QVariant> *out) -> QCoro::Task<> {
        *out = co_await KitDialog::answerOf(d);
    }(dialog, &answer);
    host.reset(); // the dialog goes with its window, unanswered
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 1000);
    // The coroutine must resume although the object it waits on has been destroyed. If it did not,
    // the wait would end after its 1000 ms and this check would fail without hanging the run.
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->isValid());
}

TEST_F(DialogTest, MenuSheetClosesThenRunsTheChosenAction)
{
    // Each case pairs the caption to press with the name its callback records, so a swapped
    // callback shows up as the wrong name.
    struct Case
    {
        const char *press;
        const char *ran;
    } cases[] = {{"İrsaliye Oluşturma", "waybill"}, {"Mal Kabul", "goods"}, {"İptal", "cancel"}};
    for (const Case &c : cases) {
        QString ran;
        bool closedFirst = false;
        bool done = false;
        KitDialog *sheet = nullptr;
        // Builds a callback that notes its name and whether the sheet was already closing when it
        // ran. The sheet is captured by reference: it is still null when the callbacks are made
        // and is set before the tap.
        const auto record = [&](const char *name) {
            return [&, name] {
                ran = QString::fromUtf8(name);
                closedFirst = sheet && sheet->isClosing();
            };
        };
        auto task = [](QWidget *ctx,
                       std::function<void()> a,
                       std::function<void()> b,
                       std::function<void()> cc,
                       bool *flag) -> QCoro::Task<> {
            co_await CustomAlertDialog::showCupertinoDialog(ctx, a, b, cc);
            *flag = true;
        }(page, record("cancel"), record("waybill"), record("goods"), &done);
        // The coroutine has already run up to its co_await, so the sheet exists by now and can be
        // looked up by name.
        sheet = window.findChild<KitDialog *>(QStringLiteral("cupertinoSheet"));
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->title(),
                  QStringLiteral("Hangi Menü İle Devam Etmek İstediğinizi Seçiniz"));
        if (QString::fromUtf8(c.press) == QStringLiteral("Mal Kabul"))
            saveScreenshotWithDialog(&window, sheet, QStringLiteral("dialog_menu_sheet"));
        // A tap beside does not close it.
        QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_FALSE(sheet->isClosing());
        EXPECT_FALSE(done);
        tapWidget(sheet->button(QString::fromUtf8(c.press)), QString::fromUtf8(c.press));
        EXPECT_EQ(ran, QString::fromUtf8(c.ran));
        EXPECT_TRUE(closedFirst);
        (void)QTest::qWaitFor([&done] { return done; }, 1000);
        EXPECT_TRUE(done);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The old sheet must be gone before the next round, or the lookup by name could find it in
        // place of the new one.
        EXPECT_EQ(window.findChild<KitDialog *>(QStringLiteral("cupertinoSheet")), nullptr);
    }
}

TEST_F(DialogTest, ResultBoxesAndRoundIconsScreenshot)
{
    MyFunctionResult result;
    result.messages.addMessage(QStringLiteral("Belge kaydedildi: IRS-000731"),
                               QStringLiteral("success"));
    result.messages.addMessage(QStringLiteral("2 satırda stok yetersiz"),
                               QStringLiteral("warning"));
    result.messages.addMessage(QStringLiteral("Cari hesap limiti aşıldı"),
                               QStringLiteral("danger"));
    result.messages.addMessage(QStringLiteral("Sevkiyat yarın planlandı"), QStringLiteral("info"));
    // A type outside the four usual ones still gets its box, which makes five in the count below.
    result.messages.addMessage(QStringLiteral("Sunucu notu"), QStringLiteral("note"));
    bool closed = false;
    QWidget *boxes
            = WidgetUtilForAlert::functionResultWithClose(&result, [&closed] { closed = true; });
    bodyLayout->insertWidget(1, boxes);
    auto *icons = new QWidget;
    auto *row = new QHBoxLayout(icons);
    for (auto t :
         {MessageTypes::error, MessageTypes::success, MessageTypes::warning, MessageTypes::info})
        row->addWidget(WidgetUtilForIcons::circularIcon({.messageTemplate = t}));
    row->addStretch();
    bodyLayout->insertWidget(2, icons);
    bodyLayout->insertWidget(3,
                             WidgetUtilForProgress::simple(page, {.onCancel = [] {}, .size = 80}));
    settleWidgets();
    EXPECT_EQ(boxes->findChildren<QFrame *>(QStringLiteral("myMessage")).size(), 5);
    saveScreenshot(&window, QStringLiteral("alert_result_boxes"));
    QTest::mouseClick(boxes->findChild<QToolButton *>(QStringLiteral("closeResult")),
                      Qt::LeftButton);
    EXPECT_TRUE(closed);
}

TEST(BoxedMessages, ColoursFollowTheType)
{
    // Known types have a background with alpha 0x28, 40 of 255 or about 16 percent, and an opaque
    // border. An unknown type falls back to an opaque light grey with a grey border. Short forms
    // such as "succ" and "warn" count as known.
    const struct
    {
        const char *type;
        QRgb background;
        QRgb border;
    } cases[] = {{"danger", 0x28FF5252, 0xFFF44336},
                 {"error", 0x28FF5252, 0xFFF44336},
                 {"succ", 0x284CAF50, 0xFF4CAF50},
                 {"warn", 0x28FF9800, 0xFFFF9800},
                 {"info", 0x282196F3, 0xFF2196F3},
                 {"other", 0xFFFAF8F8, 0xFF9E9E9E}};
    for (const auto &c : cases) {
        std::unique_ptr<QFrame> box(
                WidgetUtilForAlert::myMessage({QStringLiteral("x"), QString::fromLatin1(c.type)}));
        EXPECT_EQ(box->property("background").value<QColor>().rgba(), c.background) << c.type;
        EXPECT_EQ(box->property("border").value<QColor>().rgba(), c.border) << c.type;
    }
}

TEST(FunctionResult, BoxesOnlyForTextsAndTheAlternativeOnlyForAnAbsentResult)
{
    // A message without text yields no box, and with no box there is no widget either: the result
    // is null, not an empty frame.
    MyFunctionResult emptyText;
    emptyText.messages.addMessage(QString(), QStringLiteral("danger"));
    EXPECT_EQ(WidgetUtilForAlert::functionResult(&emptyText), nullptr);

    MyApiResult alternative;
    alternative.httpResult->messages.addMessage(QStringLiteral("bir"), QStringLiteral("info"));
    alternative.httpResult->messages.addMessage(QStringLiteral("iki"), QStringLiteral("danger"));
    std::unique_ptr<QWidget> two(WidgetUtilForAlert::functionResult(nullptr, &alternative));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->findChildren<QFrame *>(QStringLiteral("myMessage")).size(), 2);

    // A result that is present but has no messages still wins over the alternative, so nothing is
    // shown. The alternative's two messages appear only when the first pointer is null.
    MyFunctionResult noMessages;
    EXPECT_EQ(WidgetUtilForAlert::functionResult(&noMessages, &alternative), nullptr);
    EXPECT_EQ(WidgetUtilForAlert::functionResult(nullptr, nullptr), nullptr);

    // Unlike functionResult, this form returns a widget even when there is nothing to show, but
    // then without a close button.
    std::unique_ptr<QWidget> empty(
            WidgetUtilForAlert::functionResultWithClose(&noMessages, {}, &alternative));
    EXPECT_EQ(empty->findChild<QToolButton *>(), nullptr);
    std::unique_ptr<QWidget> withClose(
            WidgetUtilForAlert::functionResultWithClose(nullptr, {}, &alternative));
    EXPECT_NE(withClose->findChild<QToolButton *>(QStringLiteral("closeResult")), nullptr);
}

TEST(CircularIcon, TemplateGivesColourAndDefaultIconAndAGivenIconWins)
{
    // No template gives the same look as info. The icon names do not follow the template names:
    // info uses "warning", while warning uses "alarm".
    const struct
    {
        std::optional<MessageTypes> t;
        QRgb colour;
        const char *icon;
    } cases[] = {{MessageTypes::error, 0xFFFF0000, "error"},
                 {MessageTypes::success, 0xFF009900, "check"},
                 {MessageTypes::warning, 0xFFFF9800, "alarm"},
                 {MessageTypes::info, 0xFF3C3D3D, "warning"},
                 {std::nullopt, 0xFF3C3D3D, "warning"}};
    for (const auto &c : cases) {
        std::unique_ptr<QLabel> icon(WidgetUtilForIcons::circularIcon({.messageTemplate = c.t}));
        EXPECT_EQ(icon->property("circleColor").value<QColor>().rgba(), c.colour);
        EXPECT_EQ(icon->property("iconName").toString(), QString::fromLatin1(c.icon));
    }
    // The success template alone would give "check"; the icon passed in takes its place.
    std::unique_ptr<QLabel> given(WidgetUtilForIcons::circularIcon(
            {.iconData = QStringLiteral("edit"), .messageTemplate = MessageTypes::success}));
    EXPECT_EQ(given->property("iconName").toString(), QStringLiteral("edit"));
}

} // namespace
