#pragma once

#include <QString>

class UtilForAssets
{
public:
    // The file of an asset ("gifs/error.gif"; a leading "assets/" is accepted): the running
    // engine's assets folder, else <program dir>/data/assets, else $LUPRADIN_ASSETS_DIR.
    static QString path(const QString &relative);
};
