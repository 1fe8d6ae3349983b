/*
 * Drives the app's page frame: title bar, body, bottom bar, busy layer and the guarded way back.
 * Most tests build a page from options and pass it to windowWith, which shows it and pushes it on
 * a fake navigator. What that navigator recorded in popped and closeRequests then tells whether
 * the page went or the application was asked to close. The number of pages below matters, because
 * the only page asks before it leaves. requestPop returns the question it opened, or null when the
 * page goes at once. The final test repeats the back rules on the real navigator.
 */
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/page/custom_nav_bar.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/custom_page_with_state.h"
#include "shared/ui/page/my_navigator.h"
#include "tests/support/fake_navigator.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The dialog open over `page`, if any.
KitDialog *openDialog(QWidget *page)
{
    // Searches the whole window, so a dialog that is not a child of the page itself is found too.
    for (KitDialog *d : page->window()->findChildren<KitDialog *>()) {
        // A dialog on its way out can still be visible, so one that is closing already counts as
        // gone.
        if (d->isVisible() && !d->isClosing())
            return d;
    }
    return nullptr;
}

class CustomPageTest : public ::testing::Test
{
protected:
    void SetUp() override { useAppTheme(); }
    void TearDown() override
    {
        for (KitDialog *d : qApp->findChildren<KitDialog *>())
            delete d;
    }

    // A 450 x 700 window holding `page`, pushed on the fake navigator above `below` pages.
    std::unique_ptr<QWidget> windowWith(CustomPage *page, int below = 0)
    {
        auto window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout makes the window the parent of the page. The page therefore lives only as
        // long as the returned pointer, which a test must keep even if it does not use it.
        layout->addWidget(page);
        // Empty widgets are enough here, as only their number counts. They go on the stack first
        // so that the page ends up on top.
        for (int i = 0; i < below; ++i)
            navigator.push(new QWidget(window.get()));
        navigator.push(page);
        window->resize(450, 700);
        window->show();
        // Sizes and visibility are read right after this call, so pending layout work has to be
        // done by then.
        settleWidgets();
        return window;
    }

    // New for each test, but shared by all windows of one test, so a test that loops over cases
    // has to empty it itself.
    FakeNavigator navigator;
};

// A body as the flows build it: texts, a field and a button from the factories.
QWidget *orderBody(QLineEdit **field = nullptr)
{
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(10);
    layout->addWidget(WidgetUtilForText::text(
            nullptr, QStringLiteral("SP-2024-0153"), {.textTemplate = TextTemplate::title}));
    layout->addWidget(WidgetUtilForText::text(nullptr,
                                              QStringLiteral("Merkez Depo · 12 satır"),
                                              {.leftIcon = QStringLiteral("warehouse"),
                                               .textTemplate = TextTemplate::boldPrimary,
                                               .topMargin = 4}));
    layout->addWidget(WidgetUtilForText::text(
            nullptr,
            QStringLiteral("Toplanacak ürünleri okutunuz. Eksik satırlar kırmızı gösterilir."),
            {.textTemplate = TextTemplate::small}));
    // The factory returns a wrapper around the line edit, so a caller that wants the field gets
    // the QLineEdit found inside it.
    QWidget *input
            = WidgetUtilForText::textField(QString(), {}, {.hint = QStringLiteral("Barkod")});
    layout->addWidget(input);
    if (field)
        *field = input->findChild<QLineEdit *>();
    // Pushes the contents to the top and leaves the lower part of the page empty.
    layout->addStretch();
    return body;
}

// Returned without a parent; the page that receives it as bottomNavBar puts it in its window.
QWidget *saveBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("saveBar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 8, 16, 12);
    row->addWidget(WidgetUtilForButtons::button(
            bar,
            QStringLiteral("Kaydet"),
            {},
            {.icon = QStringLiteral("check"), .buttonTemplate = ButtonTemplates::bigPrimary}));
    return bar;
}

