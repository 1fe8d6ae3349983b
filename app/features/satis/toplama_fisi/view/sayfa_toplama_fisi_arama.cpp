/*
 * Builds the search page of picking slips, whose four tabs follow the holder's menu index: quick
 * search, detailed search, the user's active slips, and orders to make a slip from. Submitted text
 * and taps start detached tasks; searches and record loads work on the results in `m_state`, from
 * which the tabs are drawn. Opening, restoring and creating a slip are left to `m_flow`. Tap and
 * submit handlers hold guarded pointers, because the page or the holder may be gone when they run.
 */
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_arama.h"

#include "app/features/satis/siparis_topla/view/sayfa_siparis_arama.h"
#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/html/my_html_renderer.h"

#include <QVBoxLayout>

namespace {

// Turns a `Task<bool>` into the plain task that the detached calls here use, dropping the answer.
// The task is taken by value, so it lives in this coroutine's frame until it is done.
QCoro::Task<> withoutResult(QCoro::Task<bool> task)
{
    co_await std::move(task);
}

} // namespace

// The holder goes to the base and is also kept in `m_flow` as `CubitForToplamaFisi`, the type that
// declares the slip calls such as `toplamaFisiniAc` and `geriYukle`.
SayfaToplamaFisiArama::SayfaToplamaFisiArama(CubitForToplamaFisi *holder)
    : SayfaSiparisAramaTemel(
            holder,
            QStringLiteral("sayfaToplamaFisiArama"),
            {QStringLiteral("Toplama Fişi"), QStringLiteral("Lütfen Toplamak Fişi Seçiniz")})
    , m_flow(holder)
{}

QWidget *SayfaToplamaFisiArama::buildForPageContent(QWidget *context,
                                                    CubitForLojistikFisiEdit *holder)
{
    const int tab = holder->getMenuIndex();
    // The active slips have no input field, so the one left from another tab is given up first.
    // Tab 3 decides this for itself, because its field depends on a right.
    if (tab == 2) {
        forgetField();
        return buildActiveSlips(context);
    }
    if (tab == 3)
        return buildOrdersTab(context);
    // Any index other than 1 to 3 falls back to the quick search, so 5 would show tab 0.
    return buildSearchTab(context, tab == 1 ? 1 : 0);
}

// Searches -----------------------------------------------------------------------------------

QCoro::Task<> SayfaToplamaFisiArama::search(QString text)
{
    // The lambda takes the text by value because it may run after this method has returned. It
    // asks the flow for the menu index when the request is built, and only tab 1 passes true for
    // the detailed filter.
    SearchRequest request = [this, text](CubitForLojistikFisiEdit &flow) {
        return ListSearch{.listName = QStringLiteral("toplama_fisi"),
                          .params = m_state.openOrdersBody(flow.getMenuIndex() == 1),
                          .searchText = text,
                          .source = QStringLiteral("siparis_toplama"),
                          .parser = &CubitForLojistikFisiEdit::parseListItemStd,
                          .into = m_state.fisSearchResult};
    };
    return runSearch(std::move(request));
}

QCoro::Task<> SayfaToplamaFisiArama::searchOrders(QString text)
{
    SearchRequest request = [this, text](CubitForLojistikFisiEdit &) {
        // The filter values last set on the detailed slip search.
        return pickingOrders(true, text);
    };
    return runSearch(std::move(request));
}

QCoro::Task<> SayfaToplamaFisiArama::toplamaListemiYukle(std::optional<qint64> deleteRef)
{
    // Three cases follow from `deleteRef`. Without a value the list is just read; with 12, a
    // cancel of record 12 goes along and the body carries `delete_reference` 12; with 0, the body
    // carries the 0 but nothing is cancelled.
    std::optional<RecordCancel> cancel;
    if (deleteRef && *deleteRef > 0) {
        JsonMap cancelBody;
        cancelBody["reference"] = *deleteRef;
        // This is the slip now in the holder, which need not be the record being cancelled. It is
        // 0 when the holder is gone.
        cancelBody["fis_reference"] = m_flow ? m_flow->getFisReference() : 0;
        cancel = RecordCancel{QStringLiteral("ToplamaFisi/ToplamaIptal"),
                              std::move(cancelBody),
                              QStringLiteral("slip cancel")};
    }
    JsonMap body;
    if (deleteRef)
        body["delete_reference"] = *deleteRef;
    // The active slips are read into the same result the slip searches use, so tabs 0, 1 and 2 all
    // draw from one list.
    return loadRecords(QStringLiteral("toplama_fisi_toplama"),
                       std::move(body),
                       m_state.fisSearchResult,
                       std::move(cancel));
}

