#pragma once

#include <QMetaObject>
#include <QSortFilterProxyModel>
#include <QVector>

namespace orvel::teacher {

// The teachers in the accepted teacher status (the filter role) among the
// sessions model's rows. Recounts on every change of its source. Qt main
// thread only.
class TeacherFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int numItems READ rowCount NOTIFY numItemsChanged)

public:
    explicit TeacherFilterProxyModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *sourceModel) override;

    int acceptedStatus() const { return m_acceptedStatus; }
    // Always refilters and recounts, even for the current value.
    void setAcceptedStatus(int status);

Q_SIGNALS:
    void numItemsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private Q_SLOTS:
    void onNumItemsChanged();
    void onDataChanged();

private:
    void refilter();

    // Until set: the active teachers.
    int m_acceptedStatus;
    QVector<QMetaObject::Connection> m_sourceConnections;
};

} // namespace orvel::teacher