TEST_F(CustomPageTest, TitleBarBodyCardAndBottomBar)
{
    QWidget *bar = saveBar();
    auto *page = new CustomPage(
            {.body = orderBody(), .title = QStringLiteral("Satış Siparişi"), .bottomNavBar = bar});
    auto window = windowWith(page, 1);
    ASSERT_NE(page->titleBar(), nullptr);
    EXPECT_EQ(page->titleBar()->height(), 70); // 10 % of 700
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("pageTitle"))->text(),
              QStringLiteral("Satış Siparişi"));
    ASSERT_NE(page->bodyCard(), nullptr);
    EXPECT_EQ(page->bottomBar(), bar);
    // The card's lower edge is mapped to page coordinates first. The bar must begin at or below
    // it, so the two do not overlap.
    EXPECT_GE(bar->geometry().top(),
              page->bodyCard()->mapTo(page, QPoint(0, page->bodyCard()->height())).y());
    // A page below: the back arrow is there.
    EXPECT_TRUE(page->backButton()->isVisible());
    saveScreenshot(window.get(), QStringLiteral("custom_page_bottom_bar"));
}

TEST_F(CustomPageTest, NavBarOnlyForItsPageAndGivenBarAlwaysWins)
{
    auto *withName = new CustomPage(
            {.showNavBar = true, .navIndex = 1, .pageName = PageName::selectPeriodAndWareHouse});
    auto w1 = windowWith(withName);
    // The cast gives null for a bar of another type, so the check below also proves which kind of
    // bar was built.
    auto *bar = qobject_cast<CustomNavBar *>(withName->bottomBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isEmpty());
    EXPECT_EQ(bar->item(0)->text(), QStringLiteral("Dönem Seç"));
    EXPECT_EQ(bar->item(1)->text(), QStringLiteral("Ambar Seç"));
    // navIndex counts from 0, so 1 marks the second entry.
    EXPECT_TRUE(bar->item(1)->isChecked());
    saveScreenshot(w1.get(), QStringLiteral("custom_page_nav_bar"));

    auto *noName = new CustomPage({.showNavBar = true});
    auto w2 = windowWith(noName);
    auto *empty = qobject_cast<CustomNavBar *>(noName->bottomBar());
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isEmpty());
    // Without a page name there are no entries. The bar still exists but takes up no height.
    EXPECT_EQ(empty->height(), 0);

    QWidget *given = saveBar();
    auto *withGiven = new CustomPage({.showNavBar = false, .bottomNavBar = given});
    auto w3 = windowWith(withGiven);
    // showNavBar is false here and the given bar is used all the same.
    EXPECT_EQ(withGiven->bottomBar(), given);
    EXPECT_TRUE(given->isVisible());
}

TEST_F(CustomPageTest, NavBarTapCallsTheScreensTabSwitch)
{
    // Declared before the page and its window, so the list is still there for as long as the
    // callback can run.
    std::vector<int> taps;
    auto *page = new CustomPage({.showNavBar = true,
                                 .pageName = PageName::selectPeriodAndWareHouse,
                                 .onNavTap = [&taps](int i) {
                                     taps.push_back(i);
                                 }});
    auto window = windowWith(page);
    auto *bar = qobject_cast<CustomNavBar *>(page->bottomBar());
    QTest::mouseClick(bar->item(1), Qt::LeftButton);
    QTest::mouseClick(bar->item(0), Qt::LeftButton);
    // The second entry was pressed first; the callback gets the position of the entry, in the
    // order of the taps.
    EXPECT_EQ(taps, (std::vector<int>{1, 0}));
}

TEST_F(CustomPageTest, BusyLayerTakesEveryTapAndNeedsTheTitleBar)
{
    int clicks = 0;
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    auto *button = new QPushButton(QStringLiteral("Gönder"));
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    layout->addWidget(button);
    auto *page = new CustomPage({.body = body, .title = QStringLiteral("Gönderim")});
    auto window = windowWith(page);

    // The click goes to whatever childAt finds at this point, as a real tap would. Sent straight
    // to the button, it would reach it even with the busy layer on top.
    const QPoint at = button->mapTo(window.get(), button->rect().center());
    QTest::mouseClick(window->childAt(at),
                      Qt::LeftButton,
                      {},
                      window->childAt(at)->mapFrom(window.get(), at));
    EXPECT_EQ(clicks, 1);

    page->setShowBusyOverlay(true);
    settleWidgets();
    EXPECT_TRUE(page->isBusyOverlayShown());
    QWidget *hit = window->childAt(at);
    // The topmost widget may be the layer or something drawn on it; either one keeps the tap from
    // the button.
    EXPECT_TRUE(hit == page->busyLayer() || page->busyLayer()->isAncestorOf(hit));
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window.get(), at));
    // Still 1 from the click before the layer was shown.
    EXPECT_EQ(clicks, 1);
    // The layer covers the whole page, title bar included, so the back arrow is blocked as well.
    EXPECT_EQ(page->busyLayer()->geometry(), page->rect());
    saveScreenshot(window.get(), QStringLiteral("custom_page_busy"));

    page->setShowBusyOverlay(false);
    EXPECT_FALSE(page->isBusyOverlayShown());

    // Asks for the busy layer from the start but has no title bar, and so the layer is not shown.
    auto *bare = new CustomPage({.showAppBar = false, .showBusyOverlay = true});
    auto w2 = windowWith(bare);
    EXPECT_FALSE(bare->isBusyOverlayShown());
    EXPECT_EQ(bare->titleBar(), nullptr);
}

