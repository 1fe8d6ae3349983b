#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_arama.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/satis/siparis_sevk/state/cubit_for_siparis_sevk.h"
#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/circular_progress.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/lists/slidable_row.h"
#include "shared/ui/lists/widget_util_for_animation.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString attr(const JsonMap &map, const char *key)
{
    return UtilForMap::getAsString(map, key, QString());
}

QWidget *line(QWidget *context, const QString &text, TextTemplate style)
{
    return WidgetUtilForText::text(context, text, {.textTemplate = style});
}

} // namespace

SayfaSiparisSevkArama::SayfaSiparisSevkArama(CubitForLojistikFisiEdit *holder)
    : PageForStdLojistikFisEdit(holder)
{
    setObjectName(QStringLiteral("sayfaSiparisSevkArama"));
}

QString SayfaSiparisSevkArama::satirSayisiText(const QString &read, const QString &total)
{
    if (read == total)
        return read + QStringLiteral(" SATIR");
    return read + QStringLiteral(" SATIR / ") + total + QStringLiteral(" SATIR");
}

QString SayfaSiparisSevkArama::titleText() const
{
    return QStringLiteral("SİPARİŞ SEVK");
}

QString SayfaSiparisSevkArama::listName() const
{
    return QStringLiteral("siparis_satis");
}

JsonMap SayfaSiparisSevkArama::searchBody(bool detailed) const
{
    JsonMap body;
    body["filter_template"] = "acik_siparisler";
    if (detailed)
        body = UtilForMap::merge(body, m_state.detailedFilterFields(true));
    body["template"] = "lupradin";
    return body;
}

QWidget *SayfaSiparisSevkArama::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *title = new QWidget;
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(line(context, titleText(), TextTemplate::topTitle));
    column->addWidget(line(context,
                           QStringLiteral("Lütfen Sevk İçin Siparişi Seçiniz"),
                           TextTemplate::topTitleDesc));
    return title;
}

QWidget *SayfaSiparisSevkArama::buildForPageContent(QWidget *context,
                                                    CubitForLojistikFisiEdit *holder)
{
    const int tab = holder->getMenuIndex();
    if (tab == 2) {
        // Coming back to a search tab makes a new field, which searches once more.
        if (m_field) {
            m_field->deleteLater();
            m_field = nullptr;
        }
        return buildCheckedPicks(context);
    }
    return buildSearchTab(context, tab == 1 ? 1 : 0);
}

QCoro::Task<> SayfaSiparisSevkArama::search(QString text)
{
    QPointer<SayfaSiparisSevkArama> self(this);
    QPointer<CubitForLojistikFisiEdit> flow(holder());
    if (!flow)
        co_return;
    flow->setAsLoading();
    KavrentoSearchOptions options;
    options.customParser = &CubitForLojistikFisiEdit::parseListItem;
    options.params = searchBody(flow->getMenuIndex() == 1);
    options.searchText = text;
    options.source = QStringLiteral("siparis_sevk");
    ListableItemSearchResult answer
            = co_await KavrentoLupradin::getListAsSearchResult(listName(), std::move(options));
    if (!self || !flow)
        co_return;
    *m_state.orderSearchResult = std::move(answer);
    flow->setAsReady();
    flow->refreshScreen();
}

