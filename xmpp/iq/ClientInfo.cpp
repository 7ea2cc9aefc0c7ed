/*
 * Maps a participant record to and from XML attributes. One table pairs each attribute name with
 * its member, and both parse() and toXml() work from it, so an entry added there is read and
 * written alike.
 */
#include "ClientInfo.h"

namespace xmpp::iq {

const IqFields<ClientInfo> &ClientInfo::fields()
{
    // The three labels use Read::WhenPresent, so parsing an update that omits them into an
    // existing record leaves the earlier labels in place.
    static const IqFields<ClientInfo> list{
        {"client-jid", &ClientInfo::m_clientJid},
        {"uid", &ClientInfo::m_uid},
        {"name", &ClientInfo::m_name},
        {"width", &ClientInfo::m_width},
        {"height", &ClientInfo::m_height},
        {"device-type", &ClientInfo::m_deviceType},
        {"device-os", &ClientInfo::m_deviceOs},
        {"receiver", &ClientInfo::m_receiver},
        {"active-display", &ClientInfo::m_activeDisplay},
        {"screen-label", &ClientInfo::m_screenLabel, Need::Optional, Read::WhenPresent},
        {"camera-label", &ClientInfo::m_cameraLabel, Need::Optional, Read::WhenPresent},
        {"audio-label", &ClientInfo::m_audioLabel, Need::Optional, Read::WhenPresent},
        {"rotate", &ClientInfo::m_rotate},
        {"muted-screen", &ClientInfo::m_mutedScreen},
        {"muted-mic", &ClientInfo::m_mutedMic},
        {"touchback-control", &ClientInfo::m_touchbackControl},
        {"teacher", &ClientInfo::m_teacher},
        {"connection-status", &ClientInfo::m_connectionStatus},
    };
    return list;
}

void ClientInfo::parse(const QDomElement &element)
{
    if (element.isNull())
        return;
    readAttributes(element, *this, fields());
}

void ClientInfo::toXml(QXmlStreamWriter *writer, bool withElement) const
{
    // With false, the caller must have just started an element, because QXmlStreamWriter takes
    // attributes only before any content of that element.
    if (withElement)
        writer->writeStartElement(QStringLiteral("kavora-client"));
    writeAttributes(writer, *this, fields());
    if (withElement)
        writer->writeEndElement();
}

} // namespace xmpp::iq
