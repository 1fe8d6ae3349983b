// The task controls: the state badge, the state-change buttons, the level and flag chooser, the
// viewer chips and the task text field.
#include "app/features/gorev_yonetimi/dropdown_for_effect.h"
#include "app/features/gorev_yonetimi/task_action_button.h"
#include "app/features/gorev_yonetimi/task_state_button.h"
#include "app/features/gorev_yonetimi/text_field_for_gorev.h"
#include "app/features/gorev_yonetimi/viewers_chips.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/my_text_controller.h"
#include "tests/support/app_fixture.h"
#include "tests/support/screenshot.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

QColor pixelAt(QWidget *widget, QPoint point)
{
    settleWidgets();
    return widget->grab().toImage().pixelColor(point);
}

TEST(TaskStateButtonTest, CaptionsAndIconsOfEveryCode)
{
    useAppTheme();
    const struct
    {
        int code;
        const char *text;
        const char *icon;
    } rows[] = {
            {-1, "Bilinmeyen Durum", "circle"},
            {0, "Atama Bekliyor", "help"},
            {1, "Kabul Bekliyor", "help"},
            {2, "Kabul Edildi", "add_box"},
            {3, "Kabul Edilmedi", "clear"},
            {4, "Yürütülüyor", "play_circle"},
            {5, "Beklemede", "watch"},
            {6, "Yeniden Açıldı", "rotate_left"},
            {7, "Tamamlandı", "cancel"},
            {8, "Başarısız Oldu", "cancel"},
            {9, "Tamamlandı", "check"},
            {10, "İptal Edildi", "cancel"},
            {11, "Başarısız Oldu", "warning"},
            {12, "Bilinmeyen Durum", "circle"},
    };
    for (const auto &row : rows) {
        TaskStateButton badge(row.code);
        EXPECT_EQ(badge.text(), QString::fromUtf8(row.text)) << row.code;
        EXPECT_EQ(badge.iconName(), QLatin1String(row.icon)) << row.code;
    }

    // Not a button: nothing to press or focus. On-primary (white) darkened by 20 is the ground.
    TaskStateButton badge(4);
    EXPECT_EQ(badge.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(badge.findChildren<QAbstractButton *>().size(), 0);
    badge.resize(badge.sizeHint());
    EXPECT_GE(badge.width(), 40);
    EXPECT_EQ(pixelAt(&badge, QPoint(4, badge.height() / 2)), QColor(0xFFCCCCCC));
}

TEST(TaskActionButtonTest, TextsIconsColoursAndThePress)
{
    useAppTheme();
    const QColor onSurface = ThemeData::current().colorScheme.onSurface;
    const QColor green700(0xFF388E3C), red(0xFFF44336), blue(0xFF2196F3), yellow700(0xFFFBC02D);
    const struct
    {
        int code;
        const char *text;
        const char *icon;
        QColor color;
    } rows[] = {
            {0, "Atama Yap", "help", onSurface},
            {1, "Kabul Et", "help", onSurface},
            {2, "Kabul Et", "add", green700},
            {3, "Reddet", "cancel", red},
            {4, "Başlat", "play_arrow", blue},
            {5, "Beklet", "watch", yellow700},
            {6, "Yeniden Aç", "rotate_left", blue},
            {7, "Tamamla", "check", green700},
            {8, "Başarısız", "cancel", red},
            {9, "Tamamla", "check", green700},
            {10, "İptal Et", "cancel", red},
            {11, "Başarısız", "warning", red},
            {12, "", "circle", onSurface},
            {13, "", "circle", onSurface},
            {100, "Sil", "delete_icon", red},
    };
    for (const auto &row : rows) {
        TaskActionButton button(row.code, {});
        EXPECT_EQ(button.text(), QString::fromUtf8(row.text)) << row.code;
        EXPECT_EQ(button.iconName(), QLatin1String(row.icon)) << row.code;
        EXPECT_EQ(button.iconColor(), row.color) << row.code;
        EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }

    int pressed = 0;
    TaskActionButton button(4, [&pressed] { ++pressed; });
    button.resize(button.sizeHint());
    button.click();
    EXPECT_EQ(pressed, 1);
}

TEST(TaskActionButtonTest, GroundFollowsTheThemeTemplate)
{
    AppFixture<> fixture;
    const struct
    {
        const char *themeTemplate;
        QColor ground;
    } rows[] = {{"dark", QColor(0xFF616161)}, {"std", QColor(0xFFBDBDBD)}};
    for (const auto &row : rows) {
        fixture.app->applicationCubit.setThemeTemplate(QLatin1String(row.themeTemplate));
        TaskActionButton button(7, {});
        button.resize(120, 60);
        EXPECT_EQ(pixelAt(&button, QPoint(4, 30)), row.ground) << row.themeTemplate;
    }
    fixture.app->applicationCubit.setThemeTemplate(QStringLiteral("std"));
}

// Picks the entry `index` of the open list with a tap, as a user does.
void tapEntry(QComboBox *combo, int index)
{
    combo->showPopup();
    settleWidgets();
    QAbstractItemView *view = combo->view();
    const QRect rect = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    settleWidgets();
}

TEST(DropdownForEffectTest, EntriesDotsAndAChoice)
{
    useAppTheme();
    QWidget window;
    window.resize(450, 700);
    auto *layout = new QVBoxLayout(&window);
    std::vector<int> chosen;
    auto *level = new DropdownForEffect(
            {.value = 2, .caption = QStringLiteral("Öncelik"), .onChanged = {}});
    auto *flag = new DropdownForEffect({.value = 0,
                                        .caption = QStringLiteral("Bayrak"),
                                        .onChanged = [&chosen](int v) { chosen.push_back(v); },
                                        .isFlag = true});
    layout->addWidget(level);
    layout->addWidget(flag);
    layout->addStretch(1);
    window.show();
    settleWidgets();

    QComboBox *levels = level->comboBox();
    ASSERT_EQ(levels->count(), 5);
    EXPECT_EQ(levels->currentText(), QStringLiteral("Normal"));
    EXPECT_TRUE(levels->itemIcon(2).isNull()) << "Normal has no dot";
    EXPECT_FALSE(levels->itemIcon(0).isNull());
    EXPECT_EQ(levels->itemText(4), QStringLiteral("Çok Yüksek"));
    // 55 % of the 450 window.
    EXPECT_GE(levels->width(), 247);

    QComboBox *flags = flag->comboBox();
    ASSERT_EQ(flags->count(), 7);
    EXPECT_TRUE(flags->itemIcon(0).isNull()) << "Bayrak Yok has no dot";
    EXPECT_EQ(flags->itemText(6), QStringLiteral("Kırmızı"));

    flags->showPopup();
    settleWidgets();
    QWidget *popup = flags->view()->window();
    QPixmap shot = window.grab();
    QPainter painter(&shot);
    painter.drawPixmap(popup->geometry().topLeft() - window.geometry().topLeft(), popup->grab());
    painter.end();
    saveScreenshot(shot, QStringLiteral("task_flag_chooser_open"));
    flags->hidePopup();

    tapEntry(flags, 3);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], 3);
    EXPECT_EQ(flags->itemText(3), QStringLiteral("Pembe"));
}

