/*
 * Drives the list widgets, the selection page and the permission flow with mouse and key events
 * and compares what their callbacks recorded. The page tests share a fixture whose search callback
 * only notes the text and marks the page busy, so a test itself clears isBusy, sets searchResult
 * and calls refresh() to play the arriving answer. One page test adds a local server that delivers
 * one picture and stays silent on another. The permission tests answer the platform channel from a
 * handler and watch whether a dialog appears.
 */
#include "engine/messenger.h"
#include "shared/ui/controls/my_text_controller.h"
#include "shared/ui/feedback/ask_permission.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/lists/listable_item_list_model.h"
#include "shared/ui/lists/listable_item_search_result_list_widget.h"
#include "shared/ui/lists/listable_item_selection.h"
#include "shared/ui/lists/object_selection_list_page.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/fake_navigator.h"
#include "tests/support/run_task.h"
#include "tests/support/screenshot.h"

#include <QBuffer>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds the rows through loadFromList() rather than by filling itemList. The counter is raised
// before each use, so the references run 101, 102 and so on, and an empty desc is passed on as an
// empty string, not left out.
ListableItemSearchResult resultOf(const QList<std::pair<const char *, const char *>> &rows)
{
    ListableItemSearchResult result;
    JsonMapList maps;
    qint64 reference = 100;
    for (const auto &[code, desc] : rows)
        maps.push_back({{"reference", ++reference}, {"code", code}, {"desc", desc}});
    result.loadFromList(maps);
    return result;
}

// Cards sit at the even indexes and gaps at the odd ones, so the card at index i must report
// position i / 2 + 1: index 4 gives 3.
TEST(ListableItemSearchResultListWidgetTest, CardsNumberedFromOneWithAGapAndNoneForAnEmptyResult)
{
    QList<QWidget *> elements;
    // The tap callback can be empty here, as an empty result leaves no card to call it.
    ListableItemSearchResultListWidget::addToCurrentList(
            nullptr, elements, ListableItemSearchResult(), {});
    EXPECT_TRUE(elements.isEmpty());

    QList<std::pair<QString, int>> taps;
    const auto result = resultOf({{"R-01", "Koridor A"}, {"R-02", ""}, {"R-03", "Soğuk oda"}});
    ListableItemSearchResultListWidget::addToCurrentList(
            nullptr, elements, result, [&taps](const SimpleListableItem &row, int position) {
                taps.append({row.code.value_or(QString()), position});
            });
    ASSERT_EQ(elements.size(), 6) << "card, gap, card, gap, card, gap";
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    // The elements were made without a parent; addWidget() hands them to column, which shows them
    // and deletes them at the end.
    for (QWidget *element : elements)
        layout->addWidget(element);
    column.show();
    // Clicked out of order on purpose: a position counted from the taps would come out as 1, 2, 3
    // and fail the comparison.
    for (int i : {4, 0, 2})
        QTest::mouseClick(elements[i], Qt::LeftButton);
    EXPECT_EQ(taps, (QList<std::pair<QString, int>>{{"R-03", 3}, {"R-01", 1}, {"R-02", 2}}));
    EXPECT_EQ(elements[0]->findChild<QLabel *>(QStringLiteral("listableItemDesc"))->text(),
              u"Koridor A");
    EXPECT_FALSE(elements[2]->findChild<QLabel *>(QStringLiteral("listableItemDesc")))
            << "no description line for an empty description";
}

TEST(ListableItemSelectionTest, OneButtonPerRowAndNothingWithoutRows)
{
    ListableItemSelection none(ListableItemSearchResult(), {});
    EXPECT_TRUE(none.buttons().isEmpty());
    EXPECT_EQ(none.sizeHint().height(), 0);

    QStringList chosen;
    ListableItemSelection lots(resultOf({{"LOT-1", ""}, {"LOT-2", ""}}),
                               [&chosen](const SimpleListableItem &row) { chosen << *row.code; });
    // An ASSERT, because the lines below index buttons()[1] and must not run on a shorter list.
    ASSERT_EQ(lots.buttons().size(), 2);
    EXPECT_EQ(lots.buttons()[1]->text(), u"LOT-2");
    lots.buttons()[1]->click();
    EXPECT_EQ(chosen, QStringList{"LOT-2"});
}

