#pragma once

// The real application (app.so through the engine, offscreen) against the fake ERP server.
// Each test program runs on its own home (the tests' main), where the program keeps its store
// and caches. The pages of the application's library are not classes of the test program: they
// are found by object name and by the Qt classes they are made of.
#include "engine/engine.h"
#include "engine/view_controller.h"
#include "shared/ui/feedback/snack_bar_card.h"
#include "tests/support/fake_erp_session.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <source_location>

class ProgramRoadTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }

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
    void tap(QWidget *widget, std::source_location where = std::source_location::current())
    {
        tapWidget(widget,
                  QStringLiteral("the row"),
                  widget ? QPoint(widget->width() - 40, 12) : QPoint(),
                  where);
    }
    // The flow's bottom-bar entry or the top page's button with this caption.
    bool tapEntry(const QString &caption,
                  std::source_location where = std::source_location::current())
    {
        return tapWidget(bottomEntry(caption), caption, QPoint(), where);
    }
    bool tapButton(const QString &caption,
                   std::source_location where = std::source_location::current())
    {
        return tapWidget(buttonCaptioned(caption), caption, QPoint(), where);
    }
    // The header's customer from its pick page: the one row "Kuzey" finds, customer "C-21".
    void chooseTheCustomer()
    {
        QWidget *cari = rowWithText("chooseObjectButton", "Cari Seçimi");
        ASSERT_NE(cari, nullptr);
        ASSERT_NE(cari->findChild<QPushButton *>(), nullptr);
        cari->findChild<QPushButton *>()->click();
        ASSERT_TRUE(
                QTest::qWaitFor([&] { return top()->findChild<QListView *>() != nullptr; }, 3000));
        typeAndEnter(visibleEdit(), "Kuzey");
        QListView *list = top()->findChild<QListView *>();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->model() && list->model()->rowCount() == 1; },
                                    8000));
        QTest::mouseClick(list->viewport(),
                          Qt::LeftButton,
                          {},
                          list->visualRect(list->model()->index(0, 0)).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("C-21"); }, 3000));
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

    // Server choice, sign-in, period and warehouse, up to the home menu.
    void walkToTheHomeMenu()
    {
        ASSERT_TRUE(waitForTop("ApiUrlScreen")) << qPrintable(topName());
        typeAndEnter(addressField(), "127.0.0.1:" + QString::number(server.port()) + "/api");
        const QString url = server.baseUrl();
        ASSERT_TRUE(
                QTest::qWaitFor([&] { return rowWithText("serverRow", url) != nullptr; }, 8000));
        tap(rowWithText("serverRow", url));
        ASSERT_TRUE(waitForTop("AuthView"));
        signInAs(FakeErpSession::userName, FakeErpSession::password);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowWithText("choiceRow", "2024-01-01"); }, 8000));
        tap(rowWithText("choiceRow", "2024-01-01"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowWithText("choiceRow", "mrk-02"); }, 8000));
        tap(rowWithText("choiceRow", "mrk-02"));
        ASSERT_TRUE(waitForTop("HomePageScreen"));
        // What the home menu does after its first frame, as before any user's next tap.
        QCoreApplication::processEvents();
    }
    void openSettings()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowWithText("menuTile", "Ayarlar"); }, 3000));
        tap(rowWithText("menuTile", "Ayarlar"));
        ASSERT_TRUE(waitForTop("AppPreferencesScreen"));
    }
    QCheckBox *settingsSwitch(const QString &label) const
    {
        auto *row = onTop<QWidget>(label);
        return row ? row->findChild<QCheckBox *>() : nullptr;
    }
    // A menu tile by its item code.
    QWidget *tile(const QString &code) const
    {
        if (!top())
            return nullptr;
        for (QWidget *t : top()->findChildren<QWidget *>("menuTile"))
            if (t->property("itemCode").toString() == code && t->isVisibleTo(top()))
                return t;
        return nullptr;
    }
    // The card of the top page whose `property` is `reference`, when it shows.
    QWidget *cardOnTop(const char *property, qint64 reference) const
    {
        if (!top())
            return nullptr;
        for (QWidget *w : top()->findChildren<QWidget *>())
            if (w->property(property).toLongLong() == reference && w->isVisibleTo(top()))
                return w;
        return nullptr;
    }
    // From the home menu through the module menu of `module` to its entry `entry`.
    void openMenuEntry(const QString &module, const QString &entry)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return tile(module) != nullptr; }, 3000));
        tapWidget(tile(module), module);
        ASSERT_TRUE(waitForTop("ModuleMenuPage")) << qPrintable(topName());
        ASSERT_TRUE(QTest::qWaitFor([&] { return tile(entry) != nullptr; }, 3000));
        QTest::qWait(800); // the tiles slide in
        tapWidget(tile(entry), entry);
    }
    // Signed in with the rights to one module's entry (code and caption of each), the program
    // walks from the home menu to the entry's screen, the top page named `screen`.
    void walkToTheEntry(const char *module,
                        const char *moduleCaption,
                        const char *entry,
                        const char *entryCaption,
                        const QString &screen)
    {
        session.setPermissions({{{"code", module}, {"cap", moduleCaption}, {"level", 1}},
                                {{"code", entry}, {"cap", entryCaption}, {"level", 1}}});
        ASSERT_NO_FATAL_FAILURE(startApp());
        ASSERT_NO_FATAL_FAILURE(walkToTheHomeMenu());
        ASSERT_NO_FATAL_FAILURE(openMenuEntry(module, entry));
        ASSERT_TRUE(waitForTop(screen)) << qPrintable(topName());
    }
    // The scanning page's own field reads `code`: the product search goes out.
    void readOnTheScanningPage(const QString &code)
    {
        ASSERT_NE(bottomEntry("Ürün Okuma"), nullptr);
        tapEntry("Ürün Okuma");
        ASSERT_TRUE(QTest::qWaitFor([&] { return visibleEdit() != nullptr; }, 3000));
        typeAndEnter(visibleEdit(), code);
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.countOf("Listele/Urun") >= 1; }, 8000));
    }
    // The check's save button `caption` saves; the save page offers the way back to the menu.
    void saveWith(const QString &caption)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned(caption) != nullptr; }, 8000))
                << qPrintable(caption);
        tapButton(caption);
        ASSERT_TRUE(QTest::qWaitFor([&] { return buttonCaptioned("Menüye Geri Dön") != nullptr; },
                                    8000));
    }
    // The first widget of the top page named `name` that shows.
    template<typename T>
    T *shown(const QString &name) const
    {
        if (!top())
            return nullptr;
        for (T *w : top()->findChildren<T *>(name))
            if (w->isVisibleTo(top()))
                return w;
        return nullptr;
    }
    // An entry of the flow's bottom bar by its caption.
    QToolButton *bottomEntry(const QString &caption) const
    {
        if (!top())
            return nullptr;
        for (QToolButton *b : top()->findChildren<QToolButton *>())
            if (b->text() == caption && b->isVisibleTo(top()))
                return b;
        return nullptr;
    }
    // The first visible text field of the top page.
    QLineEdit *visibleEdit() const
    {
        if (!top())
            return nullptr;
        for (QLineEdit *e : top()->findChildren<QLineEdit *>())
            if (e->isVisibleTo(top()) && !e->isReadOnly())
                return e;
        return nullptr;
    }
    QPushButton *buttonCaptioned(const QString &caption) const
    {
        if (!top())
            return nullptr;
        for (QPushButton *button : top()->findChildren<QPushButton *>()) {
            const auto *label = button->findChild<QLabel *>(QStringLiteral("buttonCaption"));
            if (button->isVisibleTo(top())
                && ((label && label->text() == caption) || button->text() == caption))
                return button;
        }
        return nullptr;
    }
    // The store as the program keeps it, read as another program would.
    QString stored(const QString &key) const
    {
        return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                 + "/lupradin/lupradin.ini",
                         QSettings::IniFormat)
                .value(key)
                .toString();
    }

    FakeErpServer server;
    FakeErpSession session{server};
    std::unique_ptr<engine::ViewController> controller;
    QPointer<engine::View> view;
};
