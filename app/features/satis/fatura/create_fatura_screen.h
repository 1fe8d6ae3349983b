#pragma once

#include "app/features/common/view/flow_root_screen.h"

// The screen of the sales invoice's route: the waybill's flow with the invoice's state holder
// and screens.
class CreateFaturaScreen : public FlowRootScreen
{
    Q_OBJECT

public:
    explicit CreateFaturaScreen(const MyRouteSettings &settings, QWidget *parent = nullptr);
};
