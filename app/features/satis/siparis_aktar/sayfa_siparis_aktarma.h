#pragma once

#include "app/features/common/view/flow_root_screen.h"

namespace siparis_aktar {

// The screen of "/Satis/SiparisAktarim": moves an open sales order to another warehouse.
class SayfaSiparisAktarma : public FlowRootScreen
{
    Q_OBJECT

public:
    explicit SayfaSiparisAktarma(const MyRouteSettings &settings, QWidget *parent = nullptr);

    // The page of a page name of the flow; none for a name it does not know.
    static std::optional<FlowPageSpec> buildPage(CubitForLojistikFisiEdit *holder,
                                                 const QString &pageName);
};

} // namespace siparis_aktar
