#pragma once

#include "app/features/gorev_yonetimi/counts_model.h"
#include "app/features/gorev_yonetimi/task_model.h"

#include <QList>
#include <QScrollArea>
#include <QStringList>

#include <functional>

class QVBoxLayout;
class SingleSituationWidget;

// The drawer's content: the six situations with their counts, a divider, and the names of the
// people related to the given tasks (display only). A tile's tap calls `onSelect` with its
// index.
class EndDrawerWidget : public QScrollArea
{
    Q_OBJECT

public:
    explicit EndDrawerWidget(std::function<void(int)> onSelect, QWidget *parent = nullptr);

    void setData(const QList<TaskModel> &tasks, const CountsModel &counts);

    QList<SingleSituationWidget *> tiles() const { return m_tiles; }
    QStringList names() const { return m_names; }

private:
    std::function<void(int)> m_onSelect;
    QVBoxLayout *m_tileLayout;
    QVBoxLayout *m_nameLayout;
    QList<SingleSituationWidget *> m_tiles;
    QStringList m_names;
};
