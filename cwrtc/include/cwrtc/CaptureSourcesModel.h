#pragma once

#include <cwrtc/CaptureSource.h>

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

namespace cwrtc {

// The screens or the windows offered for sharing, as the source dialog shows
// them. GUI thread.
class CaptureSourcesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { IdRole = Qt::UserRole + 1, TitleRole, SnapshotRole, SourceTypeRole };
    Q_ENUM(Roles)

    explicit CaptureSourcesModel(QObject *parent = nullptr);

    int count() const { return m_sources.size(); }

    void addSource(const QSharedPointer<CaptureSource> &source);
    // Removes the row holding this very object; nothing when none does.
    void removeSource(const QSharedPointer<CaptureSource> &source);
    // The row holding this object shows the source's current title.
    void updateTitle(const QSharedPointer<CaptureSource> &source);
    // Borrowed; null outside the rows.
    CaptureSource *sourceAt(const int &row) const;

    // Each gives its default (empty, -1, null, UNKNOWN) outside the rows.
    Q_INVOKABLE QString title(int row) const;
    Q_INVOKABLE int id(int row) const;
    Q_INVOKABLE QObject *snapshot(int row) const;
    Q_INVOKABLE int sourcetype(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Only the title can be changed; every role still reports dataChanged.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    int rowOf(const QSharedPointer<CaptureSource> &source) const;

    QList<QSharedPointer<CaptureSource>> m_sources;
};

} // namespace cwrtc
