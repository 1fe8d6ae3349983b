#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QToolButton;

// The bottom menu of a document flow: every entry with its label, the chosen one marked.
class FlowBottomBar : public QWidget
{
    Q_OBJECT

public:
    struct Entry
    {
        QString caption;
        QIcon icon;
        // No icon was given: the entry shows the warning icon.
        bool warningIcon = false;
    };

    // `selected` lies within the entries; a tap on entry i calls onTap(i).
    FlowBottomBar(QList<Entry> entries,
                  int selected,
                  std::function<void(int)> onTap,
                  QWidget *parent = nullptr);

    const QList<Entry> &entries() const { return m_entries; }
    int selectedIndex() const { return m_selected; }
    QToolButton *item(int index) const { return m_items.value(index); }
    int iconSize() const { return m_iconSize; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Entry> m_entries;
    int m_selected;
    int m_iconSize;
    QList<QToolButton *> m_items;
};
