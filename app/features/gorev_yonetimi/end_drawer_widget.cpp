/*
 * Lays out a scrolling column with a place for the situation tiles and one for the names; both
 * stay empty until setData fills them. setData reads the active flags from DrawerModel, so a new
 * choice must be set there before the call. It treats tiles and names separately and rebuilds a
 * part only when its compared content has changed. A tap on a tile passes its index to m_onSelect
 * and changes nothing here by itself.
 */
#include "app/features/gorev_yonetimi/end_drawer_widget.h"

#include "app/features/gorev_yonetimi/drawer_model.h"
#include "app/features/gorev_yonetimi/single_situation_widget.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

EndDrawerWidget::EndDrawerWidget(std::function<void(int)> onSelect, QWidget *parent)
    : QScrollArea(parent)
    , m_onSelect(std::move(onSelect))
{
    setObjectName(QStringLiteral("endDrawer"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("endDrawerColumn"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(6, 12, 6, 12);
    layout->setSpacing(0);
    m_tileLayout = new QVBoxLayout;
    m_tileLayout->setSpacing(8);
    layout->addLayout(m_tileLayout);
    layout->addSpacing(10);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #DDDDDD;"));
    layout->addWidget(divider);
    layout->addSpacing(6);
    m_nameLayout = new QVBoxLayout;
    m_nameLayout->setSpacing(0);
    layout->addLayout(m_nameLayout);
    layout->addStretch();
    setWidget(column);
}

void EndDrawerWidget::setData(const QList<TaskModel> &tasks, const CountsModel &counts)
{
    const QList<TasksSituation> &situations = DrawerModel::situations();
    // On the first call there are no tiles yet, so the sizes differ and the tiles are built. The
    // loop ends at the first difference and compares the flag and the count; another title, icon
    // or colour alone does not cause a rebuild.
    bool same = m_tiles.size() == situations.size();
    for (qsizetype i = 0; same && i < situations.size(); ++i) {
        const SingleSituationWidget *tile = m_tiles.at(i);
        same = tile->isActive() == situations.at(i).active
               && tile->count() == counts.getCountForActiveSituation(situations.at(i).title);
    }
    if (!same) {
        // A tile's own tap leads here: the old tiles go once their events are done.
        for (SingleSituationWidget *old : std::as_const(m_tiles)) {
            m_tileLayout->removeWidget(old);
            // Deletion waits for the event loop, so the old tile is taken out of the layout and
            // hidden now, or it could still be seen among the new ones.
            old->hide();
            old->deleteLater();
        }
        m_tiles.clear();
        for (qsizetype i = 0; i < situations.size(); ++i) {
            const TasksSituation &s = situations.at(i);
            const int index = int(i);
            auto *tile = new SingleSituationWidget(s.icon,
                                                   s.title,
                                                   counts.getCountForActiveSituation(s.title),
                                                   s.active,
                                                   s.color,
                                                   [this, index] {
                                                       if (m_onSelect)
                                                           m_onSelect(index);
                                                   });
            m_tileLayout->addWidget(tile);
            m_tiles.append(tile);
        }
    }

    QStringList names;
    for (const TaskPersonnel &person : DrawerModel::getRelatedPersonelList(tasks))
        names.append(person.name);
    if (names == m_names && m_nameLayout->count() == names.size())
        return;
    m_names = names;
    // Deleting a layout item does not delete its widget, so both are deleted. The labels have no
    // tap action that could still be running, so they can go at once.
    while (QLayoutItem *item = m_nameLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString &name : std::as_const(m_names)) {
        auto *row = new QLabel(name);
        row->setObjectName(QStringLiteral("drawerPerson"));
        row->setContentsMargins(16, 10, 12, 10);
        m_nameLayout->addWidget(row);
    }
}
