/*
 * Turns a menu entry into a coloured button inside a sliding wrapper, whose tap pushes the entry's
 * route on the navigator found through the menu widget.
 */
#include "app/features/sys/menu_tile.h"

#include "app/lupradin_application.h"
#include "shared/application/kavrento_menu_item.h"
#include "shared/ui/controls/custom_button_colored.h"
#include "shared/ui/lists/animation_for_list_view.h"
#include "shared/ui/page/my_navigator.h"

#include <QPointer>

QWidget *makeMenuTile(const MenuTileColumn &column,
                      KavrentoMenuItem &item,
                      const QColor &color,
                      int position)
{
    CustomButtonColoredOptions options;
    options.caption = item.getCaption();
    options.iconUrl = item.getAsPermission().iconUrl;
    options.color = color;
    options.width = column.width;
    options.height = column.height;
    QPointer<QWidget> guard(column.menu);
    // Route and status are copied into the lambda, since `item` and `column` are references that
    // need not live until the tap.
    options.onTap = [guard, route = item.route, returnStatus = column.returnStatus] {
        MyNavigator *navigator = guard ? MyNavigator::of(guard) : nullptr;
        if (!navigator)
            return;
        // The callback belongs to the pushed route: the status is set on coming back, not on
        // opening.
        navigator->pushNamed(route, {}, [returnStatus](const QVariant &) {
            LupradinApplication::setCurrentStatus(returnStatus);
        });
    };
    auto *tile = new CustomButtonColored(std::move(options));
    tile->setObjectName(QStringLiteral("menuTile"));
    tile->setProperty("itemCode", item.code);
    auto *slide = new AnimationForListView(position, tile);
    slide->setFixedSize(column.width, column.height);
    return slide;
}