MyBarcodeReader *SayfaToplamaFisiArama::ensureField(int tab)
{
    QPointer<SayfaToplamaFisiArama> self(this);
    // Fixed when the field is set up and copied into the handler, so a submit goes to the search
    // of the tab the field was asked for, without looking at the menu index again.
    const bool orders = tab == 3;
    return fieldFor(tab,
                    {.objectName = QStringLiteral("toplamaFisiAramaField"),
                     .look = {.hint = orders ? QStringLiteral("Sipariş No / Cari")
                                             : QStringLiteral("Fiş No / Sipariş No / Cari")},
                     .onSubmit =
                             [self, orders](const QString &text) {
                                 if (!self)
                                     return;
                                 AppErrorHandler::detach(orders ? self->searchOrders(text)
                                                                : self->search(text),
                                                         QStringLiteral("slip search"));
                             },
                     // The orders' field has no filter to reset.
                     .onClear = orders ? std::function<void()>([] {}) : resetFilterOnClear()});
}

// Tabs 0 and 1 -------------------------------------------------------------------------------

QWidget *SayfaToplamaFisiArama::buildSearchTab(QWidget *context, int tab)
{
    // A reference to the page's own state, not a copy: its address is handed to `searchTab` below,
    // so it must not point at a local.
    const ListableItemSearchResult &result = *m_state.fisSearchResult;
    QLayout *heading = countedHeading(context,
                                      tab == 1 ? QStringLiteral("Detaylı Fiş Arama")
                                               : QStringLiteral("Toplama Fişi Arama"),
                                      result,
                                      tab == 0 ? QStringLiteral("acikFisSayisi") : QString());
    MyBarcodeReader *field = ensureField(tab);
    return searchTab(context,
                     {.headingRow = heading,
                      .field = field,
                      .extras = noticeAndFilter(context, result, tab == 1),
                      .result = &result,
                      .notFoundText = QStringLiteral("Toplama Fişi Bulunamadı"),
                      .card = [this](QWidget *c, const SimpleListableItem &row, int position) {
                          return slipCard(c, row, position);
                      }});
}

QWidget *SayfaToplamaFisiArama::slipCard(QWidget *context,
                                         const SimpleListableItem &row,
                                         int position)
{
    const JsonMap a = row.attributes.value_or(JsonMap());
    // The shared card content comes first, since the slip's HTML is added to the column inside it.
    QWidget *content = cardContent(
            context, QStringLiteral("fisKarti"), QStringLiteral("Fiş No : "), row, position);
    const QString html = attr(a, "html");
    if (!html.isEmpty()) {
        QWidget *view = MyHtmlRenderer::smart(html);
        // A tap anywhere on the card opens the slip.
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        cardColumn(content)->addWidget(view);
    }
    // The handler gets copies of the reference and the error text. `row` is only a reference to a
    // list item, and a later search may replace the list while the card can still be tapped.
    QPointer<CubitForToplamaFisi> flow(m_flow);
    QPointer<QWidget> page(this);
    const qint64 reference = row.reference.value_or(0);
    const QString error = attr(a, "err_msg");
    QWidget *card = cardButton(context, content, position, [flow, page, reference, error] {
        if (!flow)
            return;
        // A slip that came with an error text is still listed, but a tap shows the text and
        // neither loads nor claims the slip.
        if (!error.isEmpty()) {
            flow->showMessage(page, error, MessageTypes::error);
            return;
        }
        AppErrorHandler::detach(flow->toplamaFisiniAc(page, reference),
                                QStringLiteral("slip card"));
    });
    card->setProperty("fisRef", reference);
    return card;
}

// Tab 2 --------------------------------------------------------------------------------------

