#pragma once

#include <QColor>
#include <QString>

class KavrentoMenuItem;
class QWidget;

// A column of menu tiles: the menu that shows it, the tiles' size, and the status reported
// when the user comes back from a tile's route.
struct MenuTileColumn
{
    QWidget *menu = nullptr;
    int width = 0;
    int height = 0;
    QString returnStatus;
};

// The tile of one menu entry: its caption and picture on `color`, sliding in as the
// `position`-th of the column. A tap on it opens the entry's route above the menu.
QWidget *makeMenuTile(const MenuTileColumn &column,
                      KavrentoMenuItem &item,
                      const QColor &color,
                      int position);
