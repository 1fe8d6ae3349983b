#pragma once

#include <QDate>

#include <functional>
#include <optional>

class QWidget;

class WidgetUtilForForm
{
public:
    using DateSelected = std::function<void(std::optional<QDate> date)>;

    // A row of the date ("5.3.2024", "-" without one) and a calendar icon; a tap on either opens
    // the date chooser (2000-01-01 .. 2100-01-01), whose closing calls `onSelect` with the chosen
    // date, or none when dismissed. The row keeps no choice; the caller rebuilds it.
    static QWidget *simpleDateSelection(QWidget *context,
                                        std::optional<QDate> date,
                                        DateSelected onSelect);
    static QString dateText(std::optional<QDate> date);
    // Opens the chooser over the context's window.
    static class KitDialog *openDateChooser(QWidget *context,
                                            std::optional<QDate> date,
                                            DateSelected onSelect);
};
