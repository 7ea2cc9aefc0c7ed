#pragma once

#include <QObject>
#include <QString>

namespace orvel {

// One element of the configuration document while it is read or written;
// children are QObject children, so deleting a node deletes its subtree.
class XmlNode : public QObject
{
public:
    XmlNode(const QString &name, const QString &value, QObject *parent = nullptr)
        : QObject(parent), m_name(name), m_value(value)
    {
    }

    QString name() const { return m_name; }
    QString value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }
    XmlNode *parentNode() const { return static_cast<XmlNode *>(parent()); }

private:
    QString m_name;
    QString m_value;
};

} // namespace orvel
