/*
 * Draws the scanning page anew on each build around one kept scan field: the title slot hands that
 * field back, and the content slot picks its body from the state. An enabled search result wins,
 * then a line under edit, then the document's lines. User steps go through the flow's overrides,
 * and their coroutines are detached with a name for the error report. Since callbacks and
 * coroutines can outlive the draw that made them, they hold QPointers and test them before use.
 */
#include "app/features/common/view/sayfa_urun_okutma.h"

#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/page/widget_util_for_page.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The pointers are taken by value, so the suspended coroutine keeps its own guarded copies instead
// of relying on the caller's.
QCoro::Task<> readAndRefresh(QPointer<CubitForLojistikFisiEdit> holder,
                             QPointer<QWidget> context,
                             qint64 reference)
{
    if (!holder)
        co_return;
    co_await holder->callUrunOkutma(context, reference, 0);
    // The flow can be destroyed while the reading is awaited, so it is tested again. If the
    // reading throws, this redraw is skipped and the exception goes to the detached handler.
    if (holder)
        holder->refreshScreen();
}

// A task that is already done, for a callback that must return one even when the page is gone.
QCoro::Task<> nothing()
{
    co_return;
}

} // namespace

// `found` and `key` must be set in the params: both are dereferenced here without a test. `holder`
// may disappear later, which the submit callback allows for.
SayfaUrunOkutma::SayfaUrunOkutma(CubitForLojistikFisiEdit *holder, Params params)
    : PageForStdLojistikFisEdit(holder)
    , m_params(std::move(params))
{
    setObjectName(m_params.objectName);
    // The page opens on the lines, not on an earlier search.
    m_params.found->setAsDisabled();
    QPointer<CubitForLojistikFisiEdit> flow(holder);
    QPointer<SayfaUrunOkutma> self(this);
    // The name is built beforehand and captured by value, so the callback needs nothing from the
    // params.
    const QString where = m_params.name + QStringLiteral(" scan field");
    // m_reader is null until this call receives it, so the flow's key can be written only
    // afterwards.
    WidgetUtilForTemelLojistikFisi::getUrunBarcodeReader(
            m_reader, holder, m_params.found, [flow, self, where](const QString &text) {
                if (flow && self)
                    AppErrorHandler::detach(self->submitScan(text), where);
            });
    *m_params.key = m_reader;
    MyClock::after(0, this, [] { MyBarcodeReaderUtil::autoHideKeyboard(); });
}

// Uses the holder untested, so the flow must be alive. The line list ensures this by passing its
// `acts` test before calling here.
QCoro::Task<> SayfaUrunOkutma::clearLine(QWidget *, qint64 satirReference)
{
    return holder()->callKarsilamaSatirlariniTemizle(satirReference);
}

bool SayfaUrunOkutma::refusesLine(QWidget *, const FisSatiri &)
{
    return false;
}

QWidget *SayfaUrunOkutma::buildHeadingButton(QWidget *)
{
    return nullptr;
}

FisSatiriGuncellemeEkrani::SaveCallback SayfaUrunOkutma::readingSave(QWidget *)
{
    return {};
}

// Static, so it works from the arguments alone. It returns at once, and the lines change only when
// the detached reading has run.
void SayfaUrunOkutma::readFound(CubitForLojistikFisiEdit *holder,
                                QWidget *context,
                                qint64 reference)
{
    QPointer<CubitForLojistikFisiEdit> flow(holder);
    QPointer<QWidget> page(context);
    AppErrorHandler::detach(readAndRefresh(flow, page, reference), QStringLiteral("found product"));
}

QWidget *SayfaUrunOkutma::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    return m_reader;
}

QWidget *SayfaUrunOkutma::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);
    QWidget *button = buildHeadingButton(context);
    QWidget *title = WidgetUtilForText::text(
            context, m_params.heading, {.textTemplate = TextTemplate::boldPrimary});
    if (button) {
        // With a button, the stretch of 1 gives the title all the width the button leaves. Without
        // one, no row is made.
        auto *heading = new QHBoxLayout;
        heading->addWidget(button);
        heading->addWidget(title, 1);
        column->addLayout(heading);
    } else {
        column->addWidget(title);
    }
    CubitForLojistikFisiEdit *flow = holder();
    // With the flow gone only the heading is returned. buildLines() relies on this test, as it
    // dereferences the holder straight away.
    if (!flow)
        return body;
    QWidget *content = nullptr;
    // The order matters: search results cover even a line under edit until `found` is disabled
    // again. A line that is set while isSatirDuzenleniyor() is false still leads to the list.
    if (!m_params.found->isDisabled)
        content = buildProducts(context);
    else if (const auto line = flow->getSatirForEdit(); line && flow->isSatirDuzenleniyor())
        content = buildLineView(context, line);
    else
        content = buildLines();
    column->addWidget(content, 1);
    return body;
}

