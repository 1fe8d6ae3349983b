#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_arama.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_arama.h"
#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/circular_progress.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/lists/slidable_row.h"
#include "shared/ui/lists/widget_util_for_animation.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kToplama = QStringLiteral("siparis_toplama");

bool hasRight(const QString &code)
{
    return KavrentoApplication::getApp().permissionManager.hasPermission(code);
}

QString attr(const JsonMap &map, const char *key)
{
    return UtilForMap::getAsString(map, key, QString());
}

QWidget *line(QWidget *context, const QString &text, TextTemplate style)
{
    return WidgetUtilForText::text(context, text, {.textTemplate = style});
}

QCoro::Task<> withoutResult(QCoro::Task<bool> task)
{
    co_await std::move(task);
}

JsonMap listBody(bool detailed, const SayfaSiparisAramaState &state)
{
    JsonMap body;
    body["filter_template"] = "acik_siparisler";
    if (detailed)
        body = UtilForMap::merge(body, state.detailedFilterFields());
    body["template"] = "lupradin";
    return body;
}

} // namespace

SayfaToplamaFisiArama::SayfaToplamaFisiArama(CubitForToplamaFisi *holder)
    : PageForStdLojistikFisEdit(holder)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaToplamaFisiArama"));
}

QWidget *SayfaToplamaFisiArama::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *title = new QWidget;
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(line(context, QStringLiteral("Toplama Fişi"), TextTemplate::topTitle));
    column->addWidget(line(
            context, QStringLiteral("Lütfen Toplamak Fişi Seçiniz"), TextTemplate::topTitleDesc));
    return title;
}

QWidget *SayfaToplamaFisiArama::buildForPageContent(QWidget *context,
                                                    CubitForLojistikFisiEdit *holder)
{
    const int tab = holder->getMenuIndex();
    if (tab == 2) {
        m_fieldTab = -1;
        return buildActiveSlips(context);
    }
    if (tab == 3)
        return buildOrdersTab(context);
    return buildSearchTab(context, tab == 1 ? 1 : 0);
}

// Searches -----------------------------------------------------------------------------------

QCoro::Task<> SayfaToplamaFisiArama::search(QString text)
{
    QPointer<SayfaToplamaFisiArama> self(this);
    if (!m_flow)
        co_return;
    m_flow->setAsLoading();
    KavrentoSearchOptions options;
    options.customParser = &CubitForLojistikFisiEdit::parseListItemStd;
    options.params = listBody(m_flow->getMenuIndex() == 1, m_state);
    options.searchText = text;
    options.source = kToplama;
    ListableItemSearchResult answer = co_await KavrentoLupradin::getListAsSearchResult(
            QStringLiteral("toplama_fisi"), std::move(options));
    if (!self || !m_flow)
        co_return;
    *m_state.fisSearchResult = std::move(answer);
    m_flow->setAsReady();
    m_flow->refreshScreen();
}

QCoro::Task<> SayfaToplamaFisiArama::searchOrders(QString text)
{
    QPointer<SayfaToplamaFisiArama> self(this);
    if (!m_flow)
        co_return;
    m_flow->setAsLoading();
    KavrentoSearchOptions options;
    options.customParser = &CubitForLojistikFisiEdit::parseListItem;
    // The filter values last set on the detailed slip search.
    options.params = listBody(true, m_state);
    options.searchText = text;
    options.source = kToplama;
    ListableItemSearchResult answer = co_await KavrentoLupradin::getListAsSearchResult(
            QStringLiteral("siparis_satis"), std::move(options));
    if (!self || !m_flow)
        co_return;
    *m_state.orderSearchResult = std::move(answer);
    m_flow->setAsReady();
    m_flow->refreshScreen();
}

QCoro::Task<> SayfaToplamaFisiArama::toplamaListemiYukle(std::optional<qint64> deleteRef)
{
    QPointer<SayfaToplamaFisiArama> self(this);
    m_state.fisSearchResult->setAsLoading();
    if (deleteRef && *deleteRef > 0) {
        JsonMap cancel;
        cancel["reference"] = *deleteRef;
        cancel["fis_reference"] = m_flow ? m_flow->getFisReference() : 0;
        AppErrorHandler::detach(
                [](JsonMap b) -> QCoro::Task<> {
                    co_await KavrentoApplication::getDefApiResultOnce(
                            QStringLiteral("ToplamaFisi/ToplamaIptal"), std::move(b));
                }(std::move(cancel)),
                QStringLiteral("slip cancel"));
    }
    if (m_flow)
        m_flow->refreshScreen();
    JsonMap body;
    if (deleteRef)
        body["delete_reference"] = *deleteRef;
    KavrentoSearchOptions options;
    options.params = std::move(body);
    ListableItemSearchResult answer = co_await KavrentoLupradin::getListAsSearchResult(
            QStringLiteral("toplama_fisi_toplama"), std::move(options));
    if (!self)
        co_return;
    *m_state.fisSearchResult = std::move(answer);
    m_state.fisSearchResult->setAsReady();
    if (m_flow)
        m_flow->refreshScreen();
}