// Puts the page into a shown window and records its three callbacks in backs, selected and
// searches. The tests reach the page through its public members and call refresh() after changing
// them.
class ObjectSelectionPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useAppTheme();
        page = new ObjectSelectionListPage(
                [this] { ++backs; },
                [this](const SimpleListableItem &row) { selected << row.code.value_or(QString()); },
                [this](ObjectSelectionListPage *p, const QString &text) {
                    // Stands in for the owner of the page: it notes the text and starts the busy
                    // state, but never brings a result. isBusy therefore stays true until a test
                    // resets it.
                    searches << text;
                    p->isBusy = true;
                    p->refresh();
                });
        window.resize(450, 700);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout makes window the parent of the page, so window deletes it and the raw pointer
        // needs no delete.
        layout->addWidget(page);
        window.show();
        settleWidgets();
    }

    // Declared ahead of window, so the clock and the navigator exist before the page is built and
    // outlive it on destruction.
    FakeClock clock;
    FakeNavigator navigator;
    QWidget window;
    ObjectSelectionListPage *page = nullptr;
    int backs = 0;
    QStringList selected;
    QStringList searches;
};

TEST_F(ObjectSelectionPageTest, EachChangeSearchesAndAnEnterOnTheSameTextNoMoreThenClears)
{
    QLineEdit *field = page->barcodeReader()->barcodeFocusNode();
    EXPECT_EQ(field->placeholderText(), u"Barkod / Kod / Arama Anahtarı");
    EXPECT_TRUE(page->barcodeReader()->cameraButton());
    // Three keys give three searches, one per intermediate text. The first one already sets
    // isBusy, so the other two also show that a busy page goes on searching.
    QTest::keyClicks(field, QStringLiteral("ank"));
    EXPECT_EQ(searches, (QStringList{"a", "an", "ank"}));
    EXPECT_TRUE(page->frame()->isBusyOverlayShown());
    // The last change searched for this text already: one Enter, no second search.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(searches, (QStringList{"a", "an", "ank"}));
    EXPECT_TRUE(field->text().isEmpty());
    // Ten seconds of fake time would set off a pending submit timer; the count must stay at 3.
    clock.advance(10'000);
    EXPECT_EQ(searches.size(), 3) << "no delayed submit on this page";
    // A text no change has searched for is searched on Enter.
    page->barcodeReader()->textController()->setText(QStringLiteral("X1"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(searches.last(), "X1");

    QTest::mouseClick(
            page->frame()->findChild<QToolButton *>(QStringLiteral("objectSelectionBack")),
            Qt::LeftButton);
    EXPECT_EQ(backs, 1);
}

TEST_F(ObjectSelectionPageTest, EmptyTextBeforeAndAfterTheFirstChange)
{
    EXPECT_EQ(page->emptyLabel()->text(), u"ARAMA YAPINIZ");
    // A search by submit alone leaves the first text.
    page->barcodeReader()->textController()->setText(QStringLiteral("X1"));
    // Emits the signal itself instead of sending a key, so this is a submit with no text change
    // typed before it.
    Q_EMIT page->barcodeReader()->barcodeFocusNode()->returnPressed();
    // Plays the end of the search: the callback left isBusy true, so it is cleared and an empty
    // result set before the refresh.
    page->isBusy = false;
    page->searchResult = ListableItemSearchResult();
    page->refresh();
    EXPECT_EQ(page->emptyLabel()->text(), u"ARAMA YAPINIZ");
    EXPECT_TRUE(page->emptyLabel()->isVisible());

    // The first typed change is what switches the empty text; the result is still the empty one
    // from above.
    QTest::keyClicks(page->barcodeReader()->barcodeFocusNode(), QStringLiteral("y"));
    page->isBusy = false;
    page->refresh();
    EXPECT_EQ(page->emptyLabel()->text(), u"ARAMA BULUNAMADI");
    saveScreenshot(&window, QStringLiteral("object_selection_none"));

    // Never back, even when the field is emptied again.
    QTest::keyClick(page->barcodeReader()->barcodeFocusNode(), Qt::Key_Backspace);
    page->refresh();
    EXPECT_EQ(page->emptyLabel()->text(), u"ARAMA BULUNAMADI");
}

TEST_F(ObjectSelectionPageTest, RowsAreCardsAndATapSelectsOne)
{
    FakeErpServer server;
    ASSERT_TRUE(server.start());
    // Encodes a small plain picture as PNG in memory, so the test needs no image file. The buffer
    // has to be open for writing before save() can fill png.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(QColor(0x2E, 0x7D, 0x32));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    server.script(QStringLiteral("GetAsset/Images/depo.png"),
                  FakeErpAnswer::raw(200, png, "image/png"));
    // This request gets no answer, which holds the second row in the loading state for the check
    // below.
    server.script(QStringLiteral("GetAsset/Images/yavas.png"), FakeErpAnswer::silent());
    page->searchResult = resultOf({{"120.01", "Merkez Depo"},
                                   {"120.02", "İzmir Şube Deposu"},
                                   {"120.03", "Ankara Ostim Ara Depo"},
                                   {"320.10", "Karaköy Toptan Satış Mağazası (Eminönü)"},
                                   {"320.11", ""}});
    // resultOf() gives its rows no picture address, so the two are set on the items afterwards,
    // before refresh() hands the rows to the model.
    page->searchResult.itemList[0].url
            = server.baseUrl() + QStringLiteral("GetAsset/Images/depo.png");
    page->searchResult.itemList[1].url
            = server.baseUrl() + QStringLiteral("GetAsset/Images/yavas.png");
    page->refresh();
    settleWidgets();
    // The picture comes over a real local connection, so the wait runs on real time, up to 5000
    // ms, and not on the fake clock.
    ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return page->model()->index(0).data(ListableItemListModel::PictureStateRole).toInt()
                       == int(ListableItemListModel::PictureState::loaded);
            },
            5000));
    EXPECT_EQ(page->model()->index(1).data(ListableItemListModel::PictureStateRole).toInt(),
              int(ListableItemListModel::PictureState::loading));
    ASSERT_TRUE(page->listView()->isVisible());
    EXPECT_EQ(page->model()->rowCount(), 5);
    // visualRect() is in viewport coordinates, so the click goes to viewport() and not to the list
    // view itself.
    const QRect second = page->listView()->visualRect(page->model()->index(1));
    QTest::mouseClick(page->listView()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(selected, QStringList{"120.02"});
    saveScreenshot(&window, QStringLiteral("object_selection_results"));

    // Busy with rows present: the overlay has to show over a filled list too.
    page->isBusy = true;
    page->refresh();
    EXPECT_TRUE(page->frame()->isBusyOverlayShown());
    saveScreenshot(&window, QStringLiteral("object_selection_loading"));
}

