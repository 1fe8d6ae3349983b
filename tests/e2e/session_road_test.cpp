// The session road of the real application (app.so through the engine, offscreen) against
// the fake ERP server: server choice, sign-in, period and warehouse, home menu.
#include "engine/engine.h"
#include "engine/view_controller.h"
#include "shared/ui/snack_bar_card.h"
#include "tests/support/fake_erp_session.h"
#include "tests/support/screenshot.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// The pages of the application's library are not classes of this program: they are found by
// object name and by the Qt classes they are made of.
class SessionRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The application's store and caches live in this test's own folders.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        ASSERT_TRUE(server.start());
    }

    void startApp()
    {
        controller = std::make_unique<engine::ViewController>(
                450,
                700,
                engine::EngineProject::fromDataFolder(QStringLiteral(LUPRADIN_BUILD_DIR "/data")));
        ASSERT_NE(controller->engine(), nullptr) << qPrintable(controller->errorString());
        view = controller->view();
        view->resize(450, 700);
        view->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return navigator() != nullptr; }, 5000));
    }

    QStackedWidget *navigator() const
    {
        QWidget *root = view ? view->rootWidget() : nullptr;
        return root ? root->findChild<QStackedWidget *>("rootNavigator") : nullptr;
    }
    QWidget *top() const { return navigator() ? navigator()->currentWidget() : nullptr; }
    QString topName() const { return top() ? top()->objectName() : QString(); }
    bool waitForTop(const QString &name, int ms = 8000)
    {
        return QTest::qWaitFor([&] { return topName() == name; }, ms);
    }
    template<typename T>
    T *onTop(const QString &name) const
    {
        return top() ? top()->findChild<T *>(name) : nullptr;
    }
    QStringList texts(const QString &labelName = QString()) const
    {
        QStringList list;
        if (!top())
            return list;
        for (QLabel *label : top()->findChildren<QLabel *>(labelName)) {
            if (label->isVisibleTo(top()))
                list << label->text();
        }
        return list;
    }
    // The texts of the top cards laid over the window.
    QStringList cardTexts() const
    {
        QStringList list;
        for (QWidget *widget : view->window()->findChildren<QWidget *>()) {
            if (qstrcmp(widget->metaObject()->className(), "SnackBarCard") == 0)
                list << static_cast<SnackBarCard *>(widget)->text(); // same class, other copy
        }
        return list;
    }
    // What the user sees once the top cards have gone.
    void shoot(const QString &name)
    {
        (void)QTest::qWaitFor([this] { return cardTexts().isEmpty(); }, 4000);
        saveScreenshot(view, name);
    }
    void typeAndEnter(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QWidget *rowWithText(const QString &rowName, const QString &text) const
    {
        if (!top())
            return nullptr;
        for (QWidget *row : top()->findChildren<QWidget *>(rowName)) {
            if (!row->isVisibleTo(top()))
                continue;
            for (QLabel *label : row->findChildren<QLabel *>()) {
                if (label->text().contains(text))
                    return row;
            }
        }
        return nullptr;
    }
    void tap(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() - 40, 12));
    }
    QLineEdit *addressField() const
    {
        QWidget *reader = onTop<QWidget>("addressField");
        return reader ? reader->findChild<QLineEdit *>() : nullptr;
    }
    bool busy() const
    {
        QWidget *layer = onTop<QWidget>("busyLayer");
        return layer && layer->isVisible();
    }
    QStringList endpoints() const
    {
        QStringList list;
        for (const auto &request : server.requests())
            list << request.endpoint;
        return list;
    }
    void signInAs(const QString &user, const QString &password)
    {
        QLineEdit *name = onTop<QLineEdit>("userName");
        QLineEdit *pass = onTop<QLineEdit>("password");
        ASSERT_TRUE(name && pass);
        name->setText(user);
        typeAndEnter(pass, password);
    }

    QTemporaryDir home;
    FakeErpServer server;
    FakeErpSession session{server};
    std::unique_ptr<engine::ViewController> controller;
    QPointer<engine::View> view;
};

