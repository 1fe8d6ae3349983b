#pragma once

#include "shared/ui/page/my_navigator.h"

class QWidget;

// The route "/Sayim/AnaSayfa": a flow root screen over one stock count, with the count search,
// the count's information, the counting, the user's counted products and the suggestions.
class SayfaSayimAnaSayfa
{
public:
    static QWidget *create(const MyRouteSettings &settings);
};