QWidget *SayfaSiparisSevkArama::buildSearchTab(QWidget *context, int tab)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    column->addWidget(line(context,
                           tab == 1 ? QStringLiteral("Detaylı Sipariş Arama")
                                    : QStringLiteral("Sipariş Arama"),
                           TextTemplate::boldPrimary));

    if (!m_field) {
        QPointer<SayfaSiparisSevkArama> self(this);
        m_field = new MyBarcodeReader({
                .hintText = QStringLiteral("Sipariş No / Cari"),
                .showCameraButton = false,
                .autoFocus = false,
                .clearOnSubmit = true,
                .refreshOnCallback = tab == 0,
                .submitOnFirstFrame = true,
                .useRawKeyboard = false,
                .startInTokenMode = false,
                .onSubmit =
                        [self](const QString &text, MyBarcodeReader *) {
                            if (self)
                                AppErrorHandler::detach(self->search(text),
                                                        QStringLiteral("shipping search"));
                        },
                .onClear =
                        [self](MyBarcodeReader *) {
                            if (!self || !self->holder() || !self->holder()->isMenuIndexEquals()
                                || !self->m_state.filterKey)
                                return;
                            self->m_state.resetFilter();
                        },
        });
        m_field->setObjectName(QStringLiteral("siparisAramaField"));
    }
    column->addWidget(m_field);

    if (tab == 1) {
        if (!m_filter) {
            QPointer<SayfaSiparisSevkArama> self(this);
            m_filter = new FilterWidget({
                    .dateRange = m_state.dateRangeFilter,
                    .onDateRange
                    = [self](const DateTimeRange &range) -> std::optional<DateTimeRange> {
                        if (self)
                            self->m_state.dateRangeFilter = range;
                        return range;
                    },
                    .onSiparisNo =
                            [self](const QString &text) {
                                if (self)
                                    self->m_state.fisnoFilter = text;
                            },
                    .onCari =
                            [self](const QString &text) {
                                if (self)
                                    self->m_state.cariFilter = text;
                            },
            });
            m_state.filterKey = m_filter;
        }
        column->addWidget(m_filter);
    }

    const ListableItemSearchResult &result = *m_state.orderSearchResult;
    if (!result.hasItems() && !holder()->isPageLoading())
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

QWidget *SayfaSiparisSevkArama::card(QWidget *context,
                                     const QList<QWidget *> &lines,
                                     int position,
                                     std::function<void()> onTap)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("siparisKarti"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(2);
    for (QWidget *w : lines)
        column->addWidget(w);
    return WidgetUtilForButtons::button(
            context,
            QString(),
            std::move(onTap),
            {.borderRadius = 8,
             .contentWidget = content,
             .primaryColor = WidgetUtilForTemelLojistikFisi::paletteColorFor(position)});
}

QWidget *SayfaSiparisSevkArama::pickerLine(QWidget *context,
                                           const QString &name,
                                           const QString &time)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("toplayanSatiri"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(line(context, QStringLiteral("Toplayan: "), TextTemplate::boldError));
    layout->addWidget(line(context, name + QStringLiteral(" @ ") + time, TextTemplate::bold), 1);
    return row;
}

QWidget *SayfaSiparisSevkArama::orderCard(QWidget *context,
                                          const SimpleListableItem &row,
                                          int position)
{
    const JsonMap a = row.attributes.value_or(JsonMap());
    QList<QWidget *> lines{
            line(context,
                 QString::number(position + 1) + QStringLiteral(". Sipariş No : ")
                         + row.code.value_or(QString()),
                 TextTemplate::bold),
            line(context, attr(a, "party_code"), TextTemplate::standart),
            line(context, attr(a, "party_desc"), TextTemplate::standart),
            line(context,
                 satirSayisiText(attr(a, "line_awaiting"), attr(a, "line_count")),
                 TextTemplate::boldPrimary),
    };
    if (!attr(a, "siparis_toplayan_reference").isEmpty())
        lines << pickerLine(
                context,
                CubitForSiparisToplama::displayName(attr(a, "siparis_toplayan_adsoyad"),
                                                    attr(a, "siparis_toplayan_username")),
                attr(a, "siparis_toplama_zamani"));
    QPointer<CubitForSiparisSevk> flow(static_cast<CubitForSiparisSevk *>(holder()));
    QPointer<QWidget> page(this);
    QWidget *button = card(context, lines, position, [flow, page, row] {
        if (flow)
            AppErrorHandler::detach(flow->siparisSec(page, row), QStringLiteral("shipping card"));
    });
    button->setProperty("siparisRef", row.reference.value_or(0));
    return button;
}

QCoro::Task<> SayfaSiparisSevkArama::toplamaListemiYukle(qint64 deleteRef)
{
    QPointer<SayfaSiparisSevkArama> self(this);
    m_state.activePicksResult->setAsLoading();
    if (holder())
        holder()->refreshScreen();
    JsonMap body;
    body["filter_template"] = "sadece_kontrol_edilenler";
    body["delete_reference"] = deleteRef;
    KavrentoSearchOptions options;
    options.params = std::move(body);
    ListableItemSearchResult answer = co_await KavrentoLupradin::getListAsSearchResult(
            QStringLiteral("siparis_toplama"), std::move(options));
    if (!self)
        co_return;
    *m_state.activePicksResult = std::move(answer);
    m_state.activePicksResult->setAsReady();
    if (holder())
        holder()->refreshScreen();
}

