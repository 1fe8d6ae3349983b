#include "app/features/liste/sayfa_liste_arama.h"

#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/view/arama_sayfasi_parts.h"
#include "app/features/liste/cubit_for_liste.h"
#include "shared/api/my_api_client.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/my_message.h"
#include "shared/base/util_for_map.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/page/widget_util_for_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/tap_filter.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using AramaSayfasiParts::attributeText;
using AramaSayfasiParts::plain;

} // namespace

SayfaListeArama::SayfaListeArama(CubitForListe *holder, QWidget *parent)
    : PageForStdLojistikFisEdit(holder, parent)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaListeArama"));
}

JsonMap SayfaListeArama::formFor(const ListeRow &row,
                                 int menuIndex,
                                 const SayfaSiparisAramaState &state,
                                 const QString &text,
                                 QDate today)
{
    const QString day = today.toString(QStringLiteral("yyyy-MM-dd"));
    JsonMap form;
    if (menuIndex == 1) {
        const std::optional<DateTimeRange> &range = state.dateRangeFilter;
        form["fisno"] = toJsonValue(state.fisnoFilter);
        form["cari"] = toJsonValue(state.cariFilter);
        form["date_start"]
                = toJsonValue(range ? SayfaSiparisAramaState::dayText(range->start) : day);
        form["date_end"] = toJsonValue(range ? SayfaSiparisAramaState::dayText(range->end) : day);
        form["searchText"] = toJsonValue(text);
    } else {
        form["searchText"] = toJsonValue(text);
        form["date_start"] = toJsonValue(day);
        form["date_end"] = toJsonValue(day);
    }
    if (row.extraFields) {
        form["filter_template"] = "acik_siparisler";
        form["template"] = "lupradin";
    }
    return form;
}

void SayfaListeArama::parseRow(SimpleListableItem &row, const JsonMap &map)
{
    row.reference = UtilForMap::getAsInt(map, "reference", 0);
    row.code = UtilForMap::getAsString(map, "code", QString());
    row.desc = UtilForMap::getAsStringWithKeys(map, {"desc", "description"}, QString());
    row.displayName
            = UtilForMap::getAsStringWithKeys(map, {"displayName", "displaymame"}, QString());
    row.url = UtilForMap::getAsStringWithKeys(map, {"img", "image"}, QString());
    row.attributes = UtilForMap::getAsDynamicMap(map, "attributes");
}

QString SayfaListeArama::satirText(const SimpleListableItem &row)
{
    const QString total = attributeText(row, "karsilama_satir_sayisi");
    const QString met = attributeText(row, "karsilanan_satir_sayisi");
    if (total == met)
        return total + QStringLiteral(" SATIR");
    return met + QStringLiteral(" SATIR / ") + total + QStringLiteral(" SATIR");
}

QString SayfaListeArama::toplayanText(const SimpleListableItem &row)
{
    if (row.getAttrAsInt(QStringLiteral("toplayan_kullanici_reference")) == 0)
        return {};
    QString name = attributeText(row, "toplayan_kullanici_adsoyad");
    if (name.isEmpty() || name == QLatin1String(" "))
        name = attributeText(row, "toplayan_kullanici_username");
    return QStringLiteral("Toplayan: ") + name + QStringLiteral(" @ ")
           + attributeText(row, "toplama_zamani");
}

void SayfaListeArama::rebuild()
{
    AramaSayfasiParts::rebuildKeepingPlace(
            this, m_reader, m_scrollValue, [this] { PageForStdLojistikFisEdit::rebuild(); });
}

QWidget *SayfaListeArama::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *)
{
    QWidget *title = WidgetUtilForText::text(context,
                                             m_flow ? m_flow->row().aramaBaslik : QString(),
                                             {.textTemplate = TextTemplate::topTitle});
    title->setObjectName(QStringLiteral("pageTitleLine"));
    return title;
}

QWidget *SayfaListeArama::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    const bool detayli = holder->getMenuIndex() == 1;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 0);
    column->setSpacing(8);
    column->addWidget(AramaSayfasiParts::heading(context,
                                                 detayli ? QStringLiteral("Detaylı Sipariş Arama")
                                                         : QStringLiteral("Sipariş Arama")));

    QPointer<SayfaListeArama> self(this);
    if (!m_reader) {
        m_reader = AramaSayfasiParts::orderSearchReader(
                QStringLiteral("listeAramaReader"),
                [self](const QString &value) {
                    if (self)
                        AppErrorHandler::detach(search(self, value), QStringLiteral("record list"));
                },
                [self] {
                    if (self)
                        self->clearFilter();
                });
    }
    // The field moves from the old frame into this one; the old frame goes later.
    column->addWidget(m_reader);
    m_reader->show();

    if (!m_state.dateRangeFilter) {
        QWidget *note = WidgetUtilForText::text(context,
                                                QStringLiteral("Arama sonuçları bugüne aittir!!"),
                                                {.textTemplate = TextTemplate::small});
        note->setObjectName(QStringLiteral("bugunNotu"));
        if (auto *label = qobject_cast<QLabel *>(note))
            label->setAlignment(Qt::AlignCenter);
        column->addWidget(note);
    }

    if (detayli) {
        // A chosen range takes the note on today's results away.
        m_state.filterWidget([self] {
            if (self && self->m_flow)
                self->m_flow->refreshScreen();
        });
        column->addWidget(m_state.filterKey);
        m_state.filterKey->show();
    } else if (m_state.filterKey) {
        // Kept for the way back to the detailed search, out of sight meanwhile.
        m_state.filterKey->hide();
        m_state.filterKey->setParent(this);
    }

    // Only the results scroll: the field and the filter stay at hand.
    auto *list = new QWidget;
    auto *cards = new QVBoxLayout(list);
    cards->setContentsMargins(0, 0, 0, 8);
    cards->setSpacing(10);
    const ListableItemSearchResult &result = *m_state.orderSearchResult;
    if (!result.hasItems() && !holder->isPageLoading()) {
        if (QWidget *failed = failure())
            cards->addWidget(failed);
        else
            cards->addWidget(WidgetUtilForTemelLojistikFisi::siparisBulunamadi(
                    context, TextTemplate::boldError));
    }
    for (qsizetype i = 0; i < result.itemList.size(); ++i)
        cards->addWidget(card(result.itemList.at(i), int(i)));
    cards->addStretch(1);

    QScrollArea *scroll = WidgetUtilForPage::verticalScroll(list);
    column->addWidget(scroll, 1);
    AramaSayfasiParts::restoreScroll(scroll, m_scrollValue);
    return body;
}

