#pragma once

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"

#include <QObject>

#include <vector>

// The smallest flow on the document state holder: a bottom menu of its own page names and a
// record of every state it published.
class ProbeFlowHolder : public CubitForLojistikFisiEdit
{
public:
    explicit ProbeFlowHolder(QObject *parent = nullptr)
        : CubitForLojistikFisiEdit(parent)
    {
        QObject::connect(this, &CubitBase::changed, this, [this] {
            published.push_back(state().refreshCounter);
        });
    }

    QList<SimpleMenuItem> getBottomMenuList() override { return {}; }
    QCoro::Task<> onMenuSelectForIndex(QWidget *, int index) override
    {
        menuTaps.push_back(index);
        co_return;
    }

    // The counters of the published states, in order.
    std::vector<int> published;
    std::vector<int> menuTaps;
};
