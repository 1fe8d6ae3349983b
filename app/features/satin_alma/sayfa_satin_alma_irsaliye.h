#pragma once

#include "app/features/common/view/flow_root_screen.h"

#include <functional>
#include <memory>

class CubitForSatinAlmaIrsaliyesi;
struct SatinAlmaFlowRow;

// The screen of the purchase waybill's route: the header at once, then the page of each name.
// The goods receipt and the purchase invoice are the same screen over their own row.
class SayfaSatinAlmaIrsaliye : public FlowRootScreen
{
    Q_OBJECT

public:
    explicit SayfaSatinAlmaIrsaliye(const MyRouteSettings &settings, QWidget *parent = nullptr);

    const SatinAlmaFlowRow &row() const { return m_row; }

protected:
    using MakeHolder = std::function<std::unique_ptr<CubitForSatinAlmaIrsaliyesi>()>;
    SayfaSatinAlmaIrsaliye(const MyRouteSettings &settings,
                           const SatinAlmaFlowRow &row,
                           MakeHolder makeHolder,
                           QWidget *parent);

private:
    static Options optionsFor(const SatinAlmaFlowRow &row, MakeHolder makeHolder);

    const SatinAlmaFlowRow &m_row;
};
