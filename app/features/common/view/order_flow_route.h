#pragma once

#include "app/features/common/view/flow_root_screen.h"
#include "app/features/common/view/search_and_select.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/lists/object_selection_list_page.h"

#include <QPointer>

// What the route screens of the order flows are made of. H is the flow's holder; its pages stand
// under the names every order flow's holder gives them (kSiparisArama, kSiparisInfo, ...).
template<typename H>
class OrderFlowRoute
{
public:
    // A flow's scan of the wedge's tokens.
    struct Scan
    {
        // The scan's name in the error log.
        QString name;
        // The other enabled handlers get a token the flow took too.
        bool passOn = false;
    };

    // Opens at the order search over a new holder; `fulfils`: from the start the holder matches
    // every read against the order's lines.
    static FlowRootScreen::Options options(bool fulfils = true)
    {
        FlowRootScreen::Options o;
        o.firstPage = H::kSiparisArama;
        o.createHolder = [fulfils] {
            auto holder = std::make_unique<H>();
            if (fulfils)
                holder->setAsFisKarsilama();
            return holder;
        };
        return o;
    }

    // Hands each token of the wedge to the holder's scan, with the screen as its context when
    // the scan takes one.
    static void registerScan(FlowRootScreen *screen, const Scan &scan)
    {
        QPointer<FlowRootScreen> context(screen);
        screen->registerScannerHandler([context, scan](CubitForLojistikFisiEdit &base,
                                                       const QString &token) {
            auto &holder = static_cast<H &>(base);
            if constexpr (requires(H & h, QWidget * w) { h.onBarcodeReaderSubmit(w, token); })
                AppErrorHandler::detach(holder.onBarcodeReaderSubmit(context, token), scan.name);
            else
                AppErrorHandler::detach(holder.onBarcodeReaderSubmit(token), scan.name);
            return !scan.passOn;
        });
    }

    // Shows `status` as the program's current work, again after every state of the holder.
    static void reportStatus(FlowRootScreen *screen,
                             CubitForLojistikFisiEdit *holder,
                             const QString &status)
    {
        const auto report = [status] {
            LupradinApplication::setCurrentStatus(status);
        };
        // Every build of the route reports it.
        QObject::connect(holder, &CubitBase::changed, screen, report);
        report();
    }

    // The pages of the names every scanning order flow has: the search, the summary, the line
    // list, the scanning page and the check (kKontrol) or save (kKayit) page, made as
    // Check(holder, saves, checkArgs...); and, where the holder names one, the carrier choice.
    template<typename Arama, typename Info, typename Liste, typename Okutma, typename Check>
    struct Pages
    {
        template<typename... CheckArgs>
        static std::optional<FlowPageSpec> page(CubitForLojistikFisiEdit *base,
                                                const QString &name,
                                                CheckArgs... checkArgs)
        {
            auto *holder = static_cast<H *>(base);
            if (name == H::kSiparisArama)
                return FlowPageSpec::of<Arama>(holder);
            if (name == H::kSiparisInfo)
                return FlowPageSpec::of<Info>(holder);
            if (name == H::kSiparisListe)
                return FlowPageSpec::of<Liste>(holder);
            if (name == H::kUrunOkutma)
                return FlowPageSpec::of<Okutma>(holder);
            if (name == H::kKontrol || name == H::kKayit)
                return FlowPageSpec::of<Check>(holder, name == H::kKayit, checkArgs...);
            if constexpr (requires { H::kTasiyiciSecim; }) {
                if (name == H::kTasiyiciSecim)
                    return carrierChoice(holder);
            }
            return std::nullopt;
        }

        // A flow that fulfils an order's lines by scanning: on its start the flow's scan takes
        // the wedge's tokens and the holder's onInit() runs.
        template<typename... CheckArgs>
        static FlowRootScreen::Options scanning(Scan scan, CheckArgs... checkArgs)
        {
            FlowRootScreen::Options o = options();
            o.onInit = [scan](FlowRootScreen *screen, CubitForLojistikFisiEdit *holder) {
                registerScan(screen, scan);
                static_cast<H *>(holder)->onInit();
            };
            o.pageFor = [checkArgs...](CubitForLojistikFisiEdit *holder, const QString &name) {
                return page(holder, name, checkArgs...);
            };
            return o;
        }
    };

    // The choice of the document's carrier, which leads back to the summary.
    static FlowPageSpec carrierChoice(H *holder)
    {
        return {&ObjectSelectionListPage::staticMetaObject, [holder] {
                    return SearchAndSelect::cariSelectionPage(
                            holder,
                            {.backPageName = H::kSiparisInfo,
                             .secimYapilan = QStringLiteral("tasiyici")});
                }};
    }
};
