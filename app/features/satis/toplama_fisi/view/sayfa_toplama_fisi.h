#pragma once

#include "app/features/common/view/flow_root_screen.h"

// The route screen of picking slips ("/Satis/ToplamaFisi").
class SayfaToplamaFisi : public FlowRootScreen
{
    Q_OBJECT

public:
    explicit SayfaToplamaFisi(const MyRouteSettings &settings, QWidget *parent = nullptr);
};
