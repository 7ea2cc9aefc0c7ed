/*
 * Tests two role values of each source row against two lists, and announces the visible count
 * after the rows or the lists change.
 */
#include "FilterProxyModel.h"

#include "MediaListModel.h"

namespace orvel::media {

FilterProxyModel::FilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

FilterProxyModel::~FilterProxyModel() = default;

void FilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // Without this a replaced model would go on triggering onNumItemsChanged() here.
    if (QAbstractItemModel *previous = sourceModel())
        disconnect(previous, nullptr, this, nullptr);
    QSortFilterProxyModel::setSourceModel(model);
    if (!model)
        return;
    // Connected after the base call, so the base class handles each of these signals first.
    connect(model, &QAbstractItemModel::rowsInserted, this, &FilterProxyModel::onNumItemsChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &FilterProxyModel::onNumItemsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &FilterProxyModel::onNumItemsChanged);
    // No full re-filter here: with dynamic filtering, on by default, the base class has already
    // tested the changed rows again.
    connect(model, &QAbstractItemModel::dataChanged, this, &FilterProxyModel::numItemsChanged);
}

void FilterProxyModel::setFilterMediaType(QList<int> mediaType)
{
    if (mediaType == m_mediaTypes)
        return;
    m_mediaTypes = std::move(mediaType);
    onNumItemsChanged();
}

void FilterProxyModel::setFilterMediaStatus(QList<int> mediaStatuses)
{
    if (mediaStatuses == m_mediaStatuses)
        return;
    m_mediaStatuses = std::move(mediaStatuses);
    onNumItemsChanged();
}

void FilterProxyModel::onNumItemsChanged()
{
    // Must come before the signal, whose listeners read the new count.
    invalidate();
    Q_EMIT numItemsChanged();
}

bool FilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *model = sourceModel();
    if (!model)
        return false;
    const QModelIndex row = model->index(sourceRow, 0, sourceParent);
    const int status = model->data(row, MediaListModel::StatusRole).toInt();
    // With statuses {3, 6} and types {6}, a row of status 3 and type 6 shows; type 4 does not.
    const int filtered = model->data(row, filterRole()).toInt();
    return m_mediaStatuses.contains(status) && m_mediaTypes.contains(filtered);
}

} // namespace orvel::media
