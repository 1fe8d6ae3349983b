/*
 * Runs a product search whose answer comes back through callbacks, and turns it into a read line,
 * a listed result or the flow's own handling. The callbacks share the flow's result object and
 * watch the holder through a guarded pointer, so an answer that arrives after the holder is gone
 * changes nothing. The scan field is looked up again by key at the answer, not kept as a widget
 * pointer. The same read helper serves the single selection here and a pick from the list.
 */
#include "app/features/common/state/flow_product_search.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/page/page_navigator.h"

#include <QPointer>

namespace {

// The search reports through its callbacks; nobody waits for its result.
QCoro::Task<> withoutResult(QCoro::Task<ListableItemSearchResult> search)
{
    co_await std::move(search);
}

} // namespace

void FlowProductSearch::run(CubitForLojistikFisiEdit &holder,
                            std::shared_ptr<ListableItemSearchResult> result,
                            const MyBarcodeReaderUtil::Key *key,
                            const QString &text,
                            JsonMap extraData,
                            OnNone onNone,
                            UrunOkutmaOptions readOptions,
                            OnSingle onSingle)
{
    // The result and the key live in the holder: they are touched only while it lives.
    QPointer<CubitForLojistikFisiEdit> self(&holder);
    // The field the search started from; the page may have made it anew by the answer, so
    // the answer asks the key for the field on screen then.
    const bool fromField = MyBarcodeReaderUtil::getCurrentContext(*key) != nullptr;
    // A search started without a field on screen stays without one: this gives null even if a
    // field has appeared since, and a selected product is then not read.
    const auto field = [key, fromField]() -> QWidget * {
        return fromField ? MyBarcodeReaderUtil::getCurrentContext(*key) : nullptr;
    };
    result->setAsLoading();
    holder.refreshScreen();
    auto onSelected = [self, result, key, field, readOptions, onSingle = std::move(onSingle)](
                              const SimpleListableItem &item) {
        if (!self)
            return;
        // The result leaves its loading state before the field check, so a selection that cannot
        // be read does not keep the list waiting.
        result->setAsDisabled();
        QWidget *context = field();
        if (!context)
            return;
        if (onSingle) {
            onSingle(item, context);
            return;
        }
        readPicked(*self,
                   *key,
                   context,
                   item.reference.value_or(0),
                   UtilForMap::getAsInt(item.getAttributes(), "birim", 0),
                   readOptions);
    };
    // Copies the answer into the shared object instead of replacing the object, so whoever holds
    // the same pointer sees the rows.
    auto onMultiple = [self, result](const ListableItemSearchResult &answer) {
        if (self)
            *result = answer;
    };
    auto onNoResult
            = [self, field, onNone = std::move(onNone)](const ListableItemSearchResult &answer) {
                  if (self)
                      onNone(answer, field());
              };
    auto onFinal = [self, result] {
        if (!self)
            return;
        if (result->hasItems())
            result->setAsReady();
        else
            result->setAsDisabled();
        self->refreshScreen();
    };
    const bool smart = true;
    QCoro::Task<ListableItemSearchResult> search
            = KavrentoLupradin::getUrunSearchResult(text,
                                                    std::move(onFinal),
                                                    std::move(onMultiple),
                                                    std::move(onNoResult),
                                                    std::move(onSelected),
                                                    smart,
                                                    std::move(extraData));
    // Detached, so run returns while the search is still pending; the label goes to the error
    // handler with it.
    AppErrorHandler::detach(withoutResult(std::move(search)), QStringLiteral("Listele/Urun"));
}

void FlowProductSearch::readPicked(CubitForLojistikFisiEdit &holder,
                                   const MyBarcodeReaderUtil::Key &key,
                                   QWidget *context,
                                   qint64 reference,
                                   qint64 unit,
                                   UrunOkutmaOptions readOptions)
{
    // A QCoro task starts at once, so the read has already run up to its first suspension when the
    // field is emptied below.
    AppErrorHandler::detach(holder.callUrunOkutma(context, reference, unit, std::move(readOptions)),
                            QStringLiteral("Oku/Urun"));
    MyBarcodeReaderUtil::clearTextField(key);
}

bool FlowProductSearch::refusesPick(CubitForLojistikFisiEdit &holder,
                                    ListableItemSearchResult &result,
                                    QWidget *context,
                                    qint64 reference,
                                    const Ambar &warehouse)
{
    const std::shared_ptr<FisSatiri> edited
            = holder.isSatirDuzenleniyor() ? holder.getSatirForEdit() : nullptr;
    // With shelf places required and 3 pieces on a line of product 10, a pick of product 11 is
    // refused, while product 10 again or a line at quantity 0 passes. A context that is no longer
    // mounted also passes, without a message.
    if (!edited || edited->getUrunRef() == reference
        || !warehouse.requiredRafYeriSelection.value_or(false) || edited->miktar <= 0
        || !PageNavigator::instance().isMounted(context))
        return false;
    holder.showMessage(
            context, QStringLiteral("Miktar Dolu İken Raf Yeri Boş Olamaz!"), MessageTypes::error);
    result.clear();
    holder.refreshScreen();
    return true;
}
