#pragma once

#include "app/lupradin_application.h"
#include "shared/objects/erp/fisler/temel_lojistik_fisi.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/page/my_navigator.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_documents.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/screenshot.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The document screens on the real application object against the fake document world, on a
// clock that stands still until a test moves it.
class DocumentScreenTest : public ::testing::Test
{
protected:
    DocumentScreenTest()
    {
        EXPECT_TRUE(erp.start());
        fixture.emplace();
        app().apiClient.setApiUrl(erp.baseUrl());
        app().apiClient.setAuthToken(QStringLiteral("tok-depo-51"));
        useAppTheme();
        fixture->root->show();
        // After the splash: it must not wait on a clock that stands still.
        clock.emplace();
    }
    ~DocumentScreenTest() override
    {
        fixture.reset();
        clock.reset();
    }

    LupradinApplication &app() { return *fixture->app; }
    MyNavigator *navigator() { return fixture->navigator(); }

    // `widget` on a page of its own on top of the application's pages.
    template<typename W>
    W *show(W *widget)
    {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("testPage"));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(widget);
        navigator()->pushPage(page);
        settleWidgets();
        return widget;
    }

    void grant(const QStringList &codes)
    {
        JsonMapList list;
        for (const QString &code : codes)
            list.push_back({{"code", code.toStdString()}, {"level", 1}});
        app().permissionManager.loadFromList(list);
    }

    // Order 101 as the flows hold it.
    static std::shared_ptr<TemelLojistikFisi> order()
    {
        auto fis = std::make_shared<TemelLojistikFisi>();
        fis->fisTuru = TemelFisTurleri::satisSiparisi;
        fis->loadFromMap(FakeErpDocuments::siparis101());
        return fis;
    }

    // Waits for the n-th request to the endpoint and gives it.
    FakeErpRequest waitFor(const QString &endpoint, int n = 1)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return erp.countOf(endpoint) >= n; }, 5000))
                << qPrintable(endpoint);
        const auto requests = erp.requestsTo(endpoint);
        return requests.size() >= size_t(n) ? requests.at(n - 1) : FakeErpRequest{};
    }

    static QStringList shownTexts(QWidget *root)
    {
        QStringList texts;
        for (QLabel *label : root->findChildren<QLabel *>()) {
            if (label->isVisibleTo(root) && !label->text().isEmpty())
                texts << label->text();
        }
        return texts;
    }
    static bool shows(QWidget *root, const QString &part)
    {
        for (const QString &text : shownTexts(root)) {
            if (text.contains(part))
                return true;
        }
        return false;
    }
    // The kit's button with this caption, when it is shown.
    static QPushButton *button(QWidget *root, const QString &caption)
    {
        for (QPushButton *b : root->findChildren<QPushButton *>()) {
            auto *label = b->findChild<QLabel *>(QStringLiteral("buttonCaption"));
            if (label && label->text() == caption && b->isVisibleTo(root))
                return b;
        }
        return nullptr;
    }

    FakeErpServer erp;
    FakeErpDocuments documents{erp};
    std::optional<AppFixture<>> fixture;
    std::optional<FakeClock> clock;
};
