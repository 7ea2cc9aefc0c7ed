/*
 * Shows a list of device names as rows, with two further names that say which is the default and
 * which is in use. No flag is stored per row: data() compares the row's name with both, so rows
 * sharing a name share the flags. The setters store the new values before they emit the notify
 * signals.
 */
#include "DeviceListModel.h"

namespace orvel {

DeviceListModel::DeviceListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int DeviceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant DeviceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size())
        return QVariant();
    const QString &name = m_names.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return name;
    case DefaultRole:
        return name == m_default;
    case CurrentRole:
        return name == m_current;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> DeviceListModel::roleNames() const
{
    return {{NameRole, "name"}, {DefaultRole, "isDefault"}, {CurrentRole, "isCurrent"}};
}

void DeviceListModel::setDevices(const QStringList &names, const QString &defaultName)
{
    if (names == m_names && defaultName == m_default)
        return;
    const bool countChanges = names.size() != m_names.size();
    const bool defaultChanges = defaultName != m_default;
    // Taken before the names are replaced: if "B" is in use and the list goes from A, B to B, the
    // index falls from 1 to 0.
    const int before = currentIndex();
    beginResetModel();
    m_names = names;
    m_default = defaultName;
    endResetModel();
    if (countChanges)
        Q_EMIT countChanged();
    if (defaultChanges)
        Q_EMIT defaultNameChanged();
    // The same current device may sit at another row now.
    if (currentIndex() != before)
        Q_EMIT currentChanged();
}

void DeviceListModel::setCurrent(const QString &name)
{
    if (name == m_current)
        return;
    m_current = name;
    // All rows are announced since both the old and the new current row change; an empty list has
    // none to announce.
    if (!m_names.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_names.size()) - 1), {CurrentRole});
    Q_EMIT currentChanged();
}

} // namespace orvel
