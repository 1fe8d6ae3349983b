#pragma once

#include <QWidget>

class SelectWarehousePeriodCubit;
class SelectWarehousePeriodScreen;

// The screen of "/SelectWarehouseAndPeriodView": one state holder, which starts loading the
// periods at once, over the choice screen.
class SelectWareHousePeriodView : public QWidget
{
    Q_OBJECT

public:
    explicit SelectWareHousePeriodView(QWidget *parent = nullptr);

    SelectWarehousePeriodCubit *cubit() const { return m_cubit; }
    SelectWarehousePeriodScreen *screen() const { return m_screen; }

private:
    SelectWarehousePeriodCubit *m_cubit;
    SelectWarehousePeriodScreen *m_screen;
};
