#include "app/features/common/state/sayfa_siparis_arama_state.h"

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
    if (dateRangeFilter) {
        fields["date_start"] = toJsonValue(dayText(dateRangeFilter->start));
        fields["date_end"] = toJsonValue(dayText(dateRangeFilter->end));
    } else if (datesWithoutRange) {
        fields["date_start"] = nullptr;
        fields["date_end"] = nullptr;
    }
    return fields;
}

void SayfaSiparisAramaState::resetFilter()
{
    dateRangeFilter.reset();
    fisnoFilter.clear();
    cariFilter.clear();
    if (filterKey)
        filterKey->reset();
}

FilterMaterialState *SayfaSiparisAramaState::filterWidget(std::function<void()> onRangeChosen)
{
    if (filterKey)
        return filterKey;
    // The filter goes with the page that holds this state.
    filterKey = new FilterWidget({
            .dateRange = dateRangeFilter,
            .onDateRange
            = [this, onRangeChosen](const DateTimeRange &range) -> std::optional<DateTimeRange> {
                dateRangeFilter = range;
                if (onRangeChosen)
                    onRangeChosen();
                return range;
            },
            .onSiparisNo = [this](const QString &text) { fisnoFilter = text; },
            .onCari = [this](const QString &text) { cariFilter = text; },
    });
    filterKey->setObjectName(QStringLiteral("siparisFilter"));
    filterKey->siparisNoController()->setText(fisnoFilter);
    filterKey->cariController()->setText(cariFilter);
    return filterKey;
}
