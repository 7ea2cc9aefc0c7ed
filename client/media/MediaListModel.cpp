/*
 * Keeps an ordered list of shared media items and shows it to Qt views, one row per item and one
 * role per property. Appending an item connects its change signals to slots that all end in
 * notifyRowOfSender, which looks up the sender's row and reports the one role. Removal by item, by
 * row or of the whole list passes through removeAt, which leaves the item's parent and connections
 * in place. The mutex is held just while m_items is changed; lookups and data() read the list
 * without it.
 */
#include "MediaListModel.h"

#include "BidiControls.h"
#include "FileMedia.h"
#include "WebMedia.h"

#include <QDebug>
#include <QMutexLocker>

namespace orvel::media {

MediaListModel::MediaListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

MediaListModel::~MediaListModel() = default;

void MediaListModel::append(const MediaPtr &media)
{
    if (!media)
        return;
    // The new row's number is the size before the append: with three items listed, row 3 is
    // announced and then filled. Qt needs beginInsertRows before the list changes and
    // endInsertRows after it, or attached views and proxies lose track of the rows.
    const int row = m_items.size();
    beginInsertRows(QModelIndex(), row, row);
    {
        QMutexLocker locker(&m_mutex);
        m_items.append(media);
    }
    media->setParent(this);
    // UniqueConnection keeps an item that is appended again after a removal from reporting one
    // change twice. The connect call then returns false, so the log line appears although the
    // earlier connection still works.
    if (!connect(media, &Media::statusChanged, this, &MediaListModel::onStatusChanged, Qt::UniqueConnection))
        qDebug() << "Cannot connect Media::statusChanged signal";
    if (!connect(media, &Media::errorChanged, this, &MediaListModel::onErrorChanged, Qt::UniqueConnection))
        qDebug() << "Cannot connect Media::errorChanged signal";
    if (!connect(media, &Media::downloadingChanged, this, &MediaListModel::onDownloadingChanged,
                 Qt::UniqueConnection))
        qDebug() << "Cannot connect Media::downloadingChanged signal";
    if (!connect(media, &Media::cancelingChanged, this, &MediaListModel::onCancelingChanged, Qt::UniqueConnection))
        qDebug() << "Cannot connect Media::cancelingChanged signal";
    if (auto *file = qobject_cast<FileMedia *>(media.data())) {
        connect(file, &FileMedia::uploadingSizeChanged, this, &MediaListModel::onUploadingSizeChanged,
                Qt::UniqueConnection);
        // A received file's place shows up in the row ("Open folder").
        connect(file, &FileMedia::localUrlChanged, this, &MediaListModel::onLocalUrlChanged, Qt::UniqueConnection);
    }
    endInsertRows();
    Q_EMIT countChanged();
}

void MediaListModel::clear()
{
    // Listeners of countChanged see the count step down one at a time: three rows give 2, 1, 0.
    while (!m_items.isEmpty())
        removeAt(0);
}

void MediaListModel::removeAt(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    {
        QMutexLocker locker(&m_mutex);
        m_items.removeAt(row);
    }
    endRemoveRows();
    Q_EMIT countChanged();
}

void MediaListModel::remove(const MediaPtr &media)
{
    if (!media)
        return;
    // indexOf gives -1 for an item that is not listed, and removeAt's range check drops it.
    removeAt(m_items.indexOf(media));
}

MediaPtr MediaListModel::find(const QString &id) const
{
    // Linear search: the first match wins if two rows share an id, and null entries are passed
    // over.
    for (const MediaPtr &item : m_items) {
        if (item && item->id() == id)
            return item;
    }
    return MediaPtr();
}

bool MediaListModel::contains(const QString &id) const
{
    return !find(id).isNull();
}

int MediaListModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children: views that walk the tree would otherwise see
    // every row again under each row.
    return parent.isValid() ? 0 : m_items.size();
}

