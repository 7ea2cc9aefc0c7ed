#pragma once

#include <QMetaObject>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QVector>

namespace orvel {

// The attendee list over the sessions model: sessions in the required status
// whose type (the filter role) is not the excluded one, except the excluded
// uids (this client's own and the receiver's). Recounts on every change of
// its source. Qt main thread only.
class AttendeesFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    explicit AttendeesFilterProxyModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *sourceModel) override;

    QStringList excludedUids() const { return m_excludedUids; }
    void setExcludedUids(const QStringList &uids);
    int excludedType() const { return m_excludedType; }
    void setExcludedType(int type);
    int requiredStatus() const { return m_requiredStatus; }
    void setRequiredStatus(int status);

Q_SIGNALS:
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private Q_SLOTS:
    void onCountChanged();
    void onDataChanged();

private:
    void refilter();

    QStringList m_excludedUids;
    // Until set: no type is excluded, connected sessions are shown.
    int m_excludedType;
    int m_requiredStatus;
    QVector<QMetaObject::Connection> m_sourceConnections;
};

} // namespace orvel
