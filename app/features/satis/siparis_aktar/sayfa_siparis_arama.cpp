/*
 * Searches open sales orders, shows each as a card and loads the chosen one for transfer. search
 * fills the result held in the inherited m_state and then calls showAnswer to display it. card
 * turns one row into a frame and ties a tap on it to the row, and choose either refuses the order
 * or passes its reference to the holder, which moves on to the info page. Rows are read by
 * attribute name, so the names here must match those the server sends.
 */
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

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace siparis_aktar {

namespace {

using AramaSayfasiParts::attributeText;
using AramaSayfasiParts::plain;

} // namespace

// The card name and reader name are handed to the shared card search page, while m_flow keeps the
// derived holder that choose and search need.
SayfaSiparisArama::SayfaSiparisArama(CubitForSiparisAktarma *holder, QWidget *parent)
    : KartAramaSayfasi(holder,
                       parent,
                       {.readerName = QStringLiteral("siparisAramaReader"),
                        .searchWhat = QStringLiteral("Listele/siparis_satis"),
                        .spacing = 10,
                        .cardName = QStringLiteral("siparisKarti")})
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaSiparisArama"));
}

QString SayfaSiparisArama::toplayanAdi(const SimpleListableItem &row)
{
    const QString adSoyad = attributeText(row, "siparis_toplayan_adsoyad");
    // A name of one single space counts as missing, just like an empty one, and the user name is
    // shown instead. Any other text is returned as it stands.
    if (adSoyad.isEmpty() || adSoyad == QLatin1String(" "))
        return attributeText(row, "siparis_toplayan_username");
    return adSoyad;
}

QWidget *SayfaSiparisArama::card(const SimpleListableItem &row, int index)
{
    const ColorScheme &scheme = ThemeData::current().colorScheme;
    QVBoxLayout *column = nullptr;
    // cardFrame receives column by reference, and the lines below add to it, so it must be called
    // before anything is added.
    QFrame *frame = cardFrame(index, column);
    frame->setProperty(
            "cardColor",
            WidgetUtilForTemelLojistikFisi::paletteColorFor(index).name(QColor::HexArgb));
    column->addWidget(cardTitle(row, index, QStringLiteral("siparisKartiBaslik")));
    column->addWidget(
            plain(attributeText(row, "party_code"), QStringLiteral("font-weight: bold;")));
    column->addWidget(plain(attributeText(row, "party_desc")));

    // The two counts are compared as text. Awaiting "5" of "5" gives "5 SATIR"; awaiting "3" of
    // "5" gives "3 SATIR / 5 SATIR".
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

    // The picker line appears only for an order that has a picker reference, and joins the name
    // and the picking time as "name @ time".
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
        // Keeps the caption on one line, so that wrapping is left to the name beside it.
        label->setWordWrap(false);
        line->addWidget(label);
        QLabel *who = plain(toplayanAdi(row) + QStringLiteral(" @ ")
                            + attributeText(row, "siparis_toplama_zamani"));
        who->setObjectName(QStringLiteral("toplayanAdi"));
        line->addWidget(who);
        column->addWidget(picker);
    }

    // The row goes along with the frame, since choose needs its reference and picker attributes at
    // the time of the tap.
    tapToChoose(frame, row);
    return frame;
}

void SayfaSiparisArama::choose(const SimpleListableItem &row)
{
    if (!m_flow)
        return;
    const JsonMap attributes = row.getAttributes();
    // A missing picker attribute becomes 0, which means nobody is picking. A missing user
    // reference becomes 0 too, so any picker then counts as someone else.
    const qint64 toplayan = UtilForMap::getAsInt(attributes, "siparis_toplayan_reference", 0);
    const qint64 kullanici = LupradinApplication::getLupradinApp().loginData.userRef.value_or(0);
    // An order is refused only while another user picks it. With user 7 signed in, picker 0 or 7
    // lets the order load, and picker 9 shows the message with that picker's name.
    if (toplayan > 0 && toplayan != kullanici) {
        m_flow->showMessage(this,
                            QStringLiteral("Bu Sipariş ") + toplayanAdi(row)
                                    + QStringLiteral(" tarafından toplanıyor!! "),
                            MessageTypes::error);
        return;
    }
    // Loading is a coroutine, so it is detached with its request name. The empty callback means
    // that this page adds no step of its own after a successful load.
    AppErrorHandler::detach(m_flow->loadSiparisFromRef(this, row.reference.value_or(0), {}),
                            QStringLiteral("Oku/siparis_satis"));
}

// The text is taken by value because the coroutine keeps its own copy across the wait, when the
// caller's string may be gone.
QCoro::Task<> SayfaSiparisArama::search(QString text)
{
    QPointer<SayfaSiparisArama> self(this);
    if (!m_flow)
        co_return;
    // Marks the holder as loading before the request is sent.
    m_flow->setAsLoading();
    JsonMap params;
    params["filter_template"] = "acik_siparisler";
    params["template"] = "lupradin";
    // Index 1 is the "Detaylı Arama" entry of the bottom menu. Its fields are added after the two
    // fixed parameters, so a field of the same name would replace one of them. On index 0 the
    // search uses the text and the fixed parameters alone.
    if (m_flow->getMenuIndex() == 1) {
        for (const auto &field : m_state.detailedFilterFields(true))
            params[field.key()] = field.value();
    }
    KavrentoSearchOptions options;
    // Rows are parsed by the holder class's own parser, the form in which card and choose read
    // their attributes.
    options.customParser = &CubitForLojistikFisiEdit::parseListItem;
    options.params = std::move(params);
    options.searchText = text;
    ListableItemSearchResult result = co_await KavrentoLupradin::getListAsSearchResult(
            QStringLiteral("siparis_satis"), std::move(options));
    // Either the page or the holder can disappear during the request. The page is tested first,
    // because m_flow is its member and can be read only while it exists.
    if (!self || !self->m_flow)
        co_return;
    *self->m_state.orderSearchResult = std::move(result);
    // Must follow the assignment above, so that the cards are built from the new result and not
    // from the previous one.
    self->showAnswer();
}

QWidget *SayfaSiparisArama::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    return SiparisAktarParts::title(
            {QStringLiteral("SİPARİŞ AKTAR"),
             QStringLiteral("Lütfen Aktarmak İstediğiniz Siparişi Seçiniz")});
}

} // namespace siparis_aktar