QVariant MediaListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const Media *item = m_items.at(index.row());
    if (!item)
        return QVariant();
    // Each cast gives null for the other kind of item, so the file roles on a link, and UrlRole on
    // a file, answer with an invalid QVariant.
    const auto *file = qobject_cast<const FileMedia *>(item);
    const auto *web = qobject_cast<const WebMedia *>(item);
    switch (role) {
    case IdRole:
        return item->id();
    case NameRole:
        // Shown as it reads: the item keeps the name its owner gave.
        return BidiControls::removed(item->name());
    case TypeRole:
        return item->type();
    case StatusRole:
        return item->status();
    case ErrorRole:
        return item->error();
    case OwnerRole:
        return item->owner();
    case OwnerIdRole:
        return item->ownerId();
    case IsDownloadingRole:
        return item->isDownloading();
    case IsCancelingRole:
        return item->isCanceling();
    case SequenceRole:
        return item->sequence();
    case LocalUrlRole:
        return file ? QVariant(file->localUrl()) : QVariant();
    case FilesizeRole:
        return file ? QVariant(file->filesize()) : QVariant();
    case UrlRole:
        return web ? QVariant(web->url()) : QVariant();
    case UploadingSizeRole:
        return file ? QVariant(file->uploadingSize()) : QVariant();
    default:
        return QVariant();
    }
}

bool MediaListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.row() >= m_items.size())
        return false;
    Media *item = m_items.at(index.row());
    if (item) {
        switch (role) {
        case IdRole:
            item->setId(value.toString());
            break;
        case NameRole:
            item->setName(value.toString());
            break;
        case OwnerRole:
            item->setOwner(value.toString());
            break;
        case OwnerIdRole:
            item->setOwnerId(value.toString());
            break;
        case SequenceRole:
            item->setSequence(value.toString());
            break;
        case TypeRole:
            item->setType(value.toInt());
            break;
        case StatusRole:
            item->setStatus(value.toInt());
            break;
        case ErrorRole:
            item->setError(value.toInt());
            break;
        case IsDownloadingRole:
            item->setDownloading(value.toBool());
            break;
        case IsCancelingRole:
            item->setCanceling(value.toBool());
            break;
        default:
            break;
        }
    }
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

// QML delegates bind to these strings, so renaming one breaks them without a compile error. A role
// added to the enum needs an entry here to be reachable by name.
QHash<int, QByteArray> MediaListModel::roleNames() const
{
    return {
        {IdRole, "id"},
        {NameRole, "name"},
        {TypeRole, "type"},
        {StatusRole, "status"},
        {ErrorRole, "error"},
        {OwnerRole, "owner"},
        {OwnerIdRole, "ownerId"},
        {IsDownloadingRole, "isDownloading"},
        {IsCancelingRole, "isCanceling"},
        {SequenceRole, "sequence"},
        {LocalUrlRole, "localUrl"},
        {FilesizeRole, "filesize"},
        {UrlRole, "url"},
        {UploadingSizeRole, "uploadingSize"},
    };
}

// sender() is set only while a slot runs in answer to a signal, so this has to be called from the
// slots below. Items removed from the list stay connected; for them indexOf gives -1 and the
// change is ignored. A status change on the third item becomes dataChanged for row 2 with
// StatusRole, and a view then fetches the value through data().
void MediaListModel::notifyRowOfSender(int role)
{
    auto *item = qobject_cast<Media *>(sender());
    const int row = item ? m_items.indexOf(MediaPtr(item)) : -1;
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {role});
}

void MediaListModel::onStatusChanged()
{
    notifyRowOfSender(StatusRole);
}

void MediaListModel::onErrorChanged()
{
    notifyRowOfSender(ErrorRole);
}

void MediaListModel::onDownloadingChanged()
{
    notifyRowOfSender(IsDownloadingRole);
}

void MediaListModel::onCancelingChanged()
{
    notifyRowOfSender(IsCancelingRole);
}

void MediaListModel::onUploadingSizeChanged()
{
    notifyRowOfSender(UploadingSizeRole);
}

void MediaListModel::onLocalUrlChanged()
{
    notifyRowOfSender(LocalUrlRole);
}

} // namespace orvel::media
