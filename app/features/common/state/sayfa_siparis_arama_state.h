#pragma once

#include "app/features/common/view/filter_widget.h"
#include "shared/base/my_json.h"
#include "shared/ui/controls/date_range_picker.h"
#include "shared/ui/lists/listable_item_search_result.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What an order search page keeps while it is shown: the detailed filter's texts and range, the
// filter itself (to reset it), the found orders and the user's active records. The order
// searches of picking, picking slips, control and shipping share it.
class SayfaSiparisAramaState
{
public:
    SayfaSiparisAramaState() = default;
    // Its filter writes into it: it stays where it was made.
    SayfaSiparisAramaState(const SayfaSiparisAramaState &) = delete;
    SayfaSiparisAramaState &operator=(const SayfaSiparisAramaState &) = delete;

    std::shared_ptr<ListableItemSearchResult> orderSearchResult
            = std::make_shared<ListableItemSearchResult>();
    std::shared_ptr<ListableItemSearchResult> activePicksResult
            = std::make_shared<ListableItemSearchResult>();
    QPointer<FilterMaterialState> filterKey;
    QString fisnoFilter;
    QString cariFilter;
    std::optional<DateTimeRange> dateRangeFilter;

    // The detailed search's fields: "fisno", "cari" and, with a range, "date_start" and
    // "date_end" as year-month-day texts; without a range the dates are left out, or sent
    // without a value when `datesWithoutRange`.
    JsonMap detailedFilterFields(bool datesWithoutRange = false) const;
    // The range's fields alone, as the detailed fields hold them.
    JsonMap dateFields(bool datesWithoutRange = false) const;
    // The body of a search of the open orders: on the detailed tab with the detailed fields.
    JsonMap openOrdersBody(bool detailed, bool datesWithoutRange = false) const;
    // The detailed filter over these fields: made on first use (showing what they hold) and
    // kept in `filterKey` while it lives. `onRangeChosen` runs after a new range is kept;
    // without `withTexts` it shows the range alone.
    FilterMaterialState *filterWidget(std::function<void()> onRangeChosen = {},
                                      bool withTexts = true);
    // Forgets the filter texts and range, and empties the filter while it is shown.
    void resetFilter();

    static QString dayText(const QDateTime &moment);
};