TEST_F(CustomPageTest, OnlyPageAsksBeforeTheApplicationCloses)
{
    auto *page = new CustomPage({.title = QStringLiteral("Ana Menü")});
    auto window = windowWith(page);
    EXPECT_FALSE(page->backButton()->isVisible());

    // Escape counts as a step back. With no page below, it opens the exit question instead of
    // popping.
    QTest::keyClick(page, Qt::Key_Escape);
    KitDialog *question = openDialog(page);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title(), QStringLiteral("Uygulamadan çıkmak istediğinize emin misiniz?"));
    EXPECT_EQ(question->message(),
              QStringLiteral("Çıkmak için Tamam'a devam etmek için İptal'e basınız"));
    ASSERT_NE(question->button(QStringLiteral("İptal")), nullptr);
    ASSERT_NE(question->button(QStringLiteral("Tamam")), nullptr);
    saveScreenshotWithDialog(window.get(), question, QStringLiteral("dialog_exit_question"));

    tapWidget(question->button(QStringLiteral("İptal")), QStringLiteral("İptal"));
    settleWidgets();
    EXPECT_EQ(openDialog(page), nullptr);
    // After İptal nothing may have happened: no request to close and no page popped.
    EXPECT_EQ(navigator.closeRequests, 0);
    EXPECT_TRUE(navigator.popped.isEmpty());

    question = page->requestPop();
    ASSERT_NE(question, nullptr);
    tapWidget(question->button(QStringLiteral("Tamam")), QStringLiteral("Tamam"));
    // Tamam asks the navigator to close the application; the last page itself is not popped.
    EXPECT_EQ(navigator.closeRequests, 1);
    EXPECT_TRUE(navigator.popped.isEmpty());
}

TEST_F(CustomPageTest, BackGuardRules)
{
    // The result tells the page whether to stay: true keeps it, false lets it go. İptal therefore
    // closes with true and Tamam with false.
    const CustomAlertDialog::Params unsaved{.title = QStringLiteral("Kaydedilmemiş değişiklikler"),
                                            .message = QStringLiteral("Belgeden çıkılsın mı?"),
                                            .onCancel
                                            = [](CustomAlertDialog *d) { d->closeWith(true); },
                                            .onOk =
                                                    [](CustomAlertDialog *d) {
                                                        d->closeWith(false);
                                                    }};
    struct Case
    {
        const char *name;
        bool canPopWithoutAsking;
        bool withDialog;
        int below;
        // The button pressed on the question, or none when the page should go at once.
        const char *press;
        bool popped;
        bool askedOwnQuestion;
    } cases[] = {
            {"no_dialog_page_below_pops_at_once", true, false, 1, nullptr, true, false},
            {"dialog_ignored_when_allowed", true, true, 1, nullptr, true, false},
            {"dialog_asked_even_with_page_below", false, true, 1, "Tamam", true, true},
            {"dialog_closed_with_true_keeps_page", false, true, 1, "İptal", false, true},
            {"dialog_asked_on_only_page", false, true, 0, "Tamam", true, true},
    };
    for (const Case &c : cases) {
        // The widgets of the case before were deleted with their window, and entries left on the
        // stack would count as pages below.
        navigator.stack.clear();
        navigator.popped.clear();
        CustomPageOptions options{.title = QStringLiteral("Belge"),
                                  .canPopWithoutAsking = c.canPopWithoutAsking};
        // Without this the option stays empty, and the page has no question of its own.
        if (c.withDialog)
            options.backDialog = unsaved;
        auto *page = new CustomPage(options);
        auto window = windowWith(page, c.below);
        KitDialog *dialog = page->requestPop();
        // No button in the table means that no question may appear, so requestPop has to return
        // null.
        if (!c.press) {
            EXPECT_EQ(dialog, nullptr) << c.name;
        } else {
            ASSERT_NE(dialog, nullptr) << c.name;
            // The title tells the page's own question from the exit question.
            EXPECT_EQ(dialog->title() == unsaved.title, c.askedOwnQuestion) << c.name;
            tapWidget(dialog->button(QString::fromUtf8(c.press)), QString::fromUtf8(c.press));
        }
        EXPECT_EQ(navigator.popped.contains(page), c.popped) << c.name;
        // Zero even for the case with no page below: there the page's own question takes the place
        // of the exit question, and Tamam pops the page instead of closing the application.
        EXPECT_EQ(navigator.closeRequests, 0) << c.name;
    }
}

