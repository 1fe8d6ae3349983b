#include "shared/ui/custom_alert_dialog.h"
#include "shared/ui/custom_nav_bar.h"
#include "shared/ui/custom_page.h"
#include "tests/support/fake_navigator.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class CustomPageTest : public ::testing::Test
{
protected:
    void SetUp() override { useAppTheme(); }

    // A 450 x 700 window holding `page`.
    std::unique_ptr<QWidget> windowWith(CustomPage *page)
    {
        auto window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        window->resize(450, 700);
        window->show();
        settleWidgets();
        return window;
    }

    FakeNavigator navigator;
};

QWidget *sampleBody()
{
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    auto *label
            = new QLabel(QStringLiteral("Sipariş No: SP-2024-0153\nCari: Merkez Depo\nSatır: 12"));
    layout->addWidget(label);
    layout->addWidget(new QLineEdit);
    layout->addStretch();
    return body;
}

TEST_F(CustomPageTest, PageWithBottomBarScreenshot)
{
    auto *bottom = new QWidget;
    auto *row = new QHBoxLayout(bottom);
    row->addWidget(new QPushButton(QStringLiteral("Kaydet")));
    auto *page = new CustomPage({.body = sampleBody(),
                                 .title = QStringLiteral("Satış Siparişi"),
                                 .bottomNavBar = bottom});
    auto window = windowWith(page);
    EXPECT_EQ(page->bottomBar(), bottom);
    saveScreenshot(window.get(), QStringLiteral("custom_page_bottom_bar"));
}

TEST_F(CustomPageTest, NavBarScreenshot)
{
    auto *page = new CustomPage({.body = sampleBody(),
                                 .title = QStringLiteral("Dönem ve Ambar Seçimi"),
                                 .showNavBar = true,
                                 .navIndex = 1,
                                 .pageName = PageName::selectPeriodAndWareHouse});
    auto window = windowWith(page);
    saveScreenshot(window.get(), QStringLiteral("custom_page_nav_bar"));
}

} // namespace
