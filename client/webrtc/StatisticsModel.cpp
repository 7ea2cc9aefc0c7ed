/*
 * Keeps one row per track and direction, in sorted order, and tells the attached views of each
 * change. setReport() looks for the row by its key: if found, it updates the text in place,
 * otherwise positionOf() gives the place to insert, which is why the order holds without sorting.
 */
#include "StatisticsModel.h"

namespace orvel {

StatisticsModel::StatisticsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int StatisticsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: an item has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant StatisticsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case TrackRole: return row.track;
    case SentRole: return row.sent;
    case VideoRole: return isVideo(row.track);
    case ReportRole: return row.report;
    default: return {};
    }
}

QHash<int, QByteArray> StatisticsModel::roleNames() const
{
    return {{TrackRole, "track"}, {SentRole, "sent"}, {VideoRole, "video"}, {ReportRole, "report"}};
}

bool StatisticsModel::isVideo(const QString &track)
{
    // The audio tracks are the microphone ("audio") and the computer's sound ("audioloopback").
    return !track.startsWith(QLatin1String("audio"));
}

int StatisticsModel::positionOf(const QString &track, bool sent) const
{
    // Before the first row that sorts after it: sent rows first, then by name.
    const auto comesAfter = [&](const Row &row) {
        // A sent key goes before a received row, and a received key after a sent one. With rows
        // sent audio, sent screen, received audio, a sent camera lands at 1 and a received camera
        // at 3, the end.
        return row.sent == sent ? row.track > track : sent;
    };
    int position = 0;
    while (position < m_rows.size() && !comesAfter(m_rows.at(position)))
        ++position;
    return position;
}

void StatisticsModel::setReport(const QString &track, bool sent, const QString &report)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        if (row.track == track && row.sent == sent) {
            // An unchanged report wakes no view.
            if (row.report == report)
                return;
            row.report = report;
            const QModelIndex changed = index(i);
            Q_EMIT dataChanged(changed, changed, {ReportRole});
            return;
        }
    }
    const int position = positionOf(track, sent);
    beginInsertRows(QModelIndex(), position, position);
    m_rows.insert(position, Row{track, sent, report});
    endInsertRows();
    Q_EMIT countChanged();
}

void StatisticsModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
    Q_EMIT countChanged();
}

} // namespace orvel
