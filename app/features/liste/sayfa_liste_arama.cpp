/*
 * Searches one record list on the server and shows the matches as cards. search() builds the
 * request with formFor(), turns the answer's rows into items with parseRow() and keeps both rows
 * and answer in the page before showAnswer(). card() draws one row with the help of satirText()
 * and toplayanText(), and notFound() reads the kept answer to tell a failure from an empty list.
 * choose() stores the record's reference in the holder and moves it to the operations page. The
 * list's ListeRow decides the path, the title, the filter fields and the card's layout.
 */
#include "app/features/liste/sayfa_liste_arama.h"

#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/view/arama_sayfasi_parts.h"
#include "app/features/liste/cubit_for_liste.h"
#include "shared/api/my_api_client.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/my_clock.h"
#include "shared/base/my_message.h"
#include "shared/base/util_for_map.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/widget_util_for_alert.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using AramaSayfasiParts::attributeText;
using AramaSayfasiParts::plain;

} // namespace

SayfaListeArama::SayfaListeArama(CubitForListe *holder, QWidget *parent)
    : KartAramaSayfasi(holder,
                       parent,
                       {.readerName = QStringLiteral("listeAramaReader"),
                        .searchWhat = QStringLiteral("record list"),
                        .margins = QMargins(8, 8, 8, 0),
                        .spacing = 8,
                        .listMargins = QMargins(0, 0, 0, 8),
                        .cardName = QStringLiteral("listeKarti"),
                        .redrawOnClear = true,
                        .notFoundStyle = TextTemplate::boldError})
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
    // Index 1 is the second entry of the bottom menu, the detailed search; any other index sends
    // only the text and today as both dates, whatever filters `state` still holds.
    if (menuIndex == 1) {
        // Without a chosen range both dates are today, so the detailed search sends a start and an
        // end in either case.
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
    // After both branches, so the plain and the detailed search are filtered alike. The toplama
    // row has extraFields off and sends neither key.
    if (row.extraFields) {
        form["filter_template"] = "acik_siparisler";
        form["template"] = "lupradin";
    }
    return form;
}

// Handed to loadFromCustomParser() by search(). Three of the texts are read under two key names
// each, "displaymame" among them, and a missing reference becomes 0.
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

// The counts are compared as text. With 5 lines of which 3 are met the result is "3 SATIR / 5
// SATIR"; with all 5 met it is "5 SATIR".
QString SayfaListeArama::satirText(const SimpleListableItem &row)
{
    const QString total = attributeText(row, "karsilama_satir_sayisi");
    const QString met = attributeText(row, "karsilanan_satir_sayisi");
    if (total == met)
        return total + QStringLiteral(" SATIR");
    return met + QStringLiteral(" SATIR / ") + total + QStringLiteral(" SATIR");
}

// Empty when the collector's reference is 0, and card() then leaves the line out.
QString SayfaListeArama::toplayanText(const SimpleListableItem &row)
{
    if (row.getAttrAsInt(QStringLiteral("toplayan_kullanici_reference")) == 0)
        return {};
    QString name = attributeText(row, "toplayan_kullanici_adsoyad");
    // A name of one blank counts as missing too, and the user name stands in for it.
    if (name.isEmpty() || name == QLatin1String(" "))
        name = attributeText(row, "toplayan_kullanici_username");
    return QStringLiteral("Toplayan: ") + name + QStringLiteral(" @ ")
           + attributeText(row, "toplama_zamani");
}

QWidget *SayfaListeArama::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *)
{
    QWidget *title = WidgetUtilForText::text(context,
                                             m_flow ? m_flow->row().aramaBaslik : QString(),
                                             {.textTemplate = TextTemplate::topTitle});
    title->setObjectName(QStringLiteral("pageTitleLine"));
    return title;
}

