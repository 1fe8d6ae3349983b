#pragma once

#include "app/features/common/view/flow_root_screen.h"

struct SalesFlowRow;

// The screen of the sales waybill's route: the header at once, then the page of each name.
class CreateIrsaliyeScreen : public FlowRootScreen
{
    Q_OBJECT

public:
    explicit CreateIrsaliyeScreen(const MyRouteSettings &settings, QWidget *parent = nullptr);

    // The root screen's parts of a sales document flow; `makeHolder` gives its state holder.
    static Options salesFlowOptions(
            std::function<std::unique_ptr<CubitForLojistikFisiEdit>()> makeHolder);
};
