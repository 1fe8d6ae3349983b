#pragma once

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/state/sayfa_siparis_arama_state.h"
#include "app/features/common/view/arama_sayfasi_parts.h"
#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/base/my_json.h"
#include "shared/ui/controls/text_template.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/lists/slidable_row.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QLayout;
class QVBoxLayout;
class SimpleListableItem;

// The order-card search tabs of the order flows: the page title, the search field, a tab of
// cards found by a list search, and the tab of the user's active records. A flow says what it
// lists, how a card reads and what a tap does; the frame and the search run are written here.
class SayfaSiparisAramaTemel : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    MyBarcodeReader *searchField() const { return m_field; }
    // The search of the field's text on the tab shown.
    virtual QCoro::Task<> search(QString text) = 0;

protected:
    struct Title
    {
        QString title;
        QString description;
    };

    // The search field: what it asks for and what a submit and a clear do.
    struct Field
    {
        QString objectName;
        AramaSayfasiParts::ReaderLook look;
        std::function<void(const QString &)> onSubmit;
        std::function<void()> onClear;
    };

    // A search tab from the top: its heading (a line or a row), the field, what the flow shows
    // under it, the not-found warning while nothing is listed nor loads, then the cards.
    struct SearchTab
    {
        QWidget *heading = nullptr;
        QLayout *headingRow = nullptr;
        MyBarcodeReader *field = nullptr;
        QList<QWidget *> extras;
        const ListableItemSearchResult *result = nullptr;
        TextTemplate notFoundStyle = TextTemplate::bold;
        QString notFoundText = QStringLiteral("Sipariş Bulunamadı");
        std::optional<QMargins> notFoundMargins;
        std::function<QWidget *(QWidget *context, const SimpleListableItem &row, int position)>
                card;
    };

    // The tab of the user's active records, cancelled and restored by a slide.
    struct ActiveTab
    {
        QString heading;
        QString hint;
        const ListableItemSearchResult *result = nullptr;
        QString titlePrefix;
        bool dateAsItCame = false;
        std::function<void()> onReload;
        std::function<void(const SimpleListableItem &)> onDelete;
        std::function<void(const SimpleListableItem &)> onRestore;
    };

    // What a list search sends, and the result its answer goes into.
    struct ListSearch
    {
        QString listName;
        std::optional<JsonMap> params;
        std::optional<QString> searchText;
        std::optional<QString> source;
        std::optional<QString> forcedUrl;
        ListableItemSearchResult::CustomParser parser = &CubitForLojistikFisiEdit::parseListItem;
        std::shared_ptr<ListableItemSearchResult> into;
        bool refreshAfter = true;
    };
    using SearchRequest = std::function<ListSearch(CubitForLojistikFisiEdit &flow)>;

    SayfaSiparisAramaTemel(CubitForLojistikFisiEdit *holder,
                           const QString &objectName,
                           Title title);

    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

    // The filters and results the page keeps.
    virtual SayfaSiparisAramaState &searchState() = 0;

    // The field of tab `tab`: kept while the page asks for the same tab, made anew otherwise.
    MyBarcodeReader *fieldFor(int tab, Field field);
    // A field's submit: `search`, named `what` in the error log.
    std::function<void(const QString &)> searchOnSubmit(const QString &what);
    // A field's clear on the detailed tab: the filter forgets what it holds; with `redraw` the
    // page shows it.
    std::function<void()> resetFilterOnClear(bool redraw = false);
    // The next tab that asks for a field gets a new one; `now` deletes the current one.
    void forgetField(bool now = false);

    // A heading row: `text`, and with a `countName` the count of the open ones for a user who
    // sees only what is assigned to him.
    static QLayout *countedHeading(QWidget *context,
                                   const QString &text,
                                   const ListableItemSearchResult &result,
                                   const QString &countName);
    // Under the field of an order search: the transfer notice, and the filter when `detailed`.
    QList<QWidget *> noticeAndFilter(QWidget *context,
                                     const ListableItemSearchResult &result,
                                     bool detailed);
    QWidget *searchTab(QWidget *context, const SearchTab &tab);
    QWidget *activeTab(QWidget *context, const ActiveTab &tab);

    // Shows the flow busy, then runs the search `request` makes and shows its answer.
    QCoro::Task<> runSearch(SearchRequest request);
    // The open orders as picking lists them, on the detailed tab by the filter.
    ListSearch pickingOrders(bool detailed, const QString &text);
    // A record's cancel, sent on its own; `what` names it in the error log.
    struct RecordCancel
    {
        QString path;
        JsonMap body;
        QString what;
    };
    // Shows `into` loading, sends `cancel` if any, then fills `into` from the list `listName`
    // with `params`.
    QCoro::Task<> loadRecords(QString listName,
                              JsonMap params,
                              std::shared_ptr<ListableItemSearchResult> into,
                              std::optional<RecordCancel> cancel = std::nullopt);

    // A card's body: 10/8 px inside, its first line "<position+1>. <numberLabel>" and the code.
    static QWidget *cardContent(QWidget *context,
                                const QString &objectName,
                                const QString &numberLabel,
                                const SimpleListableItem &row,
                                int position);
    static QVBoxLayout *cardColumn(QWidget *content);
    // The card: `content` in a button of the position's colour.
    static QWidget *cardButton(QWidget *context,
                               QWidget *content,
                               int position,
                               std::function<void()> onTap);

    // A row of the active or checked records, with the slide hint on a tap.
    QWidget *recordRow(QWidget *context,
                       const SimpleListableItem &record,
                       const QColor &color,
                       const QString &title,
                       const QString &subtitle,
                       const QList<SlidableAction> &actions);
    // "Sil", asked first.
    static void deleteAction(QList<SlidableAction> &actions, std::function<void()> onYes);
    // While `result` loads: a spinner, and true.
    static bool addLoading(QVBoxLayout *column, const ListableItemSearchResult &result);
    // The rows sliding in, or the room they would take.
    static void addRows(QVBoxLayout *column, const QList<QWidget *> &rows);

    static QString attr(const JsonMap &map, const char *key);
    static QWidget *line(QWidget *context, const QString &text, TextTemplate style);
    static bool hasRight(const QString &code);

private:
    // The waiting transfer requests of a search answer with "TALEPLERE GİT", for a user with
    // the transfer rights; none otherwise.
    static QWidget *transferNotice(QWidget *context, const JsonMap &attributes);
    // One of the user's active records: green when the user picks it, with "Sil" (asked first,
    // only with the right to remove) and "Geri_Yükle" to slide out. The order time is shown
    // in the form's date-time form, or with dateAsItCame as the row's text.
    QWidget *activeRecordRow(QWidget *context,
                             const SimpleListableItem &record,
                             const ActiveTab &tab);

    Title m_title;
    QPointer<MyBarcodeReader> m_field;
    int m_fieldTab = -1;
};