void SayfaListeArama::addUnderField(QWidget *context, QVBoxLayout *column, bool detailed)
{
    if (!m_state.dateRangeFilter) {
        QWidget *note = WidgetUtilForText::text(context,
                                                QStringLiteral("Arama sonuçları bugüne aittir!!"),
                                                {.textTemplate = TextTemplate::small});
        note->setObjectName(QStringLiteral("bugunNotu"));
        if (auto *label = qobject_cast<QLabel *>(note))
            label->setAlignment(Qt::AlignCenter);
        column->addWidget(note);
    }

    if (detailed) {
        // A chosen range takes the note on today's results away.
        QPointer<SayfaListeArama> self(this);
        m_state.filterWidget([self] {
            if (self && self->m_flow)
                self->m_flow->refreshScreen();
        });
        column->addWidget(m_state.filterKey);
        // Needed after a plain search has hidden the filter: a widget hidden by hide() stays
        // hidden when it is added to a layout again.
        m_state.filterKey->show();
    } else if (m_state.filterKey) {
        // Kept for the way back to the detailed search, out of sight meanwhile.
        m_state.filterKey->hide();
        // Taken from the parent it had in the column, so the filter is not deleted along with that
        // widget.
        m_state.filterKey->setParent(this);
    }
}

QWidget *SayfaListeArama::notFound(QWidget *context) const
{
    // A refused or unread answer is told as such, not as an empty list.
    if (m_answer.loadingState != QLatin1String("loaded") || m_answer.succeeded())
        return KartAramaSayfasi::notFound(context);
    // The server's own messages come first; the general text is used when they give no widget.
    if (QWidget *boxes = WidgetUtilForAlert::functionResult(m_answer.httpResult.get()))
        return boxes;
    return WidgetUtilForAlert::myMessage(MyMessage::error(MyApiClient::noAnswerText));
}

QWidget *SayfaListeArama::card(const SimpleListableItem &row, int index)
{
    const ColorScheme &scheme = ThemeData::current().colorScheme;
    QVBoxLayout *column = nullptr;
    QFrame *frame = cardFrame(index, column);
    frame->setProperty("reference", row.reference.value_or(0));
    column->addWidget(cardTitle(row, index, QStringLiteral("listeKartiBaslik")));
    column->addWidget(plain(row.displayName.value_or(QString())));
    // Rows with fullRow show desc as the collection time and add the line counts and, if there is
    // one, the collector; the other lists show desc as it is.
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

    tapToChoose(frame, row);
    return frame;
}

void SayfaListeArama::choose(const SimpleListableItem &row)
{
    if (!m_flow)
        return;
    // Before setPage(): the operations page takes its reference from the holder when it is made. A
    // row without a reference stores 0.
    m_flow->fis().reference = row.reference.value_or(0);
    m_flow->setPage(CubitForListe::kIslemlerPage);
}

QCoro::Task<> SayfaListeArama::search(QString text)
{
    QPointer<SayfaListeArama> self(this);
    if (!m_flow)
        co_return;
    // Tells this search from later ones: if search 1 is still waiting when search 2 starts, the
    // serial is 2 and the answer to search 1 is dropped below.
    const int serial = ++self->m_searchSerial;
    CubitForListe *flow = self->m_flow;
    self->m_state.orderSearchResult->clear();
    flow->setAsLoading();
    const QDate today = QDateTime::fromMSecsSinceEpoch(MyClock::now()).date();
    JsonMap form = formFor(flow->row(), flow->getMenuIndex(), self->m_state, text, today);
    const QString path = QStringLiteral("KayitListesi/") + flow->row().listKey;
    MyApiResult answer = co_await KavrentoApplication::getDefApiResult(path, std::move(form));
    // The page or its holder may be gone after the wait, so the plain `flow` pointer is not used
    // from here on.
    if (!self || !self->m_flow || serial != self->m_searchSerial)
        co_return;
    // notFound() reports a failure only for an answer marked loaded, so a refused one needs the
    // mark as well.
    answer.setAsLoaded();
    // Stays empty on failure, which leaves the explanation to notFound().
    ListableItemSearchResult rows;
    if (answer.succeeded())
        rows.loadFromCustomParser(answer.httpResult->listData, &SayfaListeArama::parseRow);
    *self->m_state.orderSearchResult = std::move(rows);
    // Moved only now, as the rows above are read from it, and before showAnswer(), since
    // notFound() reads m_answer.
    self->m_answer = std::move(answer);
    self->showAnswer();
}
