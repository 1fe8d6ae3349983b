/*
 * Builds a tool button for moving a task to a target state, with caption, icon and icon colour
 * looked up from the state's code. Three separate switches supply these, so a new code has to be
 * added to each of them, or it falls to that switch's default. The look is worked out once in the
 * constructor; a later theme change does not restyle an existing button.
 */
#include "app/features/gorev_yonetimi/task_action_button.h"

#include "shared/application/kavrento_application.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/kit_icons.h"

namespace {

const QColor kGreen700(0xFF388E3C);
const QColor kRed(0xFFF44336);
const QColor kBlue(0xFF2196F3);
const QColor kYellow700(0xFFFBC02D);

// Counts as light while no application object exists, which lets the button be built without one.
bool isDarkTemplate()
{
    return KavrentoApplication::hasApp()
           && KavrentoApplication::getApp().applicationCubit.getThemeTemplate()
                      == QLatin1String("dark");
}

} // namespace

TaskActionButton::TaskActionButton(int targetCode, std::function<void()> onPressed, QWidget *parent)
    : QToolButton(parent)
    , m_code(targetCode)
    , m_iconName(iconFor(targetCode))
    , m_iconColor(_getStateColor(targetCode))
{
    setObjectName(QStringLiteral("taskActionButton"));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setText(_mapStatusText(targetCode));
    setIcon(KitIcons::icon(m_iconName, m_iconColor, 24));
    setIconSize(QSize(24, 24));
    setMinimumSize(40, 20);
    setCursor(Qt::PointingHandCursor);
    const bool dark = isDarkTemplate();
    // The placeholders are the background, the text colour and the pressed background, in that
    // order: the dark template fills in #616161, white and #757575. The icon is not affected,
    // since its colour was already fixed above.
    setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border: none;"
                                 " border-radius: 8px; padding: 6px 10px; font-size: 13px;"
                                 " font-weight: 600; }"
                                 "QToolButton:pressed { background: %3; }")
                          .arg(dark ? QStringLiteral("#616161") : QStringLiteral("#BDBDBD"),
                               dark ? QStringLiteral("white") : QStringLiteral("rgba(0,0,0,222)"),
                               dark ? QStringLiteral("#757575") : QStringLiteral("#9E9E9E")));
    // The callback is moved into the connection, which lives as long as the button. An empty one
    // makes a click do nothing.
    connect(this, &QToolButton::clicked, this, [onPressed = std::move(onPressed)] {
        if (onPressed)
            onPressed();
    });
}

QString TaskActionButton::_mapStatusText(int targetCode)
{
    // Some codes share a caption: 1 and 2 read the same and differ in icon and colour, while 8 and
    // 11 differ in the icon alone. An unknown code gives a button without text.
    switch (targetCode) {
    case 0:
        return QStringLiteral("Atama Yap");
    case 1:
    case 2:
        return QStringLiteral("Kabul Et");
    case 3:
        return QStringLiteral("Reddet");
    case 4:
        return QStringLiteral("Başlat");
    case 5:
        return QStringLiteral("Beklet");
    case 6:
        return QStringLiteral("Yeniden Aç");
    case 7:
    case 9:
        return QStringLiteral("Tamamla");
    case 8:
    case 11:
        return QStringLiteral("Başarısız");
    case 10:
        return QStringLiteral("İptal Et");
    case deleteCode:
        return QStringLiteral("Sil");
    default:
        return QString();
    }
}

QString TaskActionButton::iconFor(int targetCode)
{
    // deleteCode must lie outside 0 to 11, because these are all taken here and a repeated case
    // label does not compile.
    switch (targetCode) {
    case 0:
    case 1:
        return QStringLiteral("help");
    case 2:
        return QStringLiteral("add");
    case 3:
    case 8:
    case 10:
        return QStringLiteral("cancel");
    case 4:
        return QStringLiteral("play_arrow");
    case 5:
        return QStringLiteral("watch");
    case 6:
        return QStringLiteral("rotate_left");
    case 7:
    case 9:
        return QStringLiteral("check");
    case 11:
        return QStringLiteral("warning");
    case deleteCode:
        return QStringLiteral("delete_icon");
    default:
        return QStringLiteral("circle");
    }
}

QColor TaskActionButton::_getStateColor(int targetCode)
{
    // Codes 0 and 1 reach the default together with unknown ones and follow the theme's text
    // colour, while the others keep fixed colours under either template.
    switch (targetCode) {
    case 2:
    case 7:
    case 9:
        return kGreen700;
    case 3:
    case 8:
    case 10:
    case 11:
    case deleteCode:
        return kRed;
    case 4:
    case 6:
        return kBlue;
    case 5:
        return kYellow700;
    default:
        return ThemeData::current().colorScheme.onSurface;
    }
}
