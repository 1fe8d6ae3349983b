#pragma once

#include <QTime>

class KitDialog;
class QWidget;

// The time picker: hour and minute columns (and seconds on request) that step up and down and
// wrap around, with "İptal" and "Tamam". Its answer is the chosen QTime, none when cancelled.
class TimeChooser
{
public:
    static KitDialog *open(QWidget *context, QTime initial, bool withSeconds);
};
