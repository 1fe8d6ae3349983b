/*
 * Builds the two pick pages and gives each three callbacks: go back, take the tapped item, run a
 * search. Taking an item writes it to the document through the holder and then leaves by setPage.
 * A search fills its options at once and detaches a coroutine that puts the answer straight into
 * the page. Holder and page are held by QPointer, as either may be gone when a callback or an
 * answer arrives.
 */
#include "app/features/common/view/search_and_select.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/ui/lists/object_selection_list_page.h"

#include <QPointer>

namespace {

// Marks the page as searching, asks the list and shows its answer; the holder redraws at once
// and again when the answer is in.
QCoro::Task<> searchInto(QPointer<ObjectSelectionListPage> page,
                         QPointer<CubitForLojistikFisiEdit> holder,
                         QString list,
                         KavrentoSearchOptions options)
{
    // The page must be alive on entry, since it is used before any test; the holder may be null
    // throughout. The loading state is set before the refresh so that this redraw already shows
    // it.
    page->searchResult.setAsLoading();
    // The user waits for the answer: the page says so instead of "ARAMA YAPINIZ".
    page->isBusy = true;
    page->refresh();
    if (holder)
        holder->refreshScreen();
    // The answer lands in a local first, because the page may be closed during the wait. In that
    // case it is dropped.
    ListableItemSearchResult result
            = co_await KavrentoLupradin::getListAsSearchResult(list, std::move(options));
    if (!page)
        co_return;
    page->searchResult = std::move(result);
    // Cleared after the assignment, which replaces the whole result and its flags with it.
    page->searchResult.isLoading = false;
    page->isBusy = false;
    page->refresh();
    if (holder)
        holder->refreshScreen();
}

} // namespace

ObjectSelectionListPage *SearchAndSelect::ambarSelectionPage(CubitForLojistikFisiEdit *holder,
                                                             AmbarSelectionOptions options)
{
    QPointer<CubitForLojistikFisiEdit> guard(holder);
    // The options are captured by value, since the callbacks outlive this call. Without a forced
    // index the menu opens at 0; with forcedMenuIndex 2 and the default page name the call is
    // setPage("cari", 2).
    const auto back = [guard, options] {
        if (guard)
            guard->setPage(options.backPageName, options.forcedMenuIndex.value_or(0));
    };
    auto *page = new ObjectSelectionListPage(
            back,
            [guard, options, back](const SimpleListableItem &item) {
                if (!guard)
                    return;
                // The item is set before going back, so the page that opens finds the document
                // already changed.
                guard->setAmbarFromListableItem(item, options.toNereden);
                back();
            },
            [guard, options](ObjectSelectionListPage *shown, const QString &text) {
                if (!guard)
                    return;
                KavrentoSearchOptions search;
                search.searchText = text;
                search.params = options.params;
                // The document's type is read at each search, not when the page is built, so a
                // later change of type counts.
                search.source = guard->fis().getFisTuruAsString();
                QPointer<ObjectSelectionListPage> target(shown);
                const QString list = QStringLiteral("Ambar");
                AppErrorHandler::detach(searchInto(target, guard, list, std::move(search)),
                                        QStringLiteral("warehouse search"));
            });
    page->setObjectName(QStringLiteral("ambarSelectionPage"));
    return page;
}

ObjectSelectionListPage *SearchAndSelect::cariSelectionPage(CubitForLojistikFisiEdit *holder,
                                                            CariSelectionOptions options)
{
    QPointer<CubitForLojistikFisiEdit> guard(holder);
    // Decided once and captured as a plain flag. Any other text, the empty default included, means
    // the customer.
    const bool carrier = options.secimYapilan == QLatin1String("tasiyici");
    const auto back = [guard, options] {
        if (guard)
            guard->setPage(options.backPageName, 0);
    };
    auto *page = new ObjectSelectionListPage(
            back,
            [guard, carrier, back](const SimpleListableItem &item) {
                if (!guard)
                    return;
                if (carrier) {
                    // Only three fields of the item reach the carrier, and missing ones get
                    // defaults: an item with code "K1" alone becomes reference 0, code "K1" and an
                    // empty desc. The previous carrier is replaced as a whole.
                    JsonMap map;
                    map["reference"] = item.reference.value_or(0);
                    map["code"] = item.code.value_or(QString()).toStdString();
                    map["desc"] = item.desc.value_or(QString()).toStdString();
                    guard->fis().tasiyici = CariHesap::fromMap(map);
                    // The carrier is assigned directly to the document, a plain write that draws
                    // nothing, so the redraw is asked for here.
                    guard->refreshScreen();
                } else {
                    guard->setCariFromListableItem(item);
                }
                back();
            },
            [guard, carrier](ObjectSelectionListPage *shown, const QString &text) {
                if (!guard)
                    return;
                const QString logType = QStringLiteral("MyBarcodeReader SUBMIT");
                UtilForApp::log(QStringLiteral("SEARCH ACTION CALLED : ") + text,
                                {.logType = logType});
                UtilForApp::log(QStringLiteral("Submit text is : ") + text, {.logType = logType});
                KavrentoSearchOptions search;
                search.searchText = text;
                // Both picks search the same "Cari" list. The carrier's search differs by its
                // "tip" parameter, while a customer search leaves params unset.
                if (carrier) {
                    JsonMap params;
                    params["tip"] = "kargo";
                    search.params = params;
                }
                search.source = guard->fis().getFisTuruAsString();
                QPointer<ObjectSelectionListPage> target(shown);
                const QString list = QStringLiteral("Cari");
                AppErrorHandler::detach(searchInto(target, guard, list, std::move(search)),
                                        QStringLiteral("customer search"));
            });
    page->setObjectName(carrier ? QStringLiteral("tasiyiciSelectionPage")
                                : QStringLiteral("cariSelectionPage"));
    return page;
}
