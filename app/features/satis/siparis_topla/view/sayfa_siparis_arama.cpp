#include "app/features/satis/siparis_topla/view/sayfa_siparis_arama.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_assets.h"
#include "shared/base/util_for_map.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/circular_progress.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/lists/slidable_row.h"
#include "shared/ui/lists/widget_util_for_animation.h"
#include "shared/ui/page/my_navigator.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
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

} // namespace

SayfaSiparisArama::SayfaSiparisArama(CubitForSiparisToplama *holder)
    : PageForStdLojistikFisEdit(holder)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaSiparisArama"));
}

QWidget *SayfaSiparisArama::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *title = new QWidget;
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(line(context, QStringLiteral("SİPARİŞ TOPLA"), TextTemplate::topTitle));
    column->addWidget(line(context,
                           QStringLiteral("Lütfen Toplamak İstediğiniz Siparişi Seçiniz"),
                           TextTemplate::topTitleDesc));
    return title;
}

QWidget *SayfaSiparisArama::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    const int tab = holder->getMenuIndex();
    if (tab == 2) {
        m_fieldTab = -1;
        return buildActivePicks(context);
    }
    return buildSearchTab(context, tab == 1 ? 1 : 0);
}

QCoro::Task<> SayfaSiparisArama::search(QString text)
{
    QPointer<SayfaSiparisArama> self(this);
    if (!m_flow)
        co_return;
    m_flow->setAsLoading();
    JsonMap body;
    body["filter_template"] = "acik_siparisler";
    if (m_flow->getMenuIndex() == 1)
        body = UtilForMap::merge(body, m_state.detailedFilterFields());
    body["template"] = "lupradin";
    KavrentoSearchOptions options;
    options.customParser = &CubitForLojistikFisiEdit::parseListItem;
    options.params = std::move(body);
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

QWidget *SayfaSiparisArama::buildSearchTab(QWidget *context, int tab)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    const ListableItemSearchResult &result = *m_state.orderSearchResult;

    auto *heading = new QHBoxLayout;
    heading->addWidget(line(context,
                            tab == 1 ? QStringLiteral("Detaylı Sipariş Arama")
                                     : QStringLiteral("Sipariş Arama"),
                            TextTemplate::boldPrimary),
                       1);
    if (tab == 0 && hasRight(QStringLiteral("pref.sadece_atananlar"))) {
        QWidget *count = line(context,
                              attr(result.attributes, "length") + QLatin1Char('/')
                                      + attr(result.attributes, "toplam_acik_siparis"),
                              TextTemplate::boldPrimary);
        count->setObjectName(QStringLiteral("acikSiparisSayisi"));
        heading->addWidget(count);
    }
    column->addLayout(heading);

    if (!m_field || m_fieldTab != tab) {
        QPointer<SayfaSiparisArama> self(this);
        m_field = new MyBarcodeReader({
                .hintText = QStringLiteral("Sipariş No / Cari"),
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
                                                        QStringLiteral("order search"));
                        },
                .onClear =
                        [self](MyBarcodeReader *) {
                            if (!self || !self->m_flow || !self->m_flow->isMenuIndexEquals()
                                || !self->m_state.filterKey)
                                return;
                            self->m_state.resetFilter();
                        },
        });
        m_field->setObjectName(QStringLiteral("siparisAramaField"));
        m_fieldTab = tab;
    }
    column->addWidget(m_field);

    if (QWidget *notice = transferNotice(context, result.attributes))
        column->addWidget(notice);

    if (tab == 1) {
        column->addWidget(m_state.filterWidget());
    }

    if (!result.hasItems() && !m_flow->isPageLoading()) {
        column->addWidget(
                WidgetUtilForTemelLojistikFisi::siparisBulunamadi(context, TextTemplate::bold));
    }
    QList<QWidget *> cards;
    for (int i = 0; i < result.itemList.size(); ++i)
        cards << orderCard(context, result.itemList.at(i), i);
    if (!cards.isEmpty())
        column->addWidget(WidgetUtilForAnimation::listViewWithSlide(cards), 1);
    else
        column->addStretch(1);
    return body;
}

QWidget *SayfaSiparisArama::transferNotice(QWidget *context, const JsonMap &attributes)
{
    const qint64 bekleyen = UtilForMap::getAsInt(attributes, "bekleyen_talep_sayisi", 0);
    if (bekleyen <= 0 || !hasRight(QStringLiteral("transfer"))
        || !hasRight(QStringLiteral("transfer.talep")))
        return nullptr;
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget *notice = line(context,
                           QStringLiteral("Bekleyen ") + QString::number(bekleyen)
                                   + QStringLiteral(" adet ambar transferi  talebiniz vardır"),
                           TextTemplate::boldError);
    notice->setObjectName(QStringLiteral("talepNotice"));
    column->addWidget(notice);
    column->addWidget(WidgetUtilForButtons::button(context, QStringLiteral("TALEPLERE GİT"), [] {
        MyNavigator *navigator = KavrentoApplication::getApp().navigator();
        if (!navigator)
            return;
        const bool pushed
                = navigator->pushNamed(QStringLiteral("/Transfer/Talep"), {}, [](const QVariant &) {
                      LupradinApplication::setCurrentStatus(QStringLiteral("Ana Menü"));
                  });
        if (pushed)
            navigator->removeUntil([](const MyPageRoute &route) {
                return route.name() == QLatin1String("/HomePageScreen");
            });
    }));
    return box;
}

