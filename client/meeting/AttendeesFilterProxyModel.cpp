/*
 * Filters a sessions model down to the attendees by excluded uids, an excluded type and a required
 * status. A setter that changes a criterion and a change reported by the source both end in
 * refilter(), which re-evaluates the rows and then announces the count.
 */
#include "AttendeesFilterProxyModel.h"

#include "Session.h"
#include "SessionsModel.h"
#include "SourceChanges.h"

namespace orvel {

AttendeesFilterProxyModel::AttendeesFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_excludedType(-1)
    , m_requiredStatus(Session::SessionConnected)
{
    // filterAcceptsRow() compares whatever this role yields with the excluded type, so another
    // filter role would change what that type is matched against.
    setFilterRole(SessionsModel::TypeRole);
}

void AttendeesFilterProxyModel::setSourceModel(QAbstractItemModel *sourceModel)
{
    stopFollowing(m_sourceConnections);
    QSortFilterProxyModel::setSourceModel(sourceModel);
    m_sourceConnections = followSourceChanges(sourceModel, this, &AttendeesFilterProxyModel::onCountChanged,
                                              &AttendeesFilterProxyModel::onDataChanged);
}

void AttendeesFilterProxyModel::setExcludedUids(const QStringList &uids)
{
    if (uids == m_excludedUids)
        return;
    m_excludedUids = uids;
    refilter();
}

void AttendeesFilterProxyModel::setExcludedType(int type)
{
    if (type == m_excludedType)
        return;
    m_excludedType = type;
    refilter();
}

void AttendeesFilterProxyModel::setRequiredStatus(int status)
{
    if (status == m_requiredStatus)
        return;
    m_requiredStatus = status;
    refilter();
}

bool AttendeesFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const QModelIndex row = source->index(sourceRow, 0, sourceParent);
    if (m_excludedUids.contains(source->data(row, SessionsModel::UidRole).toString()))
        return false;
    return source->data(row, filterRole()).toInt() != m_excludedType
        && source->data(row, SessionsModel::StatusRole).toInt() == m_requiredStatus;
}

void AttendeesFilterProxyModel::onCountChanged()
{
    refilter();
}

void AttendeesFilterProxyModel::onDataChanged()
{
    refilter();
}

void AttendeesFilterProxyModel::refilter()
{
    // The signal follows the invalidation, so a slot that reads the count sees the new rows. It
    // goes out even when the number is the same as before.
    invalidate();
    Q_EMIT countChanged();
}

} // namespace orvel
