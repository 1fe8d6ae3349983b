#pragma once

#include "app/features/common/view/flow_root_screen.h"

// The route screen of order control ("/Satis/SiparisKontrol").
class SayfaSiparisKontrol : public FlowRootScreen
{
    Q_OBJECT

public:
    explicit SayfaSiparisKontrol(const MyRouteSettings &settings, QWidget *parent = nullptr);
};
