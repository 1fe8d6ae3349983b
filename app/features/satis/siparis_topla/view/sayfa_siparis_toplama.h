#pragma once

#include "app/features/common/view/flow_root_screen.h"

// The route screen of order picking ("/Satis/SiparisTopla", also "/Debug").
class SayfaSiparisToplama : public FlowRootScreen
{
    Q_OBJECT

public:
    explicit SayfaSiparisToplama(const MyRouteSettings &settings, QWidget *parent = nullptr);
};
