#pragma once

#include "shared/ui/page/page_name.h"

#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;

// The bottom bar of the period and warehouse screen ("Dönem Seç", "Ambar Seç"); for any other
// page an empty element.
class CustomNavBar : public QWidget
{
    Q_OBJECT

public:
    // `onTapFunction` is the tab switch of the enclosing screen's state holder.
    CustomNavBar(int currentIndex,
                 std::optional<PageName> pageName,
                 std::function<void(int)> onTapFunction,
                 QWidget *parent = nullptr);

    bool isEmpty() const { return m_items.isEmpty(); }
    int currentIndex() const { return m_current; }
    QToolButton *item(int index) const { return m_items.value(index); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_current;
    QList<QToolButton *> m_items;
};