QWidget *SayfaToplamaFisiArama::buildActiveSlips(QWidget *context)
{
    QPointer<SayfaToplamaFisiArama> self(this);
    QPointer<CubitForToplamaFisi> flow(m_flow);
    return activeTab(context,
                     {.heading = QStringLiteral("Toplama Fişleri"),
                      .hint = QStringLiteral(
                              "Toplama kaydını iptal etmek için lütfen ilgili fişe tıklayınız."),
                      .result = m_state.fisSearchResult.get(),
                      .titlePrefix = QStringLiteral("Fiş No : "),
                      .dateAsItCame = true,
                      .onReload =
                              [self] {
                                  if (self)
                                      AppErrorHandler::detach(self->toplamaListemiYukle(),
                                                              QStringLiteral("active slips"));
                              },
                      .onDelete =
                              [self](const SimpleListableItem &record) {
                                  // A record without a reference gives 0, which
                                  // `toplamaListemiYukle` treats as a plain reload with no cancel.
                                  if (self)
                                      AppErrorHandler::detach(self->toplamaListemiYukle(
                                                                      record.reference.value_or(0)),
                                                              QStringLiteral("slip cancel"));
                              },
                      .onRestore =
                              [flow, self](const SimpleListableItem &record) {
                                  if (flow)
                                      AppErrorHandler::detach(flow->geriYukle(self, record),
                                                              QStringLiteral("slip restore"));
                              }});
}

// Tab 3 --------------------------------------------------------------------------------------

QWidget *SayfaToplamaFisiArama::buildOrdersTab(QWidget *context)
{
    QWidget *heading = line(context, QStringLiteral("Siparişler"), TextTemplate::boldPrimary);
    // Making a slip from an order needs the order-picking right. Without it the tab shows only the
    // heading and a notice, and the orders' field and list are not built.
    if (!hasRight(QStringLiteral("satis.siparis_topla"))) {
        // No field is shown in this branch, so one kept from an earlier tab must not stay behind
        // as the current field.
        forgetField();
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->setContentsMargins(8, 8, 8, 8);
        column->setSpacing(6);
        column->addWidget(heading);
        QWidget *alert = WidgetUtilForAlert::alert(
                QStringLiteral("Toplama fişi oluşturmak için yetkiniz yoktur."));
        alert->setObjectName(QStringLiteral("yetkiYok"));
        column->addWidget(alert);
        column->addStretch(1);
        return body;
    }
    return searchTab(context,
                     {.heading = heading,
                      .field = ensureField(3),
                      .result = m_state.orderSearchResult.get(),
                      .card = [this](QWidget *c, const SimpleListableItem &row, int position) {
                          return orderCard(c, row, position);
                      }});
}

QWidget *SayfaToplamaFisiArama::orderCard(QWidget *context,
                                          const SimpleListableItem &row,
                                          int position)
{
    // The content comes from the order-picking search page, so an order looks the same in both
    // places and a change there shows here too.
    QWidget *content = SayfaSiparisArama::orderCardContent(context, row, position);
    QPointer<CubitForToplamaFisi> flow(m_flow);
    QPointer<QWidget> page(this);
    const qint64 reference = row.reference.value_or(0);
    QWidget *card = cardButton(context, content, position, [flow, page, reference] {
        // The page is needed as well as the flow, because the question opens over it.
        if (!flow || !page)
            return;
        // Creating the slip changes data on the server, so a tap only asks; the request goes out
        // from `onOk`.
        CustomAlertDialog::show(
                page,
                {.title = QStringLiteral("Otomatik Toplama Fişi Oluşturulacaktır"),
                 .message = QStringLiteral("Devam Etmek İstiyor Musunuz?"),
                 .onCancel = [](CustomAlertDialog *dialog) { dialog->closeWith(); },
                 .onOk =
                         [flow, page, reference](CustomAlertDialog *dialog) {
                             dialog->closeWith();
                             // Time passes between the tap and the answer, so the flow is tested
                             // again here, not just when the question opened.
                             if (!flow)
                                 return;
                             // The answer carries no news, as this call returns false on each
                             // path. The new slip is opened inside it, so the result can be
                             // dropped.
                             QCoro::Task<bool> made
                                     = flow->siparistenToplamaFisiOlustur(page, reference);
                             AppErrorHandler::detach(withoutResult(std::move(made)),
                                                     QStringLiteral("slip from order"));
                         }});
    });
    card->setProperty("siparisRef", reference);
    return card;
}
