/*
 * Filters the source rows down to those whose teacher status equals the accepted one, active at
 * first. Row and data changes in the source, as well as a new accepted status, all lead to
 * refilter(), which re-evaluates the rows and then announces the count.
 */
#include "TeacherFilterProxyModel.h"

#include "Session.h"
#include "SessionsModel.h"
#include "SourceChanges.h"

namespace orvel::teacher {

TeacherFilterProxyModel::TeacherFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_acceptedStatus(Session::TeacherStatusActive)
{
    setFilterRole(SessionsModel::TeacherStatusRole);
}

void TeacherFilterProxyModel::setSourceModel(QAbstractItemModel *sourceModel)
{
    // The old source's connections are cut first, so it can no longer trigger a refilter here.
    stopFollowing(m_sourceConnections);
    QSortFilterProxyModel::setSourceModel(sourceModel);
    // Connected after the base class has attached itself, so its own handlers run before these
    // reactions.
    m_sourceConnections = followSourceChanges(sourceModel, this, &TeacherFilterProxyModel::onNumItemsChanged,
                                              &TeacherFilterProxyModel::onDataChanged);
}

void TeacherFilterProxyModel::setAcceptedStatus(int status)
{
    m_acceptedStatus = status;
    refilter();
}

bool TeacherFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    return source->data(source->index(sourceRow, 0, sourceParent), filterRole()).toInt() == m_acceptedStatus;
}

void TeacherFilterProxyModel::onNumItemsChanged()
{
    refilter();
}

void TeacherFilterProxyModel::onDataChanged()
{
    refilter();
}

void TeacherFilterProxyModel::refilter()
{
    invalidate();
    // Emitted after the invalidation, so a reader of numItems gets the new count.
    Q_EMIT numItemsChanged();
}

} // namespace orvel::teacher
