#pragma once

#include "Cipher.h"
#include "Globals.h"
#include "LocalHttpServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace CastwellTest {

// The cloud services the Client talks to (account, STUN/TURN credentials,
// updates, broadcast check), all answered by one loopback HTTP fixture.
// install() writes the program's configuration file with every service host
// at the fixture; it must run before anything reads the configuration, so
// that no request of the test leaves loopback.
class LoopbackServices
{
public:
    static constexpr char credentialsPath[] = "/stunturn-api/rest/credentials";
    static constexpr char broadcastPathStart[] = "/streammanager/api/4.0/event/live/";

    bool install()
    {
        if (!m_server.listen())
            return false;
        m_server.setFallback([this](const HttpRequest &request) { return answer(request); });
        orvel::Globals *globals = orvel::Globals::instance();
        globals->loadServerKey(QStringLiteral(CASTWELL_SERVER_KEY_PATH));
        globals->setSettingsFileName(QStringLiteral("ClientSettings.cw"));
        return writeConfiguration(globals->settingsFilePath());
    }

    // The same configuration at another path, such as the real program's
    // ($XDG_DATA_HOME/<organisation>/CastwellApp/ClientSettings.cw); after install().
    bool writeConfiguration(const QString &path) const
    {
        const QString xml = QStringLiteral(
            "<config><rest><host>%1</host><authhost>%1</authhost><stunturnhost>%1</stunturnhost>"
            "<updatehost>%1</updatehost></rest><apcheck><url>%1/info.json</url></apcheck>"
            "<joinkavora><url>%1</url></joinkavora><xmpp><host>127.0.0.1</host></xmpp></config>")
                                .arg(m_server.baseUrl());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(Cipher().encryptWithKey(xml, orvel::Globals::instance()->serverKeyPem()).toLatin1()) > 0;
    }

    LocalHttpServer &server() { return m_server; }
    QString baseUrl() const { return m_server.baseUrl(); }

    // How the credential service answers: a grant of loopback STUN servers
    // (the default), or an HTTP error.
    void setCredentialsStatus(int status) { m_credentialsStatus = status; }
    // How the streaming service answers a broadcast check (404: no broadcast).
    void setBroadcastStatus(int status) { m_broadcastStatus = status; }
    // How long each service takes to answer (0: at once).
    void setCredentialsDelayMs(int milliseconds) { m_credentialsDelayMs = milliseconds; }
    void setBroadcastDelayMs(int milliseconds) { m_broadcastDelayMs = milliseconds; }

    QList<HttpRequest> requestsTo(const QString &pathStart) const
    {
        QList<HttpRequest> found;
        for (const HttpRequest &request : m_server.requests()) {
            if (request.path.startsWith(pathStart))
                found.append(request);
        }
        return found;
    }

private:
    HttpResponse answer(const HttpRequest &request) const
    {
        if (request.path == QLatin1String(credentialsPath))
            return credentialsAnswer().afterMs(m_credentialsDelayMs);
        if (request.path.startsWith(QLatin1String(broadcastPathStart)))
            return HttpResponse::text(m_broadcastStatus, "{}").afterMs(m_broadcastDelayMs);
        return HttpResponse::text(404, "not here");
    }

    HttpResponse credentialsAnswer() const
    {
        if (m_credentialsStatus != 200)
            return HttpResponse::text(m_credentialsStatus, "unavailable");
        return HttpResponse::json(
            200, QJsonDocument(QJsonObject{{QStringLiteral("username"), QStringLiteral("u-1700000000")},
                                           {QStringLiteral("password"), QStringLiteral("turn-secret")},
                                           {QStringLiteral("ttl"), 600},
                                           {QStringLiteral("uris"), QJsonArray{QStringLiteral("stun:127.0.0.1:3478")}}}));
    }

    LocalHttpServer m_server;
    int m_credentialsStatus = 200;
    int m_broadcastStatus = 404;
    int m_credentialsDelayMs = 0;
    int m_broadcastDelayMs = 0;
};

} // namespace CastwellTest