TEST_F(CustomPageTest, DialogDismissedWithoutResultKeepsThePage)
{
    auto *page = new CustomPage(
            {.canPopWithoutAsking = false,
             .backDialog = CustomAlertDialog::Params{.title = QStringLiteral("Çıkılsın mı?")}});
    auto window = windowWith(page, 1);
    KitDialog *dialog = page->requestPop();
    ASSERT_NE(dialog, nullptr);
    // A tap beside the card closes it without a result.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
    // Closing without a result counts like true: only an answer of false lets the page go.
    EXPECT_TRUE(navigator.popped.isEmpty());
}

TEST_F(CustomPageTest, BackArrowPopsEvenWithABackDialog)
{
    auto *page = new CustomPage(
            {.canPopWithoutAsking = false,
             .backDialog = CustomAlertDialog::Params{.title = QStringLiteral("Çıkılsın mı?")}});
    auto window = windowWith(page, 1);
    ASSERT_TRUE(page->backButton()->isVisible());
    // The arrow pops the page directly, whereas requestPop with the same options would open the
    // question.
    QTest::mouseClick(page->backButton(), Qt::LeftButton);
    EXPECT_TRUE(navigator.popped.contains(page));
    EXPECT_EQ(openDialog(page), nullptr);
}

TEST_F(CustomPageTest, TapBesideTheFieldsTakesTheFocusUnlessTurnedOff)
{
    for (bool unfocus : {true, false}) {
        QLineEdit *field = nullptr;
        auto *page = new CustomPage({.body = orderBody(&field), .unfocusOnTap = unfocus});
        auto window = windowWith(page);
        // A widget has the focus only in an active window, so without this the check before the
        // click could fail.
        window->activateWindow();
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        // Sent to the page itself, near its lower end and away from the field, so the page has to
        // handle the tap.
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(200, 600));
        EXPECT_EQ(field->hasFocus(), !unfocus) << unfocus;
    }
}

TEST_F(CustomPageTest, WithStateRunsItsStartOnce)
{
    int inits = 0;
    // The start function runs at the first show, not in the constructor; hiding and showing again
    // does not repeat it.
    auto holder = std::make_unique<CustomPageWithState>(new CustomPage({}), [&inits] { ++inits; });
    EXPECT_EQ(inits, 0);
    holder->show();
    holder->hide();
    holder->show();
    EXPECT_EQ(inits, 1);
}

TEST(CustomPageOnAppNavigator, BackArrowAndPopFollowTheStack)
{
    // This test does not use the fixture, because it needs the real navigator, so it sets the
    // theme itself.
    useAppTheme();
    MyNavigator navigator;
    navigator.resize(450, 700);
    auto *first = new CustomPage({.title = QStringLiteral("Ana Menü")});
    auto *second = new CustomPage({.title = QStringLiteral("Sayım")});
    navigator.pushPage(first);
    navigator.pushPage(second);
    navigator.show();
    settleWidgets();
    EXPECT_TRUE(second->backButton()->isVisible());
    EXPECT_EQ(second->requestPop(), nullptr);
    // Two pages were pushed and the upper one went without a question, which leaves 2 - 1 = 1.
    EXPECT_EQ(navigator.depth(), 1);
    // The root page is the only page: it asks.
    KitDialog *question = first->requestPop();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title(), QString::fromUtf8(CustomPage::exitTitle));
    // Closed without a result, so the root page stays and the depth is still 1.
    question->closeWith();
    EXPECT_EQ(navigator.depth(), 1);
}

} // namespace
