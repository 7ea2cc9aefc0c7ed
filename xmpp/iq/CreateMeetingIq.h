/*
 * Builds and reads the request for a new meeting: version and branding attributes, followed by a
 * list of services and a lobby. The DeclaredIq base drives it, passing the attributes through the
 * field table and the rest through readContent and writeContent. Both of these handle the services
 * before the lobby.
 */
#pragma once

#include "DeclaredIq.h"
#include "Lobby.h"
#include "MeetingsIq.h"
#include "ReceiverServices.h"

namespace xmpp::iq {

// Asks the meetings service to create a meeting for the receiver's services.
class CreateMeetingIq : public DeclaredIq<CreateMeetingIq, MeetingsIq>
{
public:
    static constexpr const char *kElement = "create-meeting";

    static bool isCreateMeetingIq(const QDomElement &iq) { return recognise(iq); }

    QString apiVersion() const { return m_apiVersion; }
    void setApiVersion(const QString &apiVersion) { m_apiVersion = apiVersion; }
    QString kavoraVersion() const { return m_kavoraVersion; }
    void setKavoraVersion(const QString &kavoraVersion) { m_kavoraVersion = kavoraVersion; }
    QString branding() const { return m_branding; }
    void setBranding(const QString &branding) { m_branding = branding; }

    // With every argument defaulted this is also the default constructor, which forReceipt() in
    // the base needs to make an empty object for an incoming stanza. The base constructor sets the
    // IQ type and the current time.
    CreateMeetingIq(const QString &apiVersion = {}, const QString &kavoraVersion = {},
                    const QList<orvel::ServiceDefinition> &services = {}, const QString &branding = {},
                    const Lobby &lobby = {})
        : m_apiVersion(apiVersion)
        , m_kavoraVersion(kavoraVersion)
        , m_branding(branding)
        , m_services(services)
        , m_lobby(lobby)
    {
    }

    QList<orvel::ServiceDefinition> services() const { return m_services; }
    void setServices(const QList<orvel::ServiceDefinition> &services) { m_services = services; }
    Lobby lobby() const { return m_lobby; }
    void setLobby(const Lobby &lobby) { m_lobby = lobby; }

private:
    friend DeclaredIq;
    static const IqFields<CreateMeetingIq> &fields()
    {
        static const IqFields<CreateMeetingIq> list{
            {"api-version", &CreateMeetingIq::m_apiVersion, Need::Required},
            {"kavora-version", &CreateMeetingIq::m_kavoraVersion},
            {"branding", &CreateMeetingIq::m_branding},
        };
        return list;
    }
    void readContent(const QDomElement &own)
    {
        // Both readers get the create-meeting element itself, not a child of it.
        receiverServices::read(own, m_services);
        m_lobby.parse(own);
    }
    void writeContent(QXmlStreamWriter *writer) const
    {
        receiverServices::write(writer, m_services);
        m_lobby.toXml(writer);
    }

    QString m_apiVersion;
    QString m_kavoraVersion;
    QString m_branding;
    QList<orvel::ServiceDefinition> m_services;
    Lobby m_lobby;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::CreateMeetingIq)
