#pragma once

#include "app/features/common/view/flow_root_screen.h"

// The route screen of transfer-request fulfilment ("/Transfer/Talep").
class SayfaTalepToplama : public FlowRootScreen
{
    Q_OBJECT

public:
    explicit SayfaTalepToplama(const MyRouteSettings &settings, QWidget *parent = nullptr);
};