TEST(ViewersChipsTest, TheLastCrossLeavesTheOwnerAnEmptyList)
{
    useAppTheme();
    QList<TaskPersonnel> viewers{{12, QStringLiteral("Ayşe Yılmaz"), {}},
                                 {7, QStringLiteral("Mehmet Demir"), {}}};
    QWidget owner;
    owner.resize(450, 200);
    auto *layout = new QVBoxLayout(&owner);
    std::unique_ptr<ViewersChips> chips;
    std::function<void()> rebuild = [&] {
        chips = std::make_unique<ViewersChips>(viewers, [&](const TaskPersonnel &person) {
            viewers.removeAll(person);
            QMetaObject::invokeMethod(&owner, rebuild, Qt::QueuedConnection);
        });
        layout->addWidget(chips.get());
        chips->show();
    };
    rebuild();
    owner.show();
    settleWidgets();

    const auto names = chips->findChildren<QLabel *>(QStringLiteral("viewerName"));
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0]->text(), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_GE(chips->findChild<QWidget *>(QStringLiteral("viewerChip"))->x(), 36);
    for (int left = 2; left > 0; --left) {
        const auto crosses = chips->findChildren<QToolButton *>(QStringLiteral("removeViewer"));
        ASSERT_EQ(crosses.size(), left);
        EXPECT_EQ(crosses.last()->toolTip(), QStringLiteral("İzleyiciyi çıkar"));
        QTest::mouseClick(crosses.last(), Qt::LeftButton);
        settleWidgets();
    }
    EXPECT_TRUE(viewers.isEmpty());
}

TEST(ViewersChipsTest, ChipsWrapOntoFurtherLines)
{
    QList<TaskPersonnel> many;
    for (int i = 1; i <= 8; ++i)
        many.append({i, QStringLiteral("Personel Adı %1").arg(i), {}});
    ViewersChips chips(many, {});
    chips.resize(450, chips.heightForWidth(450));
    chips.show();
    settleWidgets();
    const auto all = chips.findChildren<QWidget *>(QStringLiteral("viewerChip"));
    ASSERT_EQ(all.size(), 8);
    EXPECT_GT(all.last()->y(), all.first()->y());
    for (QWidget *chip : all)
        EXPECT_LE(chip->geometry().right(), 450);
    // Six apart on a line.
    EXPECT_EQ(all[1]->x() - all[0]->geometry().right() - 1, 6);
}

