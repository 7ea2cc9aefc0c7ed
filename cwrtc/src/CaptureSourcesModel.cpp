/*
 * Presents the capture sources as a flat list for Qt views and QML. Sources are added, removed and
 * retitled by shared pointer, which rowOf() turns into a row, while the per-row getters and data()
 * go through sourceAt(), which checks the range. Structural changes are wrapped in the begin and
 * end calls that keep attached views in step, and countChanged follows once the list is
 * consistent.
 */
#include <cwrtc/CaptureSourcesModel.h>

#include <cwrtc/VideoSource.h>

namespace cwrtc {

CaptureSourcesModel::CaptureSourcesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// Matches by pointer, not by id or title, and gives -1 when the source is not listed.
int CaptureSourcesModel::rowOf(const QSharedPointer<CaptureSource> &source) const
{
    return m_sources.indexOf(source);
}

void CaptureSourcesModel::addSource(const QSharedPointer<CaptureSource> &source)
{
    beginInsertRows(QModelIndex(), m_sources.size(), m_sources.size());
    m_sources.append(source);
    endInsertRows();
    Q_EMIT countChanged();
}

void CaptureSourcesModel::removeSource(const QSharedPointer<CaptureSource> &source)
{
    const int row = rowOf(source);
    // A source can be removed before it was ever announced as added, so an unknown one is ignored.
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_sources.removeAt(row);
    endRemoveRows();
    Q_EMIT countChanged();
}

void CaptureSourcesModel::updateTitle(const QSharedPointer<CaptureSource> &source)
{
    const int row = rowOf(source);
    if (row < 0 || !source)
        return;
    // The source normally carries this title already, so setTitle() changes nothing; the call
    // serves to emit dataChanged for the row.
    setData(index(row), source->title(), TitleRole);
}

// The list keeps ownership of the returned object. With 3 sources, rows 0 to 2 are valid, and -1
// or 3 gives null.
CaptureSource *CaptureSourcesModel::sourceAt(const int &row) const
{
    return row >= 0 && row < m_sources.size() ? m_sources.at(row).data() : nullptr;
}

QString CaptureSourcesModel::title(int row) const
{
    const CaptureSource *source = sourceAt(row);
    return source ? source->title() : QString();
}

int CaptureSourcesModel::id(int row) const
{
    const CaptureSource *source = sourceAt(row);
    return source ? source->id() : -1;
}

QObject *CaptureSourcesModel::snapshot(int row) const
{
    const CaptureSource *source = sourceAt(row);
    return source ? source->snapshot() : nullptr;
}

int CaptureSourcesModel::sourcetype(int row) const
{
    const CaptureSource *source = sourceAt(row);
    return source ? source->sourceType() : CaptureSource::UNKNOWN;
}

int CaptureSourcesModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children, so any valid parent has zero rows.
    return parent.isValid() ? 0 : m_sources.size();
}

QVariant CaptureSourcesModel::data(const QModelIndex &index, int role) const
{
    const CaptureSource *source = index.isValid() ? sourceAt(index.row()) : nullptr;
    if (!source)
        return QVariant();
    switch (role) {
    case IdRole:
        return source->id();
    case TitleRole:
        return source->title();
    case SnapshotRole:
        return QVariant::fromValue(source->snapshot());
    case SourceTypeRole:
        return QVariant::fromValue(source->sourceType());
    default:
        return QVariant();
    }
}

bool CaptureSourcesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CaptureSource *source = index.isValid() ? sourceAt(index.row()) : nullptr;
    if (!source)
        return false;
    if (role == TitleRole)
        source->setTitle(value.toString());
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> CaptureSourcesModel::roleNames() const
{
    // These are the names QML delegates use; "sourcetype" is all lower case.
    return {{IdRole, "id"}, {TitleRole, "title"}, {SnapshotRole, "snapshot"}, {SourceTypeRole, "sourcetype"}};
}

} // namespace cwrtc
