#pragma once

#include <QHostAddress>
#include <QObject>

namespace orvel {

// One service a receiver offers for a direct connection: name, address, port.
// Held by value in lists (QList stores heap copies).
class ServiceDefinition : public QObject
{
    Q_OBJECT

public:
    // A host text that is not an address gives a null address; a port text that
    // is not an unsigned 16-bit decimal number gives 0.
    ServiceDefinition(const QString &name, const QString &host, const QString &port, QObject *parent = nullptr);
    // Copies are plain values: they take no parent, so that no parent can
    // delete a copy that a list or a stack frame owns.
    ServiceDefinition(const ServiceDefinition &other);
    ServiceDefinition &operator=(const ServiceDefinition &other);
    ~ServiceDefinition() override;

    QString name() const { return m_name; }
    QHostAddress address() const { return m_address; }
    quint16 port() const { return m_port; }

private:
    QString m_name;
    QHostAddress m_address;
    quint16 m_port = 0;
};

} // namespace orvel
