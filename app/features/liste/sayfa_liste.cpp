/*
 * Builds the pages of a record list from their names. FlowRootScreen gets a holder factory, the
 * first page's name and buildPage(), which turns the holder and a page name into a specification
 * with its own page factory. The search page and the operations page share the holder, which
 * carries the chosen record's reference from one to the other.
 */
#include "app/features/liste/sayfa_liste.h"

#include "app/features/liste/sayfa_liste_arama.h"
#include "app/features/liste/sayfa_liste_islemler.h"

SayfaListe::SayfaListe(const MyRouteSettings &settings,
                       std::function<std::unique_ptr<CubitForListe>()> createHolder,
                       QWidget *parent)
    : FlowRootScreen(
            settings,
            {.createHolder
             = [createHolder] { return std::unique_ptr<CubitForLojistikFisiEdit>(createHolder()); },
             .onInit = {},
             .firstPage = CubitForListe::kAramaPage,
             .pageFor = &SayfaListe::buildPage},
            parent)
{
    setObjectName(QStringLiteral("sayfaListe"));
}

std::optional<FlowPageSpec> SayfaListe::buildPage(CubitForLojistikFisiEdit *holder,
                                                  const QString &pageName)
{
    // A holder of another type gives no page, just like an unknown name.
    auto *flow = qobject_cast<CubitForListe *>(holder);
    if (!flow)
        return std::nullopt;
    if (pageName == CubitForListe::kAramaPage)
        return FlowPageSpec{&SayfaListeArama::staticMetaObject, [flow] {
                                return new SayfaListeArama(flow);
                            }};
    if (pageName == CubitForListe::kIslemlerPage)
        return FlowPageSpec{&SayfaListeIslemler::staticMetaObject, [flow] {
                                // Read when the page is made, not when the specification is, so
                                // the reference must be in the holder before the page changes.
                                return new SayfaListeIslemler(flow,
                                                              flow->row().listKey,
                                                              flow->getFisReference(),
                                                              flow->row().islemBaslik);
                            }};
    return std::nullopt;
}
