#include "app/features/satis/siparis_aktar/sayfa_siparis_arama.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/view/arama_sayfasi_parts.h"
#include "app/features/satis/siparis_aktar/cubit_for_siparis_aktarma.h"
#include "app/features/satis/siparis_aktar/siparis_aktar_parts.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/page/widget_util_for_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/tap_filter.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace siparis_aktar {

namespace {

using AramaSayfasiParts::attributeText;
using AramaSayfasiParts::plain;

} // namespace

SayfaSiparisArama::SayfaSiparisArama(CubitForSiparisAktarma *holder, QWidget *parent)
    : PageForStdLojistikFisEdit(holder, parent)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaSiparisArama"));
}

QString SayfaSiparisArama::toplayanAdi(const SimpleListableItem &row)
{
    const QString adSoyad = attributeText(row, "siparis_toplayan_adsoyad");
    if (adSoyad.isEmpty() || adSoyad == QLatin1String(" "))
        return attributeText(row, "siparis_toplayan_username");
    return adSoyad;
}

void SayfaSiparisArama::rebuild()
{
    AramaSayfasiParts::rebuildKeepingPlace(
            this, m_reader, m_scrollValue, [this] { PageForStdLojistikFisEdit::rebuild(); });
}

QWidget *SayfaSiparisArama::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    const bool detayli = holder->getMenuIndex() == 1;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(AramaSayfasiParts::heading(context,
                                                 detayli ? QStringLiteral("Detaylı Sipariş Arama")
                                                         : QStringLiteral("Sipariş Arama")));

    QPointer<SayfaSiparisArama> self(this);
    if (!m_reader) {
        m_reader = AramaSayfasiParts::orderSearchReader(
                QStringLiteral("siparisAramaReader"),
                [self](const QString &value) {
                    if (self)
                        AppErrorHandler::detach(search(self, value),
                                                QStringLiteral("Listele/siparis_satis"));
                },
                [self] {
                    if (self)
                        self->clearFilter();
                });
    }
    // The field moves from the old frame into this one; the old frame goes later.
    column->addWidget(m_reader);
    m_reader->show();

    if (detayli) {
        column->addWidget(m_state.filterWidget());
        m_state.filterKey->show();
    }

    // Only the results scroll: the field and the filter stay at hand.
    auto *list = new QWidget;
    auto *cards = new QVBoxLayout(list);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(10);
    const ListableItemSearchResult &result = *m_state.orderSearchResult;
    if (!result.hasItems() && !holder->isPageLoading())
        cards->addWidget(
                WidgetUtilForTemelLojistikFisi::siparisBulunamadi(context, TextTemplate::bold));
    for (qsizetype i = 0; i < result.itemList.size(); ++i)
        cards->addWidget(card(result.itemList.at(i), int(i)));
    cards->addStretch(1);

    QScrollArea *scroll = WidgetUtilForPage::verticalScroll(list);
    column->addWidget(scroll, 1);
    AramaSayfasiParts::restoreScroll(scroll, m_scrollValue);
    return body;
}

