#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVector>

namespace orvel {

// The media engine's latest report for each track of a call and each
// direction (what this computer sends, what it receives), one row each, so
// that a statistics view shows every track at once rather than whichever
// report came last. Rows are kept in a stable order: sent before received,
// then by track name. Qt main thread only.
class StatisticsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { TrackRole = Qt::UserRole + 1, SentRole, VideoRole, ReportRole };
    Q_ENUM(Role)

    explicit StatisticsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the row of that track and direction, or adds it.
    void setReport(const QString &track, bool sent, const QString &report);
    void clear();

Q_SIGNALS:
    void countChanged();

private:
    struct Row
    {
        QString track;
        bool sent = false;
        QString report;
    };
    static bool isVideo(const QString &track);
    // Where a row of that key is or would be inserted.
    int positionOf(const QString &track, bool sent) const;

    QVector<Row> m_rows;
};

} // namespace orvel
