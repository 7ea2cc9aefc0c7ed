/*
 * Builds and copies service entries; the host and port texts are converted once, at construction,
 * and copies take over the converted values.
 */
#include "ServiceDefinition.h"

namespace orvel {

ServiceDefinition::ServiceDefinition(const QString &name, const QString &host, const QString &port, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_address(host)
    , m_port(port.toUShort())
{
}

ServiceDefinition::ServiceDefinition(const ServiceDefinition &other)
    : QObject(nullptr)
    , m_name(other.m_name)
    , m_address(other.m_address)
    , m_port(other.m_port)
{
}

ServiceDefinition &ServiceDefinition::operator=(const ServiceDefinition &other)
{
    // Only the three values are assigned: parent and connections stay with this object.
    m_name = other.m_name;
    m_address = other.m_address;
    m_port = other.m_port;
    return *this;
}

ServiceDefinition::~ServiceDefinition() = default;

} // namespace orvel