QWidget *SayfaUrunOkutma::buildProducts(QWidget *context)
{
    QPointer<CubitForLojistikFisiEdit> flow(holder());
    QPointer<SayfaUrunOkutma> self(this);
    QPointer<QWidget> page(context);
    return WidgetUtilForPage::verticalScroll(new ArananUrunListesi(
            m_params.found, [flow, self, page](const SimpleListableItem &item) {
                if (flow && self)
                    self->pickFound(page, item);
            }));
}

QWidget *SayfaUrunOkutma::buildLines()
{
    CubitForLojistikFisiEdit *holding = holder();
    QPointer<CubitForLojistikFisiEdit> flow(holding);
    QPointer<SayfaUrunOkutma> self(this);
    QPointer<QWidget> page(this);
    // The common gate of open, delete and edit. The pointers come first, because refusesLine() is
    // a virtual call on the page and needs it alive. Reversing the list skips this gate, as it
    // touches no line.
    const auto acts = [flow, self, page](const FisSatiri &line) {
        return flow && self && !self->refusesLine(page, line);
    };
    // A tap passes an empty srcType, while the edit callback below forwards the one the list
    // gives.
    const FisSatirListesi::SatirCallback open
            = [self, page, acts](std::shared_ptr<FisSatiri> line) {
                  if (acts(*line))
                      AppErrorHandler::detach(self->openLine(page, line->reference, QString()),
                                              QStringLiteral("line open"));
              };
    // Only one of tap and double tap gets `open`; the other stays an empty callback. siparisModu
    // is true when either source says so: alwaysFulfilment false with fisKarsilama true still
    // gives true. The reversed order is stored on the flow, so the next params start from the last
    // choice.
    FisSatirListesi::Params params{
            .fis = holding->state().fis,
            .siparisModu = m_params.alwaysFulfilment || holding->fis().fisKarsilama,
            .initialReversed = holding->linesReversed,
            .onDelete =
                    [self, page, acts](std::shared_ptr<FisSatiri> line) {
                        if (acts(*line))
                            AppErrorHandler::detach(self->clearLine(page, line->reference),
                                                    QStringLiteral("line readings"));
                    },
            .onEdit =
                    [self, page, acts](std::shared_ptr<FisSatiri> line, const QString &srcType) {
                        if (acts(*line))
                            AppErrorHandler::detach(self->openLine(page, line->reference, srcType),
                                                    QStringLiteral("line edit"));
                    },
            .onSatirDoubleTap = m_params.openOnTap ? FisSatirListesi::SatirCallback() : open,
            .onSatirTap = m_params.openOnTap ? open : FisSatirListesi::SatirCallback(),
            .onReverse =
                    [flow] {
                        if (flow)
                            flow->linesReversed = !flow->linesReversed;
                    },
            .showReverseToggle = m_params.showReverseToggle,
    };
    // An existing list is given the new params instead of being replaced. If it was destroyed with
    // an earlier frame, the QPointer reads null and a new one is made.
    if (m_lineList)
        m_lineList->setParams(std::move(params));
    else
        m_lineList = new FisSatirListesi(std::move(params));
    return m_lineList;
}

QWidget *SayfaUrunOkutma::buildLineView(QWidget *context, const std::shared_ptr<FisSatiri> &line)
{
    // Works on a copy, so m_params.lineView keeps the flow's own data and each draw sets its
    // callbacks afresh.
    SiparisSatiriGorunumu::Options options = m_params.lineView;
    QPointer<SayfaUrunOkutma> self(this);
    options.openLine = [self](QWidget *page, qint64 satirReference) {
        return self ? self->openLine(page, satirReference, QString()) : nothing();
    };
    options.onSaveBtnClick = readingSave(context);
    return SiparisSatiriGorunumu::build(
            context, holder(), line, m_params.openedFromList, m_editor, std::move(options));
}
