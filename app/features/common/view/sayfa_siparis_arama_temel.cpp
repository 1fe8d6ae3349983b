/*
 * Supplies the building blocks of order search pages: a search field kept per tab, the layouts of
 * a search tab and of a tab with active records, and the coroutines that fetch their lists.
 * runSearch and loadRecords write their answers into shared result objects and refresh the
 * holder's screen, runSearch only when the request asks for it. The tab builders then read such
 * results and turn their items into cards or slidable rows. Since the page or the flow may go
 * while a request runs, both coroutines check guarded pointers before they store an answer.
 */
#include "app/features/common/view/sayfa_siparis_arama_temel.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/view/flow_page_title.h"
#include "app/lupradin_application.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/circular_progress.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/lists/widget_util_for_animation.h"
#include "shared/ui/page/my_navigator.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

SayfaSiparisAramaTemel::SayfaSiparisAramaTemel(CubitForLojistikFisiEdit *holder,
                                               const QString &objectName,
                                               Title title)
    : PageForStdLojistikFisEdit(holder)
    , m_title(std::move(title))
{
    setObjectName(objectName);
}

QString SayfaSiparisAramaTemel::attr(const JsonMap &map, const char *key)
{
    return UtilForMap::getAsString(map, key, QString());
}

QWidget *SayfaSiparisAramaTemel::line(QWidget *context, const QString &text, TextTemplate style)
{
    return WidgetUtilForText::text(context, text, {.textTemplate = style});
}

bool SayfaSiparisAramaTemel::hasRight(const QString &code)
{
    return KavrentoApplication::getApp().permissionManager.hasPermission(code);
}

QWidget *SayfaSiparisAramaTemel::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *)
{
    return FlowPageTitle::lines(context, m_title.title, m_title.description);
}

// The field ---------------------------------------------------------------------------------

MyBarcodeReader *SayfaSiparisAramaTemel::fieldFor(int tab, Field field)
{
    // The field is reused only for the tab it was made for, and the handlers and look in `field`
    // are then ignored. Two calls for tab 1 give the same widget; a following call for tab 2
    // builds a new one with its own handlers.
    if (m_field && m_fieldTab == tab)
        return m_field;
    m_field = AramaSayfasiParts::orderSearchReader(
            field.objectName, std::move(field.onSubmit), std::move(field.onClear), field.look);
    m_fieldTab = tab;
    return m_field;
}

std::function<void(const QString &)> SayfaSiparisAramaTemel::searchOnSubmit(const QString &what)
{
    QPointer<SayfaSiparisAramaTemel> self(this);
    // The search is detached because the submit handler cannot await it, and `what` is the label
    // that goes along with it.
    return [self, what](const QString &text) {
        if (self)
            AppErrorHandler::detach(self->search(text), what);
    };
}

std::function<void()> SayfaSiparisAramaTemel::resetFilterOnClear(bool redraw)
{
    QPointer<SayfaSiparisAramaTemel> self(this);
    return [self, redraw] {
        // Nothing happens when the holder's menu index does not match or no filter key is set, so
        // clearing a field that never filtered causes no redraw.
        if (!self || !self->holder() || !self->holder()->isMenuIndexEquals()
            || !self->searchState().filterKey)
            return;
        self->searchState().resetFilter();
        if (redraw)
            self->holder()->refreshScreen();
    };
}

void SayfaSiparisAramaTemel::forgetField(bool now)
{
    // No tab numbered from 0 up matches -1, so the next fieldFor call builds a new field even when
    // the old widget is left in place.
    m_fieldTab = -1;
    if (now && m_field) {
        // deleteLater keeps the widget alive until control is back in the event loop, so one of
        // the field's own handlers can get here without destroying its sender in mid-call.
        m_field->deleteLater();
        m_field = nullptr;
    }
}

// Tabs ---------------------------------------------------------------------------------------

QLayout *SayfaSiparisAramaTemel::countedHeading(QWidget *context,
                                                const QString &text,
                                                const ListableItemSearchResult &result,
                                                const QString &countName)
{
    auto *heading = new QHBoxLayout;
    heading->addWidget(line(context, text, TextTemplate::boldPrimary), 1);
    // The count needs both a name from the caller and the right. With a "length" of 3 and a
    // "toplam_acik_siparis" of 12 it reads 3/12.
    if (!countName.isEmpty() && hasRight(QStringLiteral("pref.sadece_atananlar"))) {
        QWidget *count = line(context,
                              attr(result.attributes, "length") + QLatin1Char('/')
                                      + attr(result.attributes, "toplam_acik_siparis"),
                              TextTemplate::boldPrimary);
        count->setObjectName(countName);
        heading->addWidget(count);
    }
    return heading;
}

