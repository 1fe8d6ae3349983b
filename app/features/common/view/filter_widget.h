#pragma once

#include "shared/ui/controls/date_range_picker.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

// The filter block of the detailed order searches: an order-date range, an order number and a
// customer text. It keeps nothing beyond what it shows: every change goes straight to the
// embedding search page, which keeps a QPointer to the filter as its key to reset it.
class FilterWidget : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        // The range the embedding page keeps; shown when the filter is built.
        std::optional<DateTimeRange> dateRange;
        // Told of a newly picked range; what it returns is shown from then on.
        std::function<std::optional<DateTimeRange>(const DateTimeRange &)> onDateRange;
        // Without it the order-number field is not shown.
        std::function<void(const QString &)> onSiparisNo;
        // Without it the customer field is not shown.
        std::function<void(const QString &)> onCari;
    };

    explicit FilterWidget(Options options, QWidget *parent = nullptr);

    // "--/--", or "dd.MM.yyyy - dd.MM.yyyy" in each moment's own time zone.
    static QString rangeText(const std::optional<DateTimeRange> &range);

    // Opens the range picker, as a tap on the calendar icon does.
    DateRangePicker *pickRange();
    // Forgets the range and empties both fields without telling any callback.
    void reset();

    std::optional<DateTimeRange> selectedDateRange;
    QLineEdit *siparisNoController() const { return m_siparisNo; }
    QLineEdit *cariController() const { return m_cari; }
    QLabel *rangeLabel() const { return m_rangeLabel; }

private:
    void showRange();

    Options m_options;
    QLabel *m_rangeLabel = nullptr;
    QLineEdit *m_siparisNo = nullptr;
    QLineEdit *m_cari = nullptr;
};

using FilterMaterialState = FilterWidget;
