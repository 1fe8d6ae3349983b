#pragma once

#include "shared/ui/page/my_navigator.h"

class QWidget;

// The route "/Transfer/Ambar": a flow root screen over one warehouse transfer, with its header,
// warehouse picks, product page and check and save steps.
class SayfaAmbarTransferi
{
public:
    static QWidget *create(const MyRouteSettings &settings);
};