TEST(TextFieldForGorevTest, LinesAndTheSharedText)
{
    useAppTheme();
    MyTextController text;
    std::vector<QString> changes;
    TextFieldForGorev three({.controller = &text,
                             .label = QStringLiteral("Not ekle"),
                             .onChanged = [&changes](const QString &t) { changes.push_back(t); },
                             .minLines = 3});
    three.show();
    settleWidgets();
    ASSERT_NE(three.textEdit(), nullptr);
    EXPECT_EQ(three.lineEdit(), nullptr);
    EXPECT_EQ(three.labelText(), QStringLiteral("Not ekle"));
    const int line = three.textEdit()->fontMetrics().lineSpacing();
    const int shown = three.textEdit()->viewport()->height();
    EXPECT_GE(shown, 3 * line);
    EXPECT_LT(shown, 4 * line);
    three.textEdit()->setFocus();
    QTest::keyClicks(three.textEdit(), QStringLiteral("a"));
    QTest::keyClick(three.textEdit(), Qt::Key_Return);
    QTest::keyClicks(three.textEdit(), QStringLiteral("b"));
    EXPECT_EQ(text.text(), QStringLiteral("a\nb"));
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), QStringLiteral("a\nb"));
    text.setText(QStringLiteral("owner"));
    EXPECT_EQ(three.text(), QStringLiteral("owner"));

    MyTextController single;
    single.setText(QStringLiteral("tek"));
    TextFieldForGorev one({.controller = &single, .label = QStringLiteral("Açıklama")});
    ASSERT_NE(one.lineEdit(), nullptr);
    EXPECT_EQ(one.textEdit(), nullptr);
    EXPECT_EQ(one.text(), QStringLiteral("tek"));
    QTest::keyClicks(one.lineEdit(), QStringLiteral("!"));
    EXPECT_EQ(single.text(), QStringLiteral("tek!"));
}

TEST(TaskControlsScreens, BadgeWithItsActionButtons)
{
    useAppTheme();
    QWidget window;
    window.resize(450, 700);
    window.setAutoFillBackground(true);
    auto *column = new QVBoxLayout(&window);
    auto *top = new QHBoxLayout;
    const QList<QWidget *> badges{new TaskStateButton(4), new TaskStateButton(7)};
    for (QWidget *badge : badges)
        top->addWidget(badge);
    top->addStretch(1);
    column->addLayout(top);
    auto *buttons = new QHBoxLayout;
    QList<QWidget *> actions;
    for (int code : {5, 9, 11, 100}) {
        actions << new TaskActionButton(code, {});
        buttons->addWidget(actions.back());
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
    auto *level = new DropdownForEffect({.value = 3, .caption = QStringLiteral("Öncelik")});
    column->addWidget(level);
    auto *viewers = new ViewersChips(
            {{1, QStringLiteral("Ayşe Yılmaz"), {}}, {2, QStringLiteral("Mehmet Demir"), {}}}, {});
    column->addWidget(viewers);
    column->addStretch(1);
    window.show();
    saveScreenshot(&window, QStringLiteral("task_state_badge_and_actions"));

    // Each piece whole inside the window, in its row from left to right, rows top to bottom.
    const auto fitsInRow = [&window](const QList<QWidget *> &row) {
        for (int i = 0; i < row.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(window.rect().contains(row[i]->geometry()));
            EXPECT_GE(row[i]->width(), row[i]->sizeHint().width());
            if (i > 0) {
                EXPECT_LT(row[i - 1]->geometry().right(), row[i]->geometry().left());
                EXPECT_EQ(row[i - 1]->y(), row[i]->y());
            }
        }
    };
    fitsInRow(badges);
    fitsInRow(actions);
    EXPECT_LE(badges.front()->geometry().bottom(), actions.front()->y());
    EXPECT_LE(actions.front()->geometry().bottom(), level->y());
    EXPECT_LE(level->geometry().bottom(), viewers->y());
    EXPECT_TRUE(window.rect().contains(viewers->geometry()));
    QStringList captions;
    for (QWidget *action : actions)
        captions << static_cast<TaskActionButton *>(action)->text();
    EXPECT_EQ(captions, (QStringList{"Beklet", "Tamamla", "Başarısız", "Sil"}));
    EXPECT_EQ(static_cast<TaskStateButton *>(badges.back())->text(), "Tamamlandı");
    EXPECT_EQ(level->caption(), "Öncelik");
    EXPECT_EQ(level->comboBox()->currentText(), "Yüksek");
    QStringList names;
    for (QLabel *label : viewers->findChildren<QLabel *>(QStringLiteral("viewerName")))
        names << label->text();
    EXPECT_EQ(names, (QStringList{"Ayşe Yılmaz", "Mehmet Demir"}));
}

} // namespace
