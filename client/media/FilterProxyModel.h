#pragma once

#include <QList>
#include <QSortFilterProxyModel>

namespace orvel::media {

// The shared-items panel's view over the media list: a row shows when its
// status is in the status filter and the value of the filter role (the
// manager uses the "type" role) is in the type filter. Both filters start
// empty, and an empty filter shows nothing. Does not sort. Qt main thread.
class FilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int numItems READ numItems NOTIFY numItemsChanged)

public:
    explicit FilterProxyModel(QObject *parent = nullptr);
    ~FilterProxyModel() override;

    int numItems() const { return rowCount(); }

    // A list equal to the current one (element by element, in order)
    // changes nothing; any other re-filters and emits numItemsChanged.
    Q_INVOKABLE void setFilterMediaType(QList<int> mediaType);
    Q_INVOKABLE void setFilterMediaStatus(QList<int> mediaStatuses);
    QList<int> filterMediaType() const { return m_mediaTypes; }
    QList<int> filterMediaStatus() const { return m_mediaStatuses; }

    void setSourceModel(QAbstractItemModel *sourceModel) override;

Q_SIGNALS:
    void numItemsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private Q_SLOTS:
    void onNumItemsChanged();

private:
    QList<int> m_mediaTypes;
    QList<int> m_mediaStatuses;
};

} // namespace orvel::media
