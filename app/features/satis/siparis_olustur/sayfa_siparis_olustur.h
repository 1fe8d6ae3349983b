#pragma once

#include "app/features/common/view/flow_root_screen.h"

// The screen of the sales order's route: the loading page, 200 ms later the product page, and
// the check and the save. It registers no scanner handler.
class SayfaSiparisOlustur : public FlowRootScreen
{
    Q_OBJECT

public:
    explicit SayfaSiparisOlustur(const MyRouteSettings &settings, QWidget *parent = nullptr);
};
