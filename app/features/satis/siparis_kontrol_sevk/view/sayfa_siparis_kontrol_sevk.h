#pragma once

#include "app/features/common/view/flow_root_screen.h"

// The route screen of control-dispatch ("/Satis/KontrolSevk").
class SayfaSiparisKontrolSevk : public FlowRootScreen
{
    Q_OBJECT

public:
    explicit SayfaSiparisKontrolSevk(const MyRouteSettings &settings, QWidget *parent = nullptr);
};
