#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

namespace orvel {

// One kind of local device (microphones, speakers or cameras) as the
// settings show it: each device's name, whether it is the system's default
// and whether it is the one in use. Main thread.
class DeviceListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentChanged)
    Q_PROPERTY(QString defaultName READ defaultName NOTIFY defaultNameChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, DefaultRole, CurrentRole };
    Q_ENUM(Role)

    explicit DeviceListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList names() const { return m_names; }
    QString defaultName() const { return m_default; }
    QString current() const { return m_current; }
    int currentIndex() const { return m_names.indexOf(m_current); }
    bool contains(const QString &name) const { return m_names.contains(name); }
    Q_INVOKABLE QString nameAt(int row) const { return m_names.value(row); }

    // Nothing changes (and nothing is emitted) when the value is the same.
    void setDevices(const QStringList &names, const QString &defaultName);
    void setCurrent(const QString &name);

Q_SIGNALS:
    void countChanged();
    void currentChanged();
    void defaultNameChanged();

private:
    QStringList m_names;
    QString m_default;
    QString m_current;
};

} // namespace orvel