QList<QWidget *> SayfaSiparisAramaTemel::noticeAndFilter(QWidget *context,
                                                         const ListableItemSearchResult &result,
                                                         bool detailed)
{
    QList<QWidget *> extras;
    // transferNotice returns null when there is nothing to tell, and a null must not get into the
    // list, as searchTab adds each entry to its layout.
    if (QWidget *notice = transferNotice(context, result.attributes))
        extras << notice;
    if (detailed)
        extras << searchState().filterWidget();
    return extras;
}

QWidget *SayfaSiparisAramaTemel::searchTab(QWidget *context, const SearchTab &tab)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    // The plain heading and the ready-made row are independent: a tab may bring either, both or
    // neither.
    if (tab.heading)
        column->addWidget(tab.heading);
    if (tab.headingRow)
        column->addLayout(tab.headingRow);
    column->addWidget(tab.field);
    for (QWidget *extra : tab.extras)
        column->addWidget(extra);

    const ListableItemSearchResult &result = *tab.result;
    // The warning waits until the page has finished loading, so an empty result is not reported as
    // not found while its answer is still on the way.
    if (!result.hasItems() && !holder()->isPageLoading()) {
        QWidget *warning = WidgetUtilForTemelLojistikFisi::siparisBulunamadi(
                context, tab.notFoundStyle, tab.notFoundText);
        // The tab's margins replace those of the warning's own layout, so the widget must come
        // with a layout whenever margins are given.
        if (tab.notFoundMargins)
            warning->layout()->setContentsMargins(*tab.notFoundMargins);
        column->addWidget(warning);
    }
    QList<QWidget *> cards;
    // The card gets its zero-based index, from which helpers such as cardContent and cardButton
    // derive the number and the colour.
    for (int i = 0; i < result.itemList.size(); ++i)
        cards << tab.card(context, result.itemList.at(i), i);
    addRows(column, cards);
    return body;
}

QWidget *SayfaSiparisAramaTemel::activeTab(QWidget *context, const ActiveTab &tab)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(line(context, tab.heading, TextTemplate::boldPrimary));
    column->addWidget(WidgetUtilForText::text(context, tab.hint, {}));
    column->addWidget(WidgetUtilForButtons::reloadButton(tab.onReload));
    const ListableItemSearchResult &result = *tab.result;
    // While the list loads, the progress circle takes the place of the rows; the heading, the hint
    // and the reload button stay usable above it.
    if (addLoading(column, result))
        return body;
    QList<QWidget *> rows;
    for (const SimpleListableItem &record : result.itemList)
        rows << activeRecordRow(context, record, tab);
    addRows(column, rows);
    return body;
}

bool SayfaSiparisAramaTemel::addLoading(QVBoxLayout *column, const ListableItemSearchResult &result)
{
    if (!result.isLoading)
        return false;
    column->addWidget(new CircularProgress(ThemeData::current().colorScheme.primary, 60),
                      0,
                      Qt::AlignHCenter);
    // The stretch holds the circle near the top. Returning true tells the caller that the column
    // is complete, so it must not add rows or another stretch.
    column->addStretch(1);
    return true;
}

void SayfaSiparisAramaTemel::addRows(QVBoxLayout *column, const QList<QWidget *> &rows)
{
    // Either branch fills the remaining height. Without rows the empty stretch keeps the widgets
    // above from spreading over the page.
    if (!rows.isEmpty())
        column->addWidget(WidgetUtilForAnimation::listViewWithSlide(rows), 1);
    else
        column->addStretch(1);
}

// Searches -----------------------------------------------------------------------------------

