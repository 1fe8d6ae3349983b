/*
 * Builds a badge for one task status: the number picks an icon name and a caption, and the
 * constructor stacks the two on a coloured ground. Everything is settled at construction, and no
 * method changes the status later, so showing another status takes a new badge.
 */
#include "app/features/gorev_yonetimi/task_state_button.h"

#include "app/features/gorev_yonetimi/task_states.h"
#include "shared/base/util_for_colors.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/kit_icons.h"

#include <QLabel>
#include <QVBoxLayout>

TaskStateButton::TaskStateButton(int taskStatus, QWidget *parent)
    : QWidget(parent)
    , m_iconName(iconFor(taskStatus))
    , m_text(new QLabel(_mapStatusText(taskStatus)))
{
    // The style sheet below finds the badge by this name; if only one of the two is changed, the
    // ground is lost.
    setObjectName(QStringLiteral("taskStateButton"));
    // Without this attribute a QWidget subclass does not paint its style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(40, 20);
    // The scheme has no on-primary-container colour: on-primary, darkened.
    const QColor ground = QColor::fromRgba(
            UtilForColors::darken(ThemeData::current().colorScheme.onPrimary.rgba(), 20));
    setStyleSheet(QStringLiteral("#taskStateButton { background: %1; border-radius: 8px; }"
                                 "QLabel { color: white; font-size: 13px; font-weight: 600; }")
                          .arg(ground.name()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(2);
    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("stateIcon"));
    icon->setPixmap(KitIcons::pixmap(m_iconName, Qt::white, 22, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    m_text->setObjectName(QStringLiteral("stateText"));
    m_text->setAlignment(Qt::AlignCenter);
    // Adding the labels to the layout also makes them children of this badge, which then owns
    // them.
    layout->addWidget(icon);
    layout->addWidget(m_text);
}

QString TaskStateButton::text() const
{
    return m_text->text();
}

QString TaskStateButton::_mapStatusText(int taskStatus)
{
    const QString caption = TaskStates::caption(taskStatus);
    const qsizetype bracket = caption.indexOf(QLatin1Char('('));
    // Status 7, "Tamamlandı(Onay Bekliyor)", has its bracket at index 10 and becomes "Tamamlandı",
    // the same text as status 9, so only the icon tells them apart; 8 and 11 pair up likewise.
    // Without a bracket indexOf gives -1 and the caption stays whole.
    return bracket > 0 ? caption.left(bracket) : caption;
}

QString TaskStateButton::iconFor(int taskStatus)
{
    switch (taskStatus) {
    case 0:
    case 1:
        return QStringLiteral("help");
    case 2:
        return QStringLiteral("add_box");
    case 3:
        return QStringLiteral("clear");
    case 4:
        return QStringLiteral("play_circle");
    case 5:
        return QStringLiteral("watch");
    case 6:
        return QStringLiteral("rotate_left");
    case 7:
    case 8:
    case 10:
        return QStringLiteral("cancel");
    case 9:
        return QStringLiteral("check");
    case 11:
        return QStringLiteral("warning");
    default:
        return QStringLiteral("circle");
    }
}
