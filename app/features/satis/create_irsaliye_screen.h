#pragma once

#include "app/features/common/view/flow_root_screen.h"

class CubitForSatisIrsaliye;

// The header, product and check-and-save screens of one sales document flow.
struct SalesFlowScreens
{
    std::function<FlowPageSpec(CubitForSatisIrsaliye *flow)> header;
    std::function<FlowPageSpec(CubitForSatisIrsaliye *flow)> products;
    std::function<FlowPageSpec(CubitForSatisIrsaliye *flow, bool dosave)> kontrolAndSave;

    // Screens made as `new Screen(flow)` and `new KontrolAndSave(flow, dosave)`.
    template<typename Header, typename Products, typename KontrolAndSave>
    static SalesFlowScreens of()
    {
        return {[](CubitForSatisIrsaliye *flow) {
                    return FlowPageSpec{&Header::staticMetaObject, [flow] {
                                            return new Header(flow);
                                        }};
                },
                [](CubitForSatisIrsaliye *flow) {
                    return FlowPageSpec{&Products::staticMetaObject, [flow] {
                                            return new Products(flow);
                                        }};
                },
                [](CubitForSatisIrsaliye *flow, bool dosave) {
                    return FlowPageSpec{&KontrolAndSave::staticMetaObject, [flow, dosave] {
                                            return new KontrolAndSave(flow, dosave);
                                        }};
                }};
    }
};

// The screen of the sales waybill's route: the header at once, then the page of each name.
class CreateIrsaliyeScreen : public FlowRootScreen
{
    Q_OBJECT

public:
    explicit CreateIrsaliyeScreen(const MyRouteSettings &settings, QWidget *parent = nullptr);

    // The root screen's parts of a sales document flow; `makeHolder` gives its state holder,
    // ready for its start steps.
    static Options salesFlowOptions(
            std::function<std::unique_ptr<CubitForSatisIrsaliye>()> makeHolder,
            SalesFlowScreens screens);
};
