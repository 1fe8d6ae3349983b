#pragma once

#include "shared/ui/page/my_navigator.h"

// Keeps the application's route history in step with the root navigator's pops.
class MyNavigatorObserver : public MyRouteObserver
{
public:
    void didPop(const MyPageRoute *route, const MyPageRoute *previousRoute) override;
};