QCoro::Task<> SayfaSiparisAramaTemel::runSearch(SearchRequest request)
{
    QPointer<SayfaSiparisAramaTemel> self(this);
    // Both pointers are taken before the first suspension. A page without a holder ends here,
    // before any loading state is set.
    QPointer<CubitForLojistikFisiEdit> flow(holder());
    if (!flow)
        co_return;
    flow->setAsLoading();
    // The request is built only now, when the flow is known to exist, because it receives the flow
    // by reference.
    ListSearch search = request(*flow);
    KavrentoSearchOptions options;
    options.customParser = search.parser;
    options.forcedUrl = std::move(search.forcedUrl);
    options.params = std::move(search.params);
    options.searchText = std::move(search.searchText);
    options.source = std::move(search.source);
    ListableItemSearchResult answer
            = co_await KavrentoLupradin::getListAsSearchResult(search.listName, std::move(options));
    // After the wait either object may be gone. The target of the answer is a pointer inside
    // `search`, which lives in the coroutine's frame, so it is still at hand here.
    if (!self || !flow)
        co_return;
    *search.into = std::move(answer);
    // The answer is already in place at this point, so a rebuild that follows the state change or
    // the refresh reads the new rows.
    flow->setAsReady();
    if (search.refreshAfter)
        flow->refreshScreen();
}

SayfaSiparisAramaTemel::ListSearch SayfaSiparisAramaTemel::pickingOrders(bool detailed,
                                                                         const QString &text)
{
    // The answer goes straight into the search state's own result object, so whoever holds that
    // pointer sees the new orders. Fields not named here, such as forcedUrl and parser, keep their
    // defaults.
    return ListSearch{.listName = QStringLiteral("siparis_satis"),
                      .params = searchState().openOrdersBody(detailed),
                      .searchText = text,
                      .source = QStringLiteral("siparis_toplama"),
                      .into = searchState().orderSearchResult};
}

QCoro::Task<> SayfaSiparisAramaTemel::loadRecords(QString listName,
                                                  JsonMap params,
                                                  std::shared_ptr<ListableItemSearchResult> into,
                                                  std::optional<RecordCancel> cancel)
{
    QPointer<SayfaSiparisAramaTemel> self(this);
    // Set before the refresh below, so the rebuilt tab finds isLoading and addLoading can show the
    // progress circle.
    into->setAsLoading();
    if (cancel) {
        // The cancel request is started first but not awaited, so the list does not wait for its
        // answer. Path and body are passed as parameters, which are kept in the coroutine's frame.
        // As captures they would belong to the temporary lambda, which is destroyed at the end of
        // this statement while the request may still be suspended.
        AppErrorHandler::detach(
                [](QString path, JsonMap body) -> QCoro::Task<> {
                    co_await KavrentoApplication::getDefApiResultOnce(std::move(path),
                                                                      std::move(body));
                }(cancel->path, std::move(cancel->body)),
                cancel->what);
    }
    if (holder())
        holder()->refreshScreen();
    KavrentoSearchOptions options;
    options.params = std::move(params);
    ListableItemSearchResult answer
            = co_await KavrentoLupradin::getListAsSearchResult(listName, std::move(options));
    // The list name, the parameters and `into` were taken by value, so they outlast the caller;
    // only the page itself has to be checked.
    if (!self)
        co_return;
    *into = std::move(answer);
    // This has to follow the assignment, which overwrites the whole object, its state flags
    // included.
    into->setAsReady();
    // The holder is tested again because it may have gone during the wait, even though the page is
    // still there.
    if (holder())
        holder()->refreshScreen();
}

// Cards and rows -----------------------------------------------------------------------------

QWidget *SayfaSiparisAramaTemel::cardContent(QWidget *context,
                                             const QString &objectName,
                                             const QString &numberLabel,
                                             const SimpleListableItem &row,
                                             int position)
{
    auto *content = new QWidget;
    content->setObjectName(objectName);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(2);
    // Positions count from 0 and the shown numbers from 1: position 0 with the label "No: " and
    // the code "A1" gives "1. No: A1". A row without a code ends after the label.
    column->addWidget(line(context,
                           QString::number(position + 1) + QStringLiteral(". ") + numberLabel
                                   + row.code.value_or(QString()),
                           TextTemplate::bold));
    return content;
}

QVBoxLayout *SayfaSiparisAramaTemel::cardColumn(QWidget *content)
{
    // The cast is unchecked, so `content` must be a widget from cardContent or another one whose
    // layout is a QVBoxLayout. Callers use the column to add further lines below the number.
    return static_cast<QVBoxLayout *>(content->layout());
}