QWidget *SayfaSiparisArama::card(const SimpleListableItem &row, int index)
{
    const ColorScheme &scheme = ThemeData::current().colorScheme;
    const QColor ground = WidgetUtilForTemelLojistikFisi::paletteColorFor(index);
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("siparisKarti"));
    frame->setProperty("cardColor", ground.name(QColor::HexArgb));
    frame->setStyleSheet(
            QStringLiteral("QFrame#siparisKarti { background: %1; border-radius: 10px; }"
                           " QLabel { color: #1B1B1F; }")
                    .arg(ground.name(QColor::HexArgb)));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(2);

    const QString code = row.code.value_or(QString());
    QLabel *title = plain(QString::number(index + 1) + QStringLiteral(". Sipariş No : ") + code,
                          QStringLiteral("font-weight: bold; font-size: 16px;"));
    title->setObjectName(QStringLiteral("siparisKartiBaslik"));
    column->addWidget(title);
    column->addWidget(
            plain(attributeText(row, "party_code"), QStringLiteral("font-weight: bold;")));
    column->addWidget(plain(attributeText(row, "party_desc")));

    const QString awaiting = attributeText(row, "line_awaiting");
    const QString count = attributeText(row, "line_count");
    const QString satir = awaiting == count ? QString(awaiting + QStringLiteral(" SATIR"))
                                            : QString(awaiting + QStringLiteral(" SATIR / ") + count
                                                      + QStringLiteral(" SATIR"));
    QLabel *lines = plain(satir,
                          QStringLiteral("color: %1; font-weight: bold;")
                                  .arg(scheme.primary.name(QColor::HexRgb)));
    lines->setObjectName(QStringLiteral("siparisKartiSatir"));
    column->addWidget(lines);

    if (!attributeText(row, "siparis_toplayan_reference").isEmpty()) {
        auto *picker = new QWidget;
        picker->setObjectName(QStringLiteral("siparisKartiToplayan"));
        auto *line = new QHBoxLayout(picker);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        line->addStretch(1);
        QLabel *label = plain(QStringLiteral("Toplayan: "),
                              QStringLiteral("color: %1; font-weight: bold;")
                                      .arg(scheme.error.name(QColor::HexRgb)));
        label->setWordWrap(false);
        line->addWidget(label);
        QLabel *who = plain(toplayanAdi(row) + QStringLiteral(" @ ")
                            + attributeText(row, "siparis_toplama_zamani"));
        who->setObjectName(QStringLiteral("toplayanAdi"));
        line->addWidget(who);
        column->addWidget(picker);
    }

    QPointer<SayfaSiparisArama> self(this);
    TapFilter::attach(frame, [self, row] {
        if (self)
            self->choose(row);
    });
    return frame;
}

void SayfaSiparisArama::choose(const SimpleListableItem &row)
{
    if (!m_flow)
        return;
    const JsonMap attributes = row.getAttributes();
    const qint64 toplayan = UtilForMap::getAsInt(attributes, "siparis_toplayan_reference", 0);
    const qint64 kullanici = LupradinApplication::getLupradinApp().loginData.userRef.value_or(0);
    if (toplayan > 0 && toplayan != kullanici) {
        m_flow->showMessage(this,
                            QStringLiteral("Bu Sipariş ") + toplayanAdi(row)
                                    + QStringLiteral(" tarafından toplanıyor!! "),
                            MessageTypes::error);
        return;
    }
    AppErrorHandler::detach(m_flow->loadSiparisFromRef(this, row.reference.value_or(0), {}),
                            QStringLiteral("Oku/siparis_satis"));
}

void SayfaSiparisArama::clearFilter()
{
    if (!m_state.filterKey || !m_flow || m_flow->getMenuIndex() != 1)
        return;
    m_state.resetFilter();
    // The filter stays; the list stays as it is.
    m_state.filterKey->siparisNoController()->clear();
    m_state.filterKey->cariController()->clear();
}

QCoro::Task<> SayfaSiparisArama::search(QPointer<SayfaSiparisArama> self, QString text)
{
    if (!self || !self->m_flow)
        co_return;
    self->m_flow->setAsLoading();
    JsonMap params;
    params["filter_template"] = "acik_siparisler";
    params["template"] = "lupradin";
    if (self->m_flow->getMenuIndex() == 1) {
        for (const auto &field : self->m_state.detailedFilterFields(true))
            params[field.key()] = field.value();
    }
    KavrentoSearchOptions options;
    options.customParser = &CubitForLojistikFisiEdit::parseListItem;
    options.params = std::move(params);
    options.searchText = text;
    ListableItemSearchResult result = co_await KavrentoLupradin::getListAsSearchResult(
            QStringLiteral("siparis_satis"), std::move(options));
    if (!self || !self->m_flow)
        co_return;
    *self->m_state.orderSearchResult = std::move(result);
    // A later answer than the one that ended the busy state still shows.
    if (self->m_flow->isPageLoading())
        self->m_flow->setAsReady();
    else
        self->m_flow->refreshScreen();
}

QWidget *SayfaSiparisArama::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    return SiparisAktarParts::title(
            {QStringLiteral("SİPARİŞ AKTAR"),
             QStringLiteral("Lütfen Aktarmak İstediğiniz Siparişi Seçiniz")});
}

} // namespace siparis_aktar