QWidget *SayfaListeArama::failure() const
{
    // A refused or unread answer is told as such, not as an empty list.
    if (m_answer.loadingState != QLatin1String("loaded") || m_answer.succeeded())
        return nullptr;
    if (QWidget *boxes = WidgetUtilForAlert::functionResult(m_answer.httpResult.get()))
        return boxes;
    return WidgetUtilForAlert::myMessage(MyMessage::error(MyApiClient::noAnswerText));
}

QWidget *SayfaListeArama::card(const SimpleListableItem &row, int index)
{
    const ColorScheme &scheme = ThemeData::current().colorScheme;
    const QColor ground = WidgetUtilForTemelLojistikFisi::paletteColorFor(index);
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("listeKarti"));
    frame->setProperty("reference", row.reference.value_or(0));
    frame->setStyleSheet(QStringLiteral("QFrame#listeKarti { background: %1; border-radius: 10px; }"
                                        " QLabel { color: #1B1B1F; }")
                                 .arg(ground.name(QColor::HexArgb)));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(2);

    QLabel *title = plain(QString::number(index + 1) + QStringLiteral(". Sipariş No : ")
                                  + row.code.value_or(QString()),
                          QStringLiteral("font-weight: bold; font-size: 16px;"));
    title->setObjectName(QStringLiteral("listeKartiBaslik"));
    column->addWidget(title);
    column->addWidget(plain(row.displayName.value_or(QString())));
    if (m_flow && m_flow->row().fullRow) {
        column->addWidget(plain(QStringLiteral("Toplama Zamanı: ") + row.desc.value_or(QString()),
                                QStringLiteral("font-weight: 600;")));
        QLabel *lines = plain(satirText(row),
                              QStringLiteral("color: %1; font-weight: bold;")
                                      .arg(scheme.primary.name(QColor::HexRgb)));
        lines->setObjectName(QStringLiteral("listeKartiSatir"));
        column->addWidget(lines);
        const QString toplayan = toplayanText(row);
        if (!toplayan.isEmpty()) {
            QLabel *who = plain(toplayan, QStringLiteral("font-weight: bold;"));
            who->setObjectName(QStringLiteral("listeKartiToplayan"));
            who->setAlignment(Qt::AlignRight);
            column->addWidget(who);
        }
    } else {
        column->addWidget(plain(row.desc.value_or(QString())));
    }

    QPointer<SayfaListeArama> self(this);
    TapFilter::attach(frame, [self, row] {
        if (self)
            self->choose(row);
    });
    return frame;
}

void SayfaListeArama::choose(const SimpleListableItem &row)
{
    if (!m_flow)
        return;
    m_flow->fis().reference = row.reference.value_or(0);
    m_flow->setPage(CubitForListe::kIslemlerPage);
}

void SayfaListeArama::clearFilter()
{
    if (!m_state.filterKey || !m_flow || m_flow->getMenuIndex() != 1)
        return;
    m_state.resetFilter();
    m_state.filterKey->siparisNoController()->clear();
    m_state.filterKey->cariController()->clear();
    m_flow->refreshScreen();
}

QCoro::Task<> SayfaListeArama::search(QPointer<SayfaListeArama> self, QString text)
{
    if (!self || !self->m_flow)
        co_return;
    const int serial = ++self->m_searchSerial;
    CubitForListe *flow = self->m_flow;
    self->m_state.orderSearchResult->clear();
    flow->setAsLoading();
    const QDate today = QDateTime::fromMSecsSinceEpoch(MyClock::now()).date();
    JsonMap form = formFor(flow->row(), flow->getMenuIndex(), self->m_state, text, today);
    const QString path = QStringLiteral("KayitListesi/") + flow->row().listKey;
    MyApiResult answer = co_await KavrentoApplication::getDefApiResult(path, std::move(form));
    if (!self || !self->m_flow || serial != self->m_searchSerial)
        co_return;
    answer.setAsLoaded();
    ListableItemSearchResult rows;
    if (answer.succeeded())
        rows.loadFromCustomParser(answer.httpResult->listData, &SayfaListeArama::parseRow);
    *self->m_state.orderSearchResult = std::move(rows);
    self->m_answer = std::move(answer);
    if (self->m_flow->isPageLoading())
        self->m_flow->setAsReady();
    else
        self->m_flow->refreshScreen();
}
