#pragma once

#include "app/features/common/view/flow_root_screen.h"

// The route screen of order shipping ("/Satis/SiparisSevk").
class SayfaSiparisSevk : public FlowRootScreen
{
    Q_OBJECT

public:
    explicit SayfaSiparisSevk(const MyRouteSettings &settings, QWidget *parent = nullptr);
};
