/*
 * Sets up the order transfer screen: which holder it creates, which page comes first and how a
 * page name becomes a page. FlowRootScreen receives these as options, and buildPage answers for
 * the names declared as constants in CubitForSiparisAktarma. A new page needs both a constant
 * there and a branch here.
 */
#include "app/features/satis/siparis_aktar/sayfa_siparis_aktarma.h"

#include "app/features/common/view/search_and_select.h"
#include "app/features/satis/siparis_aktar/cubit_for_siparis_aktarma.h"
#include "app/features/satis/siparis_aktar/sayfa_siparis_aktarma_ambar_sec.h"
#include "app/features/satis/siparis_aktar/sayfa_siparis_arama.h"
#include "app/features/satis/siparis_aktar/sayfa_siparis_info.h"
#include "app/features/satis/siparis_aktar/sayfa_siparis_liste.h"
#include "shared/ui/lists/object_selection_list_page.h"

namespace siparis_aktar {

namespace {

FlowRootScreen::Options options()
{
    FlowRootScreen::Options o;
    o.createHolder = [] {
        return std::make_unique<CubitForSiparisAktarma>();
    };
    o.firstPage = CubitForSiparisAktarma::kAramaPage;
    // buildPage is static so that its plain address fits here; it gets all it needs from its
    // arguments.
    o.pageFor = &SayfaSiparisAktarma::buildPage;
    return o;
}

} // namespace

SayfaSiparisAktarma::SayfaSiparisAktarma(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings, options(), parent)
{
    setObjectName(QStringLiteral("sayfaSiparisAktarma"));
}

std::optional<FlowPageSpec> SayfaSiparisAktarma::buildPage(CubitForLojistikFisiEdit *holder,
                                                           const QString &pageName)
{
    // The cast yields null for a null holder as well as for one of another type, and both give no
    // page.
    auto *flow = qobject_cast<CubitForSiparisAktarma *>(holder);
    if (!flow)
        return std::nullopt;
    if (pageName == CubitForSiparisAktarma::kAramaPage)
        return FlowPageSpec::of<SayfaSiparisArama>(flow);
    if (pageName == CubitForSiparisAktarma::kInfoPage)
        return FlowPageSpec::of<SayfaSiparisInfo>(flow);
    if (pageName == CubitForSiparisAktarma::kListePage)
        return FlowPageSpec::of<SayfaSiparisListe>(flow);
    if (pageName == CubitForSiparisAktarma::kAmbarSecPage)
        return FlowPageSpec::of<SayfaSiparisAktarmaAmbarSec>(flow);
    // "ambar_secim" is the pick list, while "ambar_sec" above is the page with the transfer
    // button. The list comes from a shared function instead of a page class of this flow, so the
    // spec is put together by hand from a meta object and a factory. Its options name the transfer
    // page as the way back, and menu index 2 is the place of "Ambar Seç" in the bottom menu.
    if (pageName == CubitForSiparisAktarma::kAmbarSecimPage)
        return FlowPageSpec{&ObjectSelectionListPage::staticMetaObject, [flow] {
                                return SearchAndSelect::ambarSelectionPage(
                                        flow,
                                        {.backPageName = CubitForSiparisAktarma::kAmbarSecPage,
                                         .forcedMenuIndex = 2,
                                         .params = {{"islem", "siparis_aktarim"}},
                                         .toNereden = false});
                            }};
    // A name outside the five above gives no page.
    return std::nullopt;
}

} // namespace siparis_aktar
