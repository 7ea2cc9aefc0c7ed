/*
 * Wraps a ClientInfo as the payload of an IQ and leaves reading and writing to it, so it declares
 * no field table.
 */
#pragma once

#include "ClientInfo.h"
#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// One participant's full record, its attributes on "client-info" itself (sent only).
class ClientInfoIq : public DeclaredIq<ClientInfoIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "client-info";


    ClientInfo clientInfo() const { return m_clientInfo; }
    void setClientInfo(const ClientInfo &clientInfo) { m_clientInfo = clientInfo; }

private:
    friend DeclaredIq;
    void readContent(const QDomElement &own) { m_clientInfo.parse(own); }
    // Passing false keeps the attributes on client-info itself; true would nest them in a
    // kavora-client element, where readContent() does not look.
    void writeContent(QXmlStreamWriter *writer) const { m_clientInfo.toXml(writer, false); }

    ClientInfo m_clientInfo;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ClientInfoIq)
