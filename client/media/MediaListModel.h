#pragma once

#include "Media.h"

#include <QAbstractListModel>
#include <QList>
#include <QMutex>

namespace orvel::media {

// The meeting's shared items in the order the media manager appends them.
// The model is the QObject parent, and so the owner, of every item appended
// to it: removing a row never destroys the item (the manager re-appends items
// it set aside), destroying the model destroys them all. Item changes become
// dataChanged on the item's row with the one role that changed.
//
// Qt main thread only. The mutex serialises the row changes; it is released
// before any signal goes out, so a slot may call back into the model.
class MediaListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        NameRole,
        TypeRole,
        StatusRole,
        ErrorRole,
        OwnerRole,
        OwnerIdRole,
        IsDownloadingRole,
        IsCancelingRole,
        SequenceRole,
        LocalUrlRole,
        FilesizeRole,
        UrlRole,
        UploadingSizeRole,
    };

    explicit MediaListModel(QObject *parent = nullptr);
    ~MediaListModel() override;

    int count() const { return m_items.size(); }

    // Appends the item as the last row and takes ownership; a null item
    // changes nothing.
    void append(const MediaPtr &media);
    // Removes row 0 until the list is empty, one removal (and countChanged)
    // per row.
    void clear();
    // A row outside the list changes nothing.
    void removeAt(int row);
    // Removes the row holding this object; an item not in the list changes
    // nothing.
    void remove(const MediaPtr &media);
    MediaPtr find(const QString &id) const;
    bool contains(const QString &id) const;
    QList<MediaPtr> list() const { return m_items; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private Q_SLOTS:
    void onStatusChanged();
    void onErrorChanged();
    void onDownloadingChanged();
    void onCancelingChanged();
    void onUploadingSizeChanged();
    void onLocalUrlChanged();

private:
    void notifyRowOfSender(int role);

    QList<MediaPtr> m_items;
    QMutex m_mutex;
};

} // namespace orvel::media
