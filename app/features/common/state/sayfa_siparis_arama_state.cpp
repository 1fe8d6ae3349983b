/*
 * Keeps the filter values of an order search and turns them into request fields. The filter widget
 * writes its changes into this state, and request bodies are built from the state alone, so a
 * search does not need the widget to exist. A widget built later starts from the kept values.
 */
#include "app/features/common/state/sayfa_siparis_arama_state.h"

#include "shared/base/util_for_map.h"

#include <QLineEdit>

QString SayfaSiparisAramaState::dayText(const QDateTime &moment)
{
    return moment.date().toString(QStringLiteral("yyyy-MM-dd"));
}

JsonMap SayfaSiparisAramaState::detailedFilterFields(bool datesWithoutRange) const
{
    JsonMap fields;
    fields["fisno"] = toJsonValue(fisnoFilter);
    fields["cari"] = toJsonValue(cariFilter);
    for (const auto &field : dateFields(datesWithoutRange))
        fields[field.key()] = field.value();
    return fields;
}

JsonMap SayfaSiparisAramaState::dateFields(bool datesWithoutRange) const
{
    JsonMap fields;
    if (dateRangeFilter) {
        fields["date_start"] = toJsonValue(dayText(dateRangeFilter->start));
        fields["date_end"] = toJsonValue(dayText(dateRangeFilter->end));
    } else if (datesWithoutRange) {
        // A null value keeps the key in the body, unlike a field left out, so the two modes send
        // different requests.
        fields["date_start"] = nullptr;
        fields["date_end"] = nullptr;
    }
    return fields;
}

JsonMap SayfaSiparisAramaState::openOrdersBody(bool detailed, bool datesWithoutRange) const
{
    JsonMap body;
    body["filter_template"] = "acik_siparisler";
    if (detailed)
        body = UtilForMap::merge(body, detailedFilterFields(datesWithoutRange));
    body["template"] = "lupradin";
    return body;
}

void SayfaSiparisAramaState::resetFilter()
{
    dateRangeFilter.reset();
    fisnoFilter.clear();
    cariFilter.clear();
    if (filterKey)
        filterKey->reset();
}

FilterMaterialState *SayfaSiparisAramaState::filterWidget(std::function<void()> onRangeChosen,
                                                          bool withTexts)
{
    // An existing widget is returned as it is: the callback and the text choice of a later call
    // have no effect until the widget is destroyed and the guarded pointer turns null.
    if (filterKey)
        return filterKey;
    FilterWidget::Options options{
            .dateRange = dateRangeFilter,
            .onDateRange
            = [this, onRangeChosen](const DateTimeRange &range) -> std::optional<DateTimeRange> {
                // The range is stored before the callback runs, so a search started from the
                // callback already sends the new dates.
                dateRangeFilter = range;
                if (onRangeChosen)
                    onRangeChosen();
                return range;
            },
    };
    if (withTexts) {
        options.onSiparisNo = [this](const QString &text) {
            fisnoFilter = text;
        };
        options.onCari = [this](const QString &text) {
            cariFilter = text;
        };
    }
    // The filter goes with the page that holds this state.
    filterKey = new FilterWidget(std::move(options));
    filterKey->setObjectName(QStringLiteral("siparisFilter"));
    if (withTexts) {
        filterKey->siparisNoController()->setText(fisnoFilter);
        filterKey->cariController()->setText(cariFilter);
    }
    return filterKey;
}
