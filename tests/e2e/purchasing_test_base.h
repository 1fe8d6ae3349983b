#pragma once

// The purchasing flows through the application against the fake ERP server: the purchasing
// menu's tiles, the flows' pages and what the server receives.
#include "app/core/lupradin_menusu.h"
#include "app/features/common/view/flow_bottom_bar.h"
#include "app/features/satin_alma/cubit_for_satin_alma_irsaliyesi.h"
#include "app/features/satin_alma/sayfa_satin_alma_irsaliye.h"
#include "app/features/sys/module_menu_page.h"
#include "shared/ui/controls/my_text_field.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/lists/listable_item_list_model.h"
#include "shared/ui/lists/object_selection_list_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>

class PurchasingTest : public ::testing::Test
{
protected:
    using Docs = FakeErpDocuments;

    PurchasingTest() { LupradinMenusu::getInstance().clearCache(); }

    static QStringList shownTexts(QWidget *root) { return FlowScreenFinders::shownTexts(root); }
    static bool shows(QWidget *root, const QString &text)
    {
        return FlowScreenFinders::shows(root, text);
    }
    static QAbstractButton *buttonWith(QWidget *root, const QString &text)
    {
        return FlowScreenFinders::buttonWith(root, text);
    }
    // The caption's button once it shows (a redrawn widget shows a turn of the loop later), and
    // a click on it.
    static bool clickWhenShown(QWidget *root, const QString &text)
    {
        QAbstractButton *button = nullptr;
        if (!QTest::qWaitFor([&] { return (button = buttonWith(root, text)) != nullptr; }, 2000))
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        settleWidgets();
        return true;
    }
    static KitDialog *openDialog(const QString &objectName = QString())
    {
        for (QWidget *w : QApplication::allWidgets())
            if (auto *d = qobject_cast<KitDialog *>(w);
                d && d->isVisible() && (objectName.isEmpty() || d->objectName() == objectName))
                return d;
        return nullptr;
    }

    // The purchasing menu's tile of `code` opens its flow.
    CubitForSatinAlmaIrsaliyesi *openFromMenu(const QString &code)
    {
        EXPECT_TRUE(flow.openRoute("/Satinalma/AnaSayfa"));
        menu = qobject_cast<ModuleMenuPage *>(flow.top());
        EXPECT_NE(menu, nullptr);
        QWidget *tile = nullptr;
        for (QWidget *t : flow.top()->findChildren<QWidget *>("menuTile"))
            if (t->property("itemCode").toString() == code)
                tile = t;
        EXPECT_NE(tile, nullptr) << qPrintable(code);
        if (!tile)
            return nullptr;
        QTest::mouseClick(tile, Qt::LeftButton);
        settleWidgets();
        return attach();
    }
    // The purchasing flow on top.
    CubitForSatinAlmaIrsaliyesi *attach()
    {
        screen = qobject_cast<SayfaSatinAlmaIrsaliye *>(flow.top());
        EXPECT_NE(screen, nullptr);
        return screen ? static_cast<CubitForSatinAlmaIrsaliyesi *>(screen->holder()) : nullptr;
    }
    QWidget *page() const { return screen ? screen->currentPage() : nullptr; }
    int barIndex() const
    {
        FlowBottomBar *bar = FlowScreenFinders::visibleBottomBar(screen);
        return bar ? bar->selectedIndex() : -1;
    }
    void back()
    {
        QToolButton *arrow = FlowScreenFinders::visibleBackArrow(page());
        ASSERT_NE(arrow, nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton);
        settleWidgets();
    }
    void pickRow(ObjectSelectionListPage *list, int row)
    {
        ASSERT_TRUE(QTest::qWaitFor([list, row] { return list->model()->rowCount() > row; }, 5000));
        QListView *view = list->listView();
        QTest::mouseClick(view->viewport(),
                          Qt::LeftButton,
                          {},
                          view->visualRect(list->model()->index(row, 0)).center());
        settleWidgets();
    }
    // An account chosen on the pick page that `page` opens ("cari_secim", "tasiyici_secim").
    void chooseAccount(CubitForSatinAlmaIrsaliyesi *holder,
                       const QString &pageName = QStringLiteral("cari_secim"),
                       const QString &search = QStringLiteral("Kuzey"))
    {
        holder->setPage(pageName, 0);
        settleWidgets();
        auto *list = qobject_cast<ObjectSelectionListPage *>(page());
        ASSERT_NE(list, nullptr);
        list->barcodeReader()->callOnSubmit(search);
        pickRow(list, 0);
    }
    // Text typed into a header field that has the focus, as a user or a scanner into it does.
    void typeInto(MyTextField *field, const QString &text)
    {
        ASSERT_NE(field, nullptr);
        field->lineEdit()->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(field->lineEdit(), text);
        settleWidgets();
    }
    // A wedge scan, one second for a move to the product page, and the answers.
    void scan(const QString &text, int lines)
    {
        flow.wedge(text);
        advance(1000);
        ASSERT_TRUE(
                QTest::qWaitFor([&] { return screen->holder()->getSatirSayisi() == lines; }, 5000));
        settleWidgets();
    }
    // The cards shown until now: a card that follows another waits its turn.
    QStringList cards()
    {
        for (int i = 0; i < 10; ++i)
            advance(500);
        return flow.cards;
    }
    void clearCards()
    {
        advance(2000);
        flow.cards.clear();
    }
    void advance(qint64 ms)
    {
        flow.clock.advance(ms);
        settleWidgets();
    }
    // The n-th post to the endpoint, once it came.
    FakeErpRequest post(const QString &endpoint, int n)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf(endpoint) >= n; }, 5000))
                << qPrintable(endpoint);
        const auto all = flow.erp.requestsTo(endpoint);
        return int(all.size()) >= n ? all.at(n - 1) : FakeErpRequest{};
    }
    // The posted document.
    static boost::json::object fisOf(const FakeErpRequest &request)
    {
        boost::system::error_code error;
        boost::json::value value = boost::json::parse(request.field("fis").toStdString(), error);
        return value.is_object() ? value.as_object() : boost::json::object{};
    }
    static std::string textOf(const boost::json::object &o, const char *key)
    {
        const auto *v = o.if_contains(key);
        return v && v->is_string() ? std::string(v->as_string()) : std::string();
    }

    FlowFixture flow;
    QPointer<ModuleMenuPage> menu;
    QPointer<SayfaSatinAlmaIrsaliye> screen;
};
