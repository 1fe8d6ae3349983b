#pragma once

#include "shared/objects/base/simple_listable_item.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPixmap>

// The rows of a search result for a list view. Row pictures are fetched when a row is first
// drawn, through the store of downloaded pictures, so a long list costs only what is seen.
class ListableItemListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { CodeRole = Qt::UserRole + 1, DescRole, PictureStateRole };
    enum class PictureState { none, loading, loaded, failed };

    explicit ListableItemListModel(QObject *parent = nullptr);

    void setItems(QList<SimpleListableItem> items);
    const QList<SimpleListableItem> &items() const { return m_items; }
    SimpleListableItem itemAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    struct Picture
    {
        PictureState state = PictureState::loading;
        QPixmap pixmap;
    };
    const Picture *pictureFor(const QString &address) const;

    QList<SimpleListableItem> m_items;
    mutable QHash<QString, Picture> m_pictures;
};
