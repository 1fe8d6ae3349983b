/*
 * Builds the object chooser and the back question of the shared page helpers and presses them as a
 * user would. The first test shows the chooser without and with a chosen object and checks the
 * kind of widget returned and that one click runs the callback once. The second shows the same
 * dialog parameters twice and follows the answer signal for each button. Both use a fake navigator
 * and a real, shown window, since clicks need laid-out widgets.
 */
#include "app/features/common/view/custom_page_util.h"
#include "shared/ui/controls/build_custom_colored_container.h"
#include "shared/ui/controls/custom_button.h"
#include "tests/support/fake_navigator.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CustomPageUtil, ChosenObjectCardOrTheButtonToChooseOne)
{
    useAppTheme();
    FakeNavigator navigator;
    QWidget window;
    window.resize(450, 700);
    auto *layout = new QVBoxLayout(&window);
    window.show();
    // Reference 0 means nothing is chosen yet and gives the button; 5 gives the card with the
    // object's details.
    struct Case
    {
        qint64 reference;
        bool card;
    } cases[] = {{0, false}, {5, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reference);
        // Counted afresh for each case. The callback holds this by reference while the window
        // keeps the widget, so a widget may only be clicked within its own pass.
        int taps = 0;
        QWidget *shown = CustomPageUtil::objectSelectionWidget(&window,
                                                               "Ambar Seçiniz",
                                                               [&taps] { ++taps; },
                                                               c.reference,
                                                               "D-04",
                                                               "Raflı Depo",
                                                               {.displayName = "Raflı"});
        layout->addWidget(shown);
        // Has to come before the checks, because the button has its final height only after the
        // layout has run.
        settleWidgets();
        EXPECT_EQ(qobject_cast<BuildCustomColoredContainer *>(shown) != nullptr, c.card);
        EXPECT_EQ(qobject_cast<CustomButton *>(shown) != nullptr, !c.card);
        if (auto *button = qobject_cast<CustomButton *>(shown)) {
            EXPECT_EQ(button->options().caption, "Ambar Seçiniz");
            EXPECT_GE(button->height(), 50);
            button->button()->click();
        } else {
            QTest::mouseClick(shown, Qt::LeftButton);
        }
        EXPECT_EQ(taps, 1);
    }
}

TEST(CustomPageUtil, BackQuestionRunsTheStepThenAnswersLeave)
{
    int steps = 0;
    const CustomAlertDialog::Params params
            = CustomPageUtil::customAlertForBack(nullptr, [&steps] { ++steps; });
    EXPECT_EQ(params.title, "Yapılan Değişiklikler Kaybolacak!");
    EXPECT_EQ(params.message, "Geriye gitmek istiyor musunuz?");
    FakeNavigator navigator;
    QWidget host;
    host.resize(450, 700);
    host.show();
    // Cancel goes first so that the step counter can still be checked at 0; after Tamam it stays
    // at 1.
    for (const char *press : {"İptal", "Tamam"}) {
        // A valid starting value proves that the signal came: cancel answers with an invalid
        // QVariant, which an untouched default one would look just like.
        QVariant answer = QStringLiteral("none");
        auto *dialog = CustomAlertDialog::show(&host, params);
        QObject::connect(
                dialog, &KitDialog::answered, &host, [&answer](const QVariant &v) { answer = v; });
        tapWidget(dialog->button(QString::fromUtf8(press)), QString::fromUtf8(press));
        if (QString::fromUtf8(press) == "Tamam") {
            EXPECT_EQ(steps, 1);
            EXPECT_EQ(answer, QVariant(false)) << "the page frame leaves on false";
        } else {
            EXPECT_EQ(steps, 0);
            EXPECT_FALSE(answer.isValid());
        }
    }
    // Neither button closes anything through the navigator; leaving is left to whoever receives
    // the answer.
    EXPECT_EQ(navigator.closeRequests, 0);
}

} // namespace
