#pragma once

#include "app/features/common/view/flow_root_screen.h"

// The screen of the sales offer's route: the waybill's flow with the offer's screens, over a
// waybill holder whose kind it sets to `satisTeklifi` before the start steps.
class SayfaSiparisTeklifOlustur : public FlowRootScreen
{
    Q_OBJECT

public:
    explicit SayfaSiparisTeklifOlustur(const MyRouteSettings &settings, QWidget *parent = nullptr);
};