// Guards the lazy drawing of the list. Row 5'000 lies far from both the top and the end that are
// shown, and reading its picture state here is itself the first request for it.
TEST_F(ObjectSelectionPageTest, TenThousandRowsOpenAtOnceAndOnlyShownRowsAskForPictures)
{
    JsonMapList maps;
    for (int i = 0; i < 10'000; ++i)
        maps.push_back(
                {{"reference", i},
                 {"code", "URN-" + std::to_string(i)},
                 {"desc", "Ürün " + std::to_string(i)},
                 {"img", "http://127.0.0.1:1/GetAsset/Images/" + std::to_string(i) + ".png"}});
    page->searchResult.loadFromList(maps);
    page->refresh();
    settleWidgets();
    EXPECT_EQ(page->model()->rowCount(), 10'000);
    const QModelIndex last = page->model()->index(9'999);
    page->listView()->scrollTo(last);
    // Lets the scroll and the layout finish, as visualRect() is read right after.
    settleWidgets();
    const QRect shown = page->listView()->visualRect(last);
    EXPECT_TRUE(page->listView()->viewport()->rect().intersects(shown));
    // Rows far from the view were never drawn, so their pictures were never asked for.
    EXPECT_EQ(page->model()->index(5'000).data(ListableItemListModel::PictureStateRole).toInt(),
              int(ListableItemListModel::PictureState::loading))
            << "asking starts the fetch only now";
}

// The heights are shares of the width: 90 is a fifth of 450, while 80 and 100 are a tenth of 800
// and 1000. The last line checks that the real title bar agrees for the 450 by 700 window of the
// fixture.
TEST_F(ObjectSelectionPageTest, TitleBarHeightIsBoundByTheWidth)
{
    EXPECT_DOUBLE_EQ(ObjectSelectionListPage::toolbarHeightFor({450, 700}), 90);
    EXPECT_DOUBLE_EQ(ObjectSelectionListPage::toolbarHeightFor({800, 500}), 80);
    EXPECT_DOUBLE_EQ(ObjectSelectionListPage::toolbarHeightFor({1000, 300}), 100);
    EXPECT_EQ(page->frame()->titleBar()->height(), 90);
}

// Answers the permission channel in place of the platform and logs each call as
// "method:permission".
class PermissionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(450, 700);
        window.show();
        engine::Messenger::instance()->setMethodCallHandler(
                AskPermission::channel,
                &window,
                [this](const engine::MethodCall &call, engine::MethodResult reply) {
                    // A call without a permission argument leaves the part after the colon empty,
                    // hence "openAppSettings:" in the tests.
                    calls << call.method + ":"
                                     + call.arguments.toObject().value("permission").toString();
                    // answer is read when the call arrives, so a test can change it after SetUp().
                    reply(engine::MethodResponse::success(
                            call.method == u"openAppSettings" ? QJsonValue() : QJsonValue(answer)));
                });
    }
    void TearDown() override
    {
        // The messenger is one shared instance and the handler captures this fixture; left
        // registered, it would point to a destroyed object in the next test.
        engine::Messenger::instance()->removeMethodCallHandler(AskPermission::channel);
    }

    QWidget window;
    QStringList calls;
    QString answer = QStringLiteral("denied");
};

TEST_F(PermissionTest, RefusedLocationShowsTheDialogWhoseSettingsKeepItOpen)
{
    // Held as an object instead of being run to its end, because it finishes only after the Cancel
    // click further down.
    auto *task = new QCoro::Task<>(AskPermission::checkAndRequestLocation(&window));
    KitDialog *dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        dialog = window.findChild<KitDialog *>(QStringLiteral("permissionDialog"));
        return dialog != nullptr;
    }));
    EXPECT_EQ(calls, (QStringList{"check:location", "request:location"}));
    EXPECT_EQ(dialog->title(), u"İzin Reddedildi");
    EXPECT_EQ(dialog->message(), u"Konuma İzin Verin");
    ASSERT_TRUE(dialog->button(QStringLiteral("Cancel")));
    ASSERT_TRUE(dialog->button(QStringLiteral("Settings")));
    saveScreenshotWithDialog(&window, dialog, QStringLiteral("permission_refused"));

    // Becomes null if the dialog is deleted, so the check after the Settings click can tell a
    // closed dialog from an open one without touching freed memory.
    QPointer<KitDialog> guard(dialog);
    dialog->button(QStringLiteral("Settings"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() == 3; }));
    EXPECT_EQ(calls.last(), u"openAppSettings:");
    EXPECT_TRUE(guard && !guard->isClosing()) << "Settings leaves the dialog open";
    // The caller is still waiting: opening the settings does not count as an answer to the dialog.
    EXPECT_FALSE(task->isReady());

    guard->button(QStringLiteral("Cancel"))->click();
    EXPECT_TRUE(QTest::qWaitFor([task] { return task->isReady(); }));
    delete task;
}