QWidget *SayfaSiparisAramaTemel::cardButton(QWidget *context,
                                            QWidget *content,
                                            int position,
                                            std::function<void()> onTap)
{
    // The button has no text of its own; `content` fills it, and the position picks the colour, so
    // the same position gets the same palette entry on each rebuild.
    return WidgetUtilForButtons::button(
            context,
            QString(),
            std::move(onTap),
            {.borderRadius = 8,
             .contentWidget = content,
             .primaryColor = WidgetUtilForTemelLojistikFisi::paletteColorFor(position)});
}

QWidget *SayfaSiparisAramaTemel::transferNotice(QWidget *context, const JsonMap &attributes)
{
    // A missing count is read as 0 and gives no notice. The user also needs both rights, the one
    // for transfers and the one for their requests.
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
        // Routes are removed only after a successful push, so a failed one leaves the navigation
        // stack as it was. The removal stops at the home page.
        if (pushed)
            navigator->removeUntil([](const MyPageRoute &route) {
                return route.name() == QLatin1String("/HomePageScreen");
            });
    }));
    return box;
}

void SayfaSiparisAramaTemel::deleteAction(QList<SlidableAction> &actions,
                                          std::function<void()> onYes)
{
    // The action itself deletes nothing: it opens a yes/no question and hands `onYes` to it.
    WidgetUtilForButtons::slidableAction(
            actions,
            QColor(0xC6, 0x28, 0x28),
            QStringLiteral("delete_icon"),
            QStringLiteral("Sil"),
            QStringLiteral("sil"),
            [onYes](QWidget *c, const QString &) { WidgetUtilForAlert::yesNo(c, onYes); });
}

QWidget *SayfaSiparisAramaTemel::recordRow(QWidget *context,
                                           const SimpleListableItem &record,
                                           const QColor &color,
                                           const QString &title,
                                           const QString &subtitle,
                                           const QList<SlidableAction> &actions)
{
    QPointer<CubitForLojistikFisiEdit> flow(holder());
    QPointer<QWidget> page(context);
    // The row's id is its reference as text, or "0" without one. Of the two handlers the first
    // does nothing and the second only tells the user to swipe right, because the real choices are
    // in `actions`.
    return WidgetUtilForButtons::simpleSlidableButton(
            context,
            QString::number(record.reference.value_or(0)),
            color,
            title,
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

QWidget *SayfaSiparisAramaTemel::activeRecordRow(QWidget *context,
                                                 const SimpleListableItem &record,
                                                 const ActiveTab &tab)
{
    const JsonMap a = record.attributes.value_or(JsonMap());
    const qint64 user = KavrentoApplication::getApp().loginData.userRef.value_or(0);
    // For user 7 a record picked by 7 is green and one picked by 9 is grey. Only the colour
    // depends on this; the restore action is added to both.
    const bool own = UtilForMap::getAsInt(a, "toplayan_kullanici_reference", 0) == user;
    const QColor green(0x2E, 0x7D, 0x32);
    const QColor grey(0x9E, 0x9E, 0x9E);
    QList<SlidableAction> actions;
    // The handler keeps its own copies of the callback and the record, since `tab` and `record`
    // are references that need not outlive this build.
    if (hasRight(QStringLiteral("pref.toplamayi_sil")))
        deleteAction(actions, [onDelete = tab.onDelete, record] { onDelete(record); });
    WidgetUtilForButtons::slidableAction(
            actions,
            own ? green : grey,
            QStringLiteral("refresh"),
            QStringLiteral("Geri_Yükle"),
            QStringLiteral("geri_yukle"),
            [onRestore = tab.onRestore, record](QWidget *, const QString &) {
                if (onRestore)
                    onRestore(record);
            });
    // Four lines of text in one string: customer, order time, lines read and picker. With
    // dateAsItCame the time is shown just as the server sent it, otherwise it is formatted first.
    const QString subtitle
            = QStringLiteral("Cari Ünvan : ") + attr(a, "cari_unvan")
              + QStringLiteral("\nSipariş Tarihi : ")
              + (tab.dateAsItCame ? attr(a, "siparis_zamani")
                                  : UtilForMap::getAttrAsFormDateTime(a, "siparis_zamani"))
              + QStringLiteral("\nOkunan Satır : ") + attr(a, "karsilanan_satir_sayisi")
              + QStringLiteral("\nToplayan Kullanıcı: ") + attr(a, "toplayan_kullanici_username");
    return recordRow(context,
                     record,
                     own ? green : grey,
                     tab.titlePrefix + record.code.value_or(QString()),
                     subtitle,
                     actions);
}
