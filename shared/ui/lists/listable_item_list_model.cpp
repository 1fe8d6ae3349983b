/*
 * Serves search rows to a view and fetches their pictures on demand. A request for the decoration
 * or the picture state looks up the row's address in a hash and starts a load on the first miss;
 * when that ends, the entry is updated and dataChanged makes the view ask again. Entries are keyed
 * by address, so rows with the same address share one load, and they survive a change of items.
 */
#include "shared/ui/lists/listable_item_list_model.h"

#include "shared/ui/pictures/widget_util_for_images.h"

#include <QPointer>
#include <QUrl>

ListableItemListModel::ListableItemListModel(QObject *parent)
    : QAbstractListModel(parent)
{}

void ListableItemListModel::setItems(QList<SimpleListableItem> items)
{
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

SimpleListableItem ListableItemListModel::itemAt(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : SimpleListableItem();
}

int ListableItemListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

const ListableItemListModel::Picture *ListableItemListModel::pictureFor(
        const QString &address) const
{
    if (address.isEmpty())
        return nullptr;
    auto found = m_pictures.find(address);
    if (found != m_pictures.end())
        return &found.value();
    const QUrl url(address);
    // Names and other schemes give no picture (and no log line per row).
    if (!WidgetUtilForImages::isAllowedAddress(url)) {
        // Remembered as failed, so the address isn't checked again at every repaint.
        m_pictures.insert(address, {PictureState::failed, {}});
        return &m_pictures[address];
    }
    // Stored before the load starts, so later requests find the entry and don't start a second
    // one.
    m_pictures.insert(address, {PictureState::loading, {}});
    auto *self = const_cast<ListableItemListModel *>(this);
    WidgetUtilForImages::loadPicture(url, self, [self, address](QPixmap pixmap) {
        // Looked up again by address, because inserts made meanwhile may have moved the entry.
        Picture &picture = self->m_pictures[address];
        picture.state = pixmap.isNull() ? PictureState::failed : PictureState::loaded;
        picture.pixmap = pixmap;
        for (int row = 0; row < self->m_items.size(); ++row) {
            if (self->m_items.at(row).url.value_or(QString()) == address) {
                const QModelIndex at = self->index(row);
                Q_EMIT self->dataChanged(at, at, {Qt::DecorationRole, PictureStateRole});
            }
        }
    });
    // The pointer holds only until the next insert into the hash, so callers must use it at once.
    return &m_pictures[address];
}

QVariant ListableItemListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const SimpleListableItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case CodeRole:
        return item.code.value_or(QString());
    case DescRole:
        return item.desc.value_or(QString());
    case Qt::DecorationRole: {
        const Picture *picture = pictureFor(item.url.value_or(QString()));
        return picture && picture->state == PictureState::loaded ? QVariant(picture->pixmap)
                                                                 : QVariant();
    }
    case PictureStateRole: {
        const Picture *picture = pictureFor(item.url.value_or(QString()));
        // A row without an address has no entry and reports none.
        return int(picture ? picture->state : PictureState::none);
    }
    default:
        return {};
    }
}
