#include "app/features/transfer_islemleri/sayfa_talep_arama.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/lists/widget_util_for_animation.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QHBoxLayout>
#include <QLabel>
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

QWidget *warning(QWidget *context)
{
    QWidget *box
            = WidgetUtilForTemelLojistikFisi::siparisBulunamadi(context, TextTemplate::boldError);
    box->layout()->setContentsMargins(0, 24, 0, 0);
    return box;
}

} // namespace

SayfaTalepArama::SayfaTalepArama(CubitForTransferTalep *holder)
    : PageForStdLojistikFisEdit(holder)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaTalepArama"));
    // Busy until the first list is in; the first build shows it, so nothing is published here.
    holder->pageState().busy = true;
}

QWidget *SayfaTalepArama::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *title = new QWidget;
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(line(context, QStringLiteral("Talep Karşılama"), TextTemplate::topTitle));
    column->addWidget(line(context,
                           QStringLiteral("Lütfen Karşılamak İstediğiniz Siparişi Seçiniz"),
                           TextTemplate::topTitleDesc));
    return title;
}

QCoro::Task<> SayfaTalepArama::search(QString text)
{
    QPointer<SayfaTalepArama> self(this);
    if (!m_flow)
        co_return;
    m_flow->setAsLoading();
    KavrentoSearchOptions options;
    options.forcedUrl = QStringLiteral("TalepAmbar/Liste");
    options.customParser = &CubitForLojistikFisiEdit::parseListItem;
    options.source = QStringLiteral("siparis_toplama");
    if (!text.isEmpty())
        options.searchText = text;
    if (m_flow->getMenuIndex() == 1) {
        JsonMap dates;
        if (m_state.dateRangeFilter) {
            dates["date_start"]
                    = toJsonValue(SayfaSiparisAramaState::dayText(m_state.dateRangeFilter->start));
            dates["date_end"]
                    = toJsonValue(SayfaSiparisAramaState::dayText(m_state.dateRangeFilter->end));
        } else {
            dates["date_start"] = nullptr;
            dates["date_end"] = nullptr;
        }
        options.params = std::move(dates);
    }
    ListableItemSearchResult answer
            = co_await KavrentoLupradin::getListAsSearchResult(QString(), std::move(options));
    if (!self || !m_flow)
        co_return;
    *m_state.orderSearchResult = std::move(answer);
    m_flow->setAsReady();
    m_flow->refreshScreen();
}

QWidget *SayfaTalepArama::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    const bool detailed = holder->getMenuIndex() == 1;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    if (detailed)
        column->addWidget(
                line(context, QStringLiteral("Detaylı Sipariş Arama"), TextTemplate::boldPrimary));

    if (!m_field) {
        QPointer<SayfaTalepArama> self(this);
        m_field = new MyBarcodeReader({
                .hintText = QStringLiteral("Sipariş No"),
                .showCameraButton = false,
                .autoFocus = false,
                .clearOnSubmit = true,
                .submitOnFirstFrame = true,
                .useRawKeyboard = false,
                .startInTokenMode = false,
                .onSubmit =
                        [self](const QString &text, MyBarcodeReader *) {
                            if (self)
                                AppErrorHandler::detach(self->search(text),
                                                        QStringLiteral("TalepAmbar/Liste"));
                        },
                .onClear =
                        [self](MyBarcodeReader *) {
                            if (!self || !self->m_flow || !self->m_flow->isMenuIndexEquals()
                                || !self->m_filter)
                                return;
                            self->m_state.resetFilter();
                            self->m_flow->refreshScreen();
                        },
        });
        m_field->setObjectName(QStringLiteral("talepAramaField"));
    }
    column->addWidget(m_field);

    if (detailed) {
        if (!m_filter) {
            QPointer<SayfaTalepArama> self(this);
            m_filter = new FilterWidget({
                    .dateRange = m_state.dateRangeFilter,
                    .onDateRange
                    = [self](const DateTimeRange &range) -> std::optional<DateTimeRange> {
                        if (self)
                            self->m_state.dateRangeFilter = range;
                        return range;
                    },
            });
            m_state.filterKey = m_filter;
        }
        column->addWidget(m_filter);
    }

    const ListableItemSearchResult &result = *m_state.orderSearchResult;
    if (!result.hasItems() && !holder->isPageLoading())
        column->addWidget(warning(context));
    QList<QWidget *> cards;
    for (int i = 0; i < result.itemList.size(); ++i)
        cards << talepCard(context, result.itemList.at(i), i);
    if (!cards.isEmpty())
        column->addWidget(WidgetUtilForAnimation::listViewWithSlide(cards), 1);
    else
        column->addStretch(1);
    return body;
}

QWidget *SayfaTalepArama::talepCard(QWidget *context, const SimpleListableItem &row, int position)
{
    const JsonMap a = row.attributes.value_or(JsonMap());
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("talepKarti"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(2);
    column->addWidget(line(context,
                           QString::number(position + 1) + QStringLiteral(". Sipariş No : ")
                                   + row.code.value_or(QString()),
                           TextTemplate::bold));
    QString description = row.desc.value_or(QString());
    if (description.isEmpty())
        description = UtilForMap::getAsStringWithKeys(a, {"desc", "description"}, QString());
    if (!description.isEmpty())
        column->addWidget(line(context, description, TextTemplate::standart));
    column->addWidget(
            line(context,
                 attr(a, "talepeden_isyeri") + QStringLiteral(" - ") + attr(a, "talepeden_ambar"),
                 TextTemplate::standart));
    if (UtilForMap::getAsInt(a, "toplayan", 0) >= 1) {
        auto *collector = new QHBoxLayout;
        collector->setSpacing(0);
        collector->addStretch(1);
        collector->addWidget(WidgetUtilForText::text(
                context,
                QStringLiteral("Toplayan: "),
                {.color = QColor(0xC6, 0x28, 0x28), .textTemplate = TextTemplate::bold}));
        collector->addWidget(line(context, attr(a, "toplayan_kisi"), TextTemplate::bold));
        column->addLayout(collector);
    }
    QPointer<CubitForTransferTalep> flow(m_flow);
    QPointer<QWidget> page(this);
    QWidget *card = WidgetUtilForButtons::button(
            context,
            QString(),
            [flow, page, row] {
                if (flow)
                    AppErrorHandler::detach(flow->talepSec(page, row),
                                            QStringLiteral("TalepAmbar/Oku"));
            },
            {.borderRadius = 8,
             .contentWidget = content,
             .primaryColor = WidgetUtilForTemelLojistikFisi::paletteColorFor(position)});
    card->setProperty("talepRef", row.reference.value_or(0));
    return card;
}