QWidget *SayfaSiparisArama::orderCardContent(QWidget *context,
                                             const SimpleListableItem &row,
                                             int position)
{
    const JsonMap a = row.attributes.value_or(JsonMap());
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("siparisKarti"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(2);
    column->addWidget(line(context,
                           QString::number(position + 1) + QStringLiteral(". Sipariş No : ")
                                   + row.code.value_or(QString()),
                           TextTemplate::bold));
    column->addWidget(line(context, attr(a, "party_code"), TextTemplate::standart));
    column->addWidget(line(context, attr(a, "party_desc"), TextTemplate::standart));
    const QString count = attr(a, "line_count");
    const QString awaiting = attr(a, "line_awaiting");
    if (UtilForMap::getAsInt(a, "line_count", 0) != 0
        && hasRight(QStringLiteral("pref.siparis_satir_sayisini_gor"))) {
        QString text = awaiting + QStringLiteral(" SATIR");
        if (awaiting != count)
            text += QStringLiteral(" / ") + count + QStringLiteral(" SATIR");
        column->addWidget(line(context, text, TextTemplate::boldPrimary));
    }
    const QString claimer = CubitForSiparisToplama::displayName(
            attr(a, "siparis_toplayan_adsoyad"), attr(a, "siparis_toplayan_username"));
    if (!claimer.isEmpty()) {
        const bool picked = UtilForMap::getAsInt(a, "toplama_status", 0) == 200;
        column->addWidget(line(context,
                               (picked ? QStringLiteral("TOPLANDI ") : QStringLiteral("Toplayan: "))
                                       + claimer + QStringLiteral(" @ ")
                                       + attr(a, "siparis_toplama_zamani"),
                               TextTemplate::boldError));
    } else if (UtilForMap::getAsInt(a, "siparis_atanan__reference", 0) != 0) {
        column->addWidget(line(
                context,
                QStringLiteral("ATANAN KULLANICI: ")
                        + CubitForSiparisToplama::displayName(attr(a, "siparis_atanan_adsoyad"),
                                                              attr(a, "siparis_atanan__username")),
                TextTemplate::boldPrimary));
    }
    return content;
}

QWidget *SayfaSiparisArama::orderCard(QWidget *context, const SimpleListableItem &row, int position)
{
    QWidget *content = orderCardContent(context, row, position);
    QPointer<CubitForSiparisToplama> flow(m_flow);
    QPointer<QWidget> page(this);
    QWidget *card = WidgetUtilForButtons::button(
            context,
            QString(),
            [flow, page, row] {
                if (flow)
                    AppErrorHandler::detach(flow->siparisSec(page, row),
                                            QStringLiteral("order card"));
            },
            {.borderRadius = 8,
             .contentWidget = content,
             .primaryColor = WidgetUtilForTemelLojistikFisi::paletteColorFor(position)});
    card->setProperty("siparisRef", row.reference.value_or(0));
    return card;
}

QCoro::Task<> SayfaSiparisArama::toplamaListemiYukle(qint64 deleteRef, qint64 siparisRef)
{
    QPointer<SayfaSiparisArama> self(this);
    m_state.activePicksResult->setAsLoading();
    if (deleteRef > 0) {
        JsonMap cancel;
        cancel["reference"] = deleteRef;
        cancel["siparis_reference"] = siparisRef;
        AppErrorHandler::detach(
                [](JsonMap b) -> QCoro::Task<> {
                    co_await KavrentoApplication::getDefApiResultOnce(
                            QStringLiteral("Siparis/ToplamaIptal"), std::move(b));
                }(std::move(cancel)),
                QStringLiteral("picking cancel"));
    }
    if (m_flow)
        m_flow->refreshScreen();
    JsonMap body;
    if (deleteRef > 0)
        body["delete_reference"] = deleteRef;
    KavrentoSearchOptions options;
    options.params = std::move(body);
    ListableItemSearchResult answer
            = co_await KavrentoLupradin::getListAsSearchResult(kToplama, std::move(options));
    if (!self)
        co_return;
    *m_state.activePicksResult = std::move(answer);
    m_state.activePicksResult->setAsReady();
    if (m_flow)
        m_flow->refreshScreen();
}

void SayfaSiparisArama::removeRecord(const SimpleListableItem &record)
{
    // The record's own order: the flow may hold another order, or none.
    const qint64 siparisRef
            = UtilForMap::getAsInt(record.attributes.value_or(JsonMap()), "siparis_reference", 0);
    AppErrorHandler::detach(toplamaListemiYukle(record.reference.value_or(0), siparisRef),
                            QStringLiteral("picking removal"));
}

QWidget *SayfaSiparisArama::buildActivePicks(QWidget *context)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(line(context, QStringLiteral("Toplama Listem"), TextTemplate::boldPrimary));
    column->addWidget(WidgetUtilForText::text(
            context,
            QStringLiteral("Toplama kaydını iptal etmek için lütfen ilgili siparişe tıklayınız."),
            {}));
    QPointer<SayfaSiparisArama> self(this);
    column->addWidget(WidgetUtilForButtons::reloadButton([self] {
        if (self)
            AppErrorHandler::detach(self->toplamaListemiYukle(), QStringLiteral("active picks"));
    }));
    const ListableItemSearchResult &result = *m_state.activePicksResult;
    if (result.isLoading) {
        column->addWidget(new CircularProgress(ThemeData::current().colorScheme.primary, 60),
                          0,
                          Qt::AlignHCenter);
        column->addStretch(1);
        return body;
    }
    QPointer<CubitForSiparisToplama> flow(m_flow);
    QList<QWidget *> rows;
    for (const SimpleListableItem &record : result.itemList) {
        rows << activeRecordRow(
                context,
                record,
                QStringLiteral("Sipariş No : "),
                m_flow,
                [self, record] {
                    if (self)
                        self->removeRecord(record);
                },
                [flow, self, record] {
                    if (flow)
                        AppErrorHandler::detach(flow->geriYukle(self, record),
                                                QStringLiteral("picking restore"));
                });
    }
    if (!rows.isEmpty())
        column->addWidget(WidgetUtilForAnimation::listViewWithSlide(rows), 1);
    else
        column->addStretch(1);
    return body;
}