TEST_F(PermissionTest, GrantedPermissionsShowNoDialog)
{
    answer = QStringLiteral("granted");
    ASSERT_TRUE(runTask(AskPermission::checkAndRequestLocation(&window)));
    // A granted check is enough, so no request follows it.
    EXPECT_EQ(calls, QStringList{"check:location"});
    ASSERT_TRUE(runTask(AskPermission::checkAndRequestCameraPermission(&window)));
    EXPECT_FALSE(window.findChild<KitDialog *>());

    // Denied first, granted on request: no dialog either.
    answer = QStringLiteral("denied");
    // Drops the calls logged so far, as the comparison below expects the whole list.
    calls.clear();
    // Registering on the same channel replaces the handler from SetUp(). This one logs the bare
    // method name, so the expected entries have no colon.
    engine::Messenger::instance()->setMethodCallHandler(
            AskPermission::channel,
            &window,
            [this](const engine::MethodCall &call, engine::MethodResult reply) {
                calls << call.method;
                reply(engine::MethodResponse::success(
                        call.method == u"request" ? QStringLiteral("granted") : answer));
            });
    ASSERT_TRUE(runTask(AskPermission::checkAndRequestLocation(&window)));
    EXPECT_EQ(calls, (QStringList{"check", "request"}));
    EXPECT_FALSE(window.findChild<KitDialog *>());
}

} // namespace
