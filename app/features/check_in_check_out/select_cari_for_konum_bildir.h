#pragma once

#include "shared/objects/base/simple_listable_item.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class ObjectSelectionListPage;

// The customer pick of the check-in screen: searches the customer list at once and on every
// change of its field; a chosen row goes to the callback and the page closes.
class SelectCariForKonumBildir : public QWidget
{
    Q_OBJECT

public:
    explicit SelectCariForKonumBildir(std::function<void(const SimpleListableItem &)> onSelect,
                                      QWidget *parent = nullptr);

    ObjectSelectionListPage *page() const { return m_page; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void close();
    static QCoro::Task<> search(QPointer<SelectCariForKonumBildir> self, QString text);

    std::function<void(const SimpleListableItem &)> m_onSelect;
    ObjectSelectionListPage *m_page = nullptr;
    int m_serial = 0;
    bool m_started = false;
};