QWidget *SayfaSiparisArama::activeRecordRow(QWidget *context,
                                            const SimpleListableItem &record,
                                            const QString &titlePrefix,
                                            CubitForLojistikFisiEdit *holder,
                                            std::function<void()> onDelete,
                                            std::function<void()> onRestore,
                                            bool dateAsItCame)
{
    const JsonMap a = record.attributes.value_or(JsonMap());
    const qint64 user = KavrentoApplication::getApp().loginData.userRef.value_or(0);
    const bool own = UtilForMap::getAsInt(a, "toplayan_kullanici_reference", 0) == user;
    const QColor green(0x2E, 0x7D, 0x32);
    const QColor grey(0x9E, 0x9E, 0x9E);
    QList<SlidableAction> actions;
    if (hasRight(QStringLiteral("pref.toplamayi_sil")))
        WidgetUtilForButtons::slidableAction(actions,
                                             QColor(0xC6, 0x28, 0x28),
                                             QStringLiteral("delete_icon"),
                                             QStringLiteral("Sil"),
                                             QStringLiteral("sil"),
                                             [onDelete](QWidget *c, const QString &) {
                                                 WidgetUtilForAlert::yesNo(c, onDelete);
                                             });
    WidgetUtilForButtons::slidableAction(actions,
                                         own ? green : grey,
                                         QStringLiteral("refresh"),
                                         QStringLiteral("Geri_Yükle"),
                                         QStringLiteral("geri_yukle"),
                                         [onRestore](QWidget *, const QString &) {
                                             if (onRestore)
                                                 onRestore();
                                         });
    const QString subtitle
            = QStringLiteral("Cari Ünvan : ") + attr(a, "cari_unvan")
              + QStringLiteral("\nSipariş Tarihi : ")
              + (dateAsItCame ? attr(a, "siparis_zamani")
                              : UtilForMap::getAttrAsFormDateTime(a, "siparis_zamani"))
              + QStringLiteral("\nOkunan Satır : ") + attr(a, "karsilanan_satir_sayisi")
              + QStringLiteral("\nToplayan Kullanıcı: ") + attr(a, "toplayan_kullanici_username");
    QPointer<CubitForLojistikFisiEdit> flow(holder);
    QPointer<QWidget> page(context);
    return WidgetUtilForButtons::simpleSlidableButton(
            context,
            QString::number(record.reference.value_or(0)),
            own ? green : grey,
            titlePrefix + record.code.value_or(QString()),
            subtitle,
            [](QWidget *, const QString &) {},
            [flow, page](QWidget *, const QString &) {
                if (flow)
                    flow->showMessage(
                            page,
                            QStringLiteral("Sağa kaydırın ve istediğiniz seçeneği görün."),
                            MessageTypes::info);
            },
            actions);
}