TEST_F(SessionRoadTest, FirstStartAddsAServerSignsInChoosesAndReachesTheHomeMenu)
{
    startApp();
    ASSERT_TRUE(waitForTop("ApiUrlScreen")) << qPrintable(topName());
    shoot("session_server_choice_empty");
    ASSERT_EQ(texts("serverName").size(), 1);
    EXPECT_TRUE(texts("serverName").first().startsWith("KAVRENTO 8090 "));
    EXPECT_THAT(texts("resolution"), ElementsAre("Çözünürlük : 450.0 x 700.0"));

    const QString address = "127.0.0.1:" + QString::number(server.port()) + "/api";
    typeAndEnter(addressField(), address);
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return cardTexts().contains("Adres başarıyla eklendi"); }, 8000));
    EXPECT_EQ(addressField()->text(), "");
    const QString url = server.baseUrl();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowWithText("serverRow", url) != nullptr; }, 3000));
    saveScreenshot(view, "session_server_added");

    tap(rowWithText("serverRow", url));
    ASSERT_TRUE(waitForTop("AuthView"));
    EXPECT_EQ(navigator()->count(), 2);
    EXPECT_THAT(texts("activeServer"), ElementsAre("Aktif Sunucu : \n" + url));
    shoot("session_sign_in");

    signInAs(FakeErpSession::userName, FakeErpSession::password);
    ASSERT_TRUE(waitForTop("SelectWareHousePeriodView"));
    EXPECT_TRUE(busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowWithText("choiceRow", "2024-01-01"); }, 8000));
    EXPECT_FALSE(busy());
    shoot("session_period_choice");

    tap(rowWithText("choiceRow", "2024-01-01"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowWithText("choiceRow", "mrk-02"); }, 8000));
    EXPECT_FALSE(busy());
    shoot("session_warehouse_choice");

    tap(rowWithText("choiceRow", "mrk-02"));
    ASSERT_TRUE(waitForTop("HomePageScreen"));
    EXPECT_EQ(navigator()->count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts("displayName").size() == 1; }, 3000));
    EXPECT_THAT(texts("displayName"), ElementsAre("Depo Sorumlusu Ayşe Yılmaz"));
    // The granted top items in the tree's order, then settings and exit.
    EXPECT_THAT(texts("coloredCaption"),
                ElementsAre("Satış İşlemleri",
                            "Stok İşlemleri",
                            "Transfer İşlemleri",
                            "Ayarlar",
                            "ÇIKIŞ YAP"));
    EXPECT_THAT(texts("generalInfoLine"), ElementsAre("2024", "MRK", "mrk-02"));
    QTest::qWait(1200); // the tiles slide in
    shoot("session_home_menu");

    EXPECT_THAT(endpoints(),
                ElementsAre("TestApi",
                            "Login",
                            "UserInfo",
                            "ListeleDonem",
                            "ListeleAmbar",
                            "TercihGuncelle",
                            "UserInfo"));
    const auto &requests = server.requests();
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[1].fieldNames(), (QStringList{"username", "userpass", "uuid", "desc"}));
    EXPECT_EQ(requests[1].field("username"), "depo");
    EXPECT_FALSE(requests[1].field("uuid").isEmpty());
    EXPECT_EQ(requests[3].fieldNames(), QStringList{"bearer"});
    EXPECT_EQ(requests[4].fieldNames(), (QStringList{"donem", "bearer"}));
    EXPECT_EQ(requests[4].field("donem"), "2024");
    EXPECT_EQ(requests[5].fieldNames(), (QStringList{"donem", "ambar", "bearer"}));
    EXPECT_EQ(requests[5].field("donem"), "2024");
    EXPECT_EQ(requests[5].field("ambar"), "12");
    EXPECT_EQ(requests[5].field("bearer"), FakeErpSession::token);
    EXPECT_EQ(session.period(), 2024);
    EXPECT_EQ(session.warehouse(), 12);
}

} // namespace