void SayfaToplamaFisiArama::ensureField(int tab)
{
    if (m_field && m_fieldTab == tab)
        return;
    QPointer<SayfaToplamaFisiArama> self(this);
    const bool orders = tab == 3;
    m_field = new MyBarcodeReader({
            .hintText = orders ? QStringLiteral("Sipariş No / Cari")
                               : QStringLiteral("Fiş No / Sipariş No / Cari"),
            .showCameraButton = false,
            .autoFocus = false,
            .clearOnSubmit = true,
            .submitOnFirstFrame = true,
            .useRawKeyboard = false,
            .startInTokenMode = false,
            .onSubmit =
                    [self, orders](const QString &text, MyBarcodeReader *) {
                        if (!self)
                            return;
                        AppErrorHandler::detach(orders ? self->searchOrders(text)
                                                       : self->search(text),
                                                QStringLiteral("slip search"));
                    },
            .onClear =
                    [self, orders](MyBarcodeReader *) {
                        if (orders || !self || !self->m_flow || !self->m_flow->isMenuIndexEquals()
                            || !self->m_state.filterKey)
                            return;
                        self->m_state.resetFilter();
                    },
    });
    m_field->setObjectName(QStringLiteral("toplamaFisiAramaField"));
    m_fieldTab = tab;
}

// Tabs 0 and 1 -------------------------------------------------------------------------------

QWidget *SayfaToplamaFisiArama::buildSearchTab(QWidget *context, int tab)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    const ListableItemSearchResult &result = *m_state.fisSearchResult;

    auto *heading = new QHBoxLayout;
    heading->addWidget(line(context,
                            tab == 1 ? QStringLiteral("Detaylı Fiş Arama")
                                     : QStringLiteral("Toplama Fişi Arama"),
                            TextTemplate::boldPrimary),
                       1);
    if (tab == 0 && hasRight(QStringLiteral("pref.sadece_atananlar"))) {
        QWidget *count = line(context,
                              attr(result.attributes, "length") + QLatin1Char('/')
                                      + attr(result.attributes, "toplam_acik_siparis"),
                              TextTemplate::boldPrimary);
        count->setObjectName(QStringLiteral("acikFisSayisi"));
        heading->addWidget(count);
    }
    column->addLayout(heading);
    ensureField(tab);
    column->addWidget(m_field);
    if (QWidget *notice = SayfaSiparisArama::transferNotice(context, result.attributes))
        column->addWidget(notice);

    if (tab == 1)
        column->addWidget(m_state.filterWidget());

    if (!result.hasItems() && !m_flow->isPageLoading())
        column->addWidget(WidgetUtilForTemelLojistikFisi::siparisBulunamadi(
                context, TextTemplate::bold, QStringLiteral("Toplama Fişi Bulunamadı")));
    QList<QWidget *> cards;
    for (int i = 0; i < result.itemList.size(); ++i)
        cards << slipCard(context, result.itemList.at(i), i);
    if (!cards.isEmpty())
        column->addWidget(WidgetUtilForAnimation::listViewWithSlide(cards), 1);
    else
        column->addStretch(1);
    return body;
}

