#pragma once

#include "shared/objects/base/simple_listable_item.h"
#include "shared/ui/lists/listable_item_search_result.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class CustomPage;
class ListableItemListModel;
class MyBarcodeReader;
class QLabel;
class QListView;
class QStackedWidget;

// A whole screen to choose one row: a barcode field in the title bar searches, the rows are
// listed as picture cards. The page never searches by itself: `onSearch` gets the page, whose
// owner sets `isBusy` and `searchResult` and calls `refresh()` when its search is done.
class ObjectSelectionListPage : public QWidget
{
    Q_OBJECT

public:
    using OnBack = std::function<void()>;
    using OnSelect = std::function<void(const SimpleListableItem &row)>;
    using OnSearch = std::function<void(ObjectSelectionListPage *page, const QString &text)>;

    ObjectSelectionListPage(OnBack onBack,
                            OnSelect onSelect,
                            OnSearch onSearch,
                            QWidget *parent = nullptr);

    // The page state.
    ListableItemSearchResult searchResult;
    bool isBusy = false;
    QString emptyListText = QString::fromUtf8("ARAMA YAPINIZ");

    // The owner's redraw: shows the state above.
    void refresh();

    CustomPage *frame() const { return m_frame; }
    MyBarcodeReader *barcodeReader() const { return m_reader; }
    QListView *listView() const { return m_list; }
    ListableItemListModel *model() const { return m_model; }
    QLabel *emptyLabel() const { return m_empty; }
    // 15 % of the screen height, held within 10 % and 20 % of its width.
    static double toolbarHeightFor(QSize screen);

private:
    OnBack m_onBack;
    OnSelect m_onSelect;
    OnSearch m_onSearch;
    CustomPage *m_frame = nullptr;
    MyBarcodeReader *m_reader = nullptr;
    QStackedWidget *m_body = nullptr;
    QListView *m_list = nullptr;
    ListableItemListModel *m_model = nullptr;
    QLabel *m_empty = nullptr;
    std::optional<QString> m_searchedByChange;
};