QWidget *SayfaSiparisSevkArama::buildCheckedPicks(QWidget *context)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->addSpacing(6);
    QPointer<SayfaSiparisSevkArama> self(this);
    auto *heading = new QHBoxLayout;
    heading->addWidget(
            line(context, QStringLiteral("Doğrulanan Toplamalar"), TextTemplate::boldPrimary), 1);
    heading->addWidget(WidgetUtilForButtons::reloadButton([self] {
        if (self)
            AppErrorHandler::detach(self->toplamaListemiYukle(), QStringLiteral("checked picks"));
    }));
    column->addLayout(heading);
    const ListableItemSearchResult &result = *m_state.activePicksResult;
    if (result.isLoading) {
        column->addWidget(new CircularProgress(ThemeData::current().colorScheme.primary, 60),
                          0,
                          Qt::AlignHCenter);
        column->addStretch(1);
        return body;
    }
    // Deleting a checked picking is a right of its own; the server judges it as well.
    const bool canDelete = KavrentoApplication::getApp().permissionManager.hasPermission(
            QStringLiteral("pref.toplamayi_sil"));
    const QColor green(0x2E, 0x7D, 0x32);
    QPointer<CubitForSiparisSevk> flow(static_cast<CubitForSiparisSevk *>(holder()));
    QList<QWidget *> rows;
    for (const SimpleListableItem &record : result.itemList) {
        const JsonMap a = record.attributes.value_or(JsonMap());
        QList<SlidableAction> actions;
        if (canDelete)
            WidgetUtilForButtons::slidableAction(
                    actions,
                    QColor(0xC6, 0x28, 0x28),
                    QStringLiteral("delete_icon"),
                    QStringLiteral("Sil"),
                    QStringLiteral("sil"),
                    [self, record](QWidget *c, const QString &) {
                        WidgetUtilForAlert::yesNo(c, [self, record] {
                            if (self)
                                AppErrorHandler::detach(
                                        self->toplamaListemiYukle(record.reference.value_or(0)),
                                        QStringLiteral("checked pick removal"));
                        });
                    });
        WidgetUtilForButtons::slidableAction(actions,
                                             green,
                                             QStringLiteral("check"),
                                             QStringLiteral("Aktar"),
                                             QStringLiteral("aktar"),
                                             [flow, self, record](QWidget *, const QString &) {
                                                 if (flow)
                                                     AppErrorHandler::detach(
                                                             flow->toplamaAktar(self, record),
                                                             QStringLiteral("checked pick"));
                                             });
        const QString subtitle = QStringLiteral("Sipariş Tarihi : ")
                                 + UtilForMap::getAttrAsFormDateTime(a, "siparis_zamani")
                                 + QStringLiteral(" \nCari Kod : ") + attr(a, "cari_kod")
                                 + QStringLiteral(" \nCari Ünvan : ") + attr(a, "cari_unvan")
                                 + QStringLiteral(" \nToplama Zamanı : ")
                                 + UtilForMap::getAttrAsFormDateTime(a, "toplama_zamani")
                                 + QStringLiteral(" \nKarşılanan Satır : ")
                                 + attr(a, "karsilanan_satir_sayisi");
        rows << WidgetUtilForButtons::simpleSlidableButton(
                context,
                QString::number(record.reference.value_or(0)),
                green,
                QStringLiteral("Sipariş No : ") + record.code.value_or(QString()),
                subtitle,
                [](QWidget *, const QString &) {},
                [flow, self](QWidget *, const QString &) {
                    if (flow)
                        flow->showMessage(
                                self,
                                QStringLiteral("Sağa kaydırın ve istediğiniz seçeneği görün."),
                                MessageTypes::info);
                },
                actions);
    }
    if (!rows.isEmpty())
        column->addWidget(WidgetUtilForAnimation::listViewWithSlide(rows), 1);
    else
        column->addStretch(1);
    return body;
}