QWidget *SayfaToplamaFisiArama::slipCard(QWidget *context,
                                         const SimpleListableItem &row,
                                         int position)
{
    const JsonMap a = row.attributes.value_or(JsonMap());
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("fisKarti"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(2);
    column->addWidget(line(context,
                           QString::number(position + 1) + QStringLiteral(". Fiş No : ")
                                   + row.code.value_or(QString()),
                           TextTemplate::bold));
    const QString html = attr(a, "html");
    if (!html.isEmpty()) {
        QWidget *view = MyHtmlRenderer::smart(html);
        // A tap anywhere on the card opens the slip.
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(view);
    }
    QPointer<CubitForToplamaFisi> flow(m_flow);
    QPointer<QWidget> page(this);
    const qint64 reference = row.reference.value_or(0);
    const QString error = attr(a, "err_msg");
    QWidget *card = WidgetUtilForButtons::button(
            context,
            QString(),
            [flow, page, reference, error] {
                if (!flow)
                    return;
                if (!error.isEmpty()) {
                    flow->showMessage(page, error, MessageTypes::error);
                    return;
                }
                AppErrorHandler::detach(flow->toplamaFisiniAc(page, reference),
                                        QStringLiteral("slip card"));
            },
            {.borderRadius = 8,
             .contentWidget = content,
             .primaryColor = WidgetUtilForTemelLojistikFisi::paletteColorFor(position)});
    card->setProperty("fisRef", reference);
    return card;
}

// Tab 2 --------------------------------------------------------------------------------------

QWidget *SayfaToplamaFisiArama::buildActiveSlips(QWidget *context)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(line(context, QStringLiteral("Toplama Fişleri"), TextTemplate::boldPrimary));
    column->addWidget(WidgetUtilForText::text(
            context,
            QStringLiteral("Toplama kaydını iptal etmek için lütfen ilgili fişe tıklayınız."),
            {}));
    QPointer<SayfaToplamaFisiArama> self(this);
    column->addWidget(WidgetUtilForButtons::reloadButton([self] {
        if (self)
            AppErrorHandler::detach(self->toplamaListemiYukle(), QStringLiteral("active slips"));
    }));
    const ListableItemSearchResult &result = *m_state.fisSearchResult;
    if (result.isLoading) {
        column->addWidget(new CircularProgress(ThemeData::current().colorScheme.primary, 60),
                          0,
                          Qt::AlignHCenter);
        column->addStretch(1);
        return body;
    }
    QPointer<CubitForToplamaFisi> flow(m_flow);
    QList<QWidget *> rows;
    for (const SimpleListableItem &record : result.itemList) {
        const qint64 reference = record.reference.value_or(0);
        rows << SayfaSiparisArama::activeRecordRow(
                context,
                record,
                QStringLiteral("Fiş No : "),
                m_flow,
                [self, reference] {
                    if (self)
                        AppErrorHandler::detach(self->toplamaListemiYukle(reference),
                                                QStringLiteral("slip cancel"));
                },
                [flow, self, record] {
                    if (flow)
                        AppErrorHandler::detach(flow->geriYukle(self, record),
                                                QStringLiteral("slip restore"));
                },
                true);
    }
    if (!rows.isEmpty())
        column->addWidget(WidgetUtilForAnimation::listViewWithSlide(rows), 1);
    else
        column->addStretch(1);
    return body;
}

// Tab 3 --------------------------------------------------------------------------------------

QWidget *SayfaToplamaFisiArama::buildOrdersTab(QWidget *context)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    column->addWidget(line(context, QStringLiteral("Siparişler"), TextTemplate::boldPrimary));
    if (!hasRight(QStringLiteral("satis.siparis_topla"))) {
        m_fieldTab = -1;
        QWidget *alert = WidgetUtilForAlert::alert(
                QStringLiteral("Toplama fişi oluşturmak için yetkiniz yoktur."));
        alert->setObjectName(QStringLiteral("yetkiYok"));
        column->addWidget(alert);
        column->addStretch(1);
        return body;
    }
    ensureField(3);
    column->addWidget(m_field);
    const ListableItemSearchResult &result = *m_state.orderSearchResult;
    if (!result.hasItems() && !m_flow->isPageLoading())
        column->addWidget(
                WidgetUtilForTemelLojistikFisi::siparisBulunamadi(context, TextTemplate::bold));
    QList<QWidget *> cards;
    for (int i = 0; i < result.itemList.size(); ++i)
        cards << orderCard(context, result.itemList.at(i), i);
    if (!cards.isEmpty())
        column->addWidget(WidgetUtilForAnimation::listViewWithSlide(cards), 1);
    else
        column->addStretch(1);
    return body;
}

QWidget *SayfaToplamaFisiArama::orderCard(QWidget *context,
                                          const SimpleListableItem &row,
                                          int position)
{
    QWidget *content = SayfaSiparisArama::orderCardContent(context, row, position);
    QPointer<CubitForToplamaFisi> flow(m_flow);
    QPointer<QWidget> page(this);
    const qint64 reference = row.reference.value_or(0);
    QWidget *card = WidgetUtilForButtons::button(
            context,
            QString(),
            [flow, page, reference] {
                if (!flow || !page)
                    return;
                CustomAlertDialog::show(
                        page,
                        {.title = QStringLiteral("Otomatik Toplama Fişi Oluşturulacaktır"),
                         .message = QStringLiteral("Devam Etmek İstiyor Musunuz?"),
                         .onCancel = [](CustomAlertDialog *dialog) { dialog->closeWith(); },
                         .onOk =
                                 [flow, page, reference](CustomAlertDialog *dialog) {
                                     dialog->closeWith();
                                     if (!flow)
                                         return;
                                     QCoro::Task<bool> made
                                             = flow->siparistenToplamaFisiOlustur(page, reference);
                                     AppErrorHandler::detach(withoutResult(std::move(made)),
                                                             QStringLiteral("slip from order"));
                                 }});
            },
            {.borderRadius = 8,
             .contentWidget = content,
             .primaryColor = WidgetUtilForTemelLojistikFisi::paletteColorFor(position)});
    card->setProperty("siparisRef", reference);
    return card;
}
