#pragma once

#include "ThrowAwayCertificate.h"

#include <QSslCertificate>
#include <QString>
#include <QTcpServer>

namespace CastwellTest {

// HTTPS in front of a plain local server (such as LocalHttpServer): accepts
// TLS on 127.0.0.1 with an ephemeral port and a throw-away certificate for
// "127.0.0.1", and passes the decrypted bytes to and from the back end's port.
// Clients trust it by adding certificate() to their CA certificates
// (trustInThisProcess() does it for the process's default TLS settings).
class LocalTlsTunnel : public QTcpServer
{
    Q_OBJECT

public:
    explicit LocalTlsTunnel(quint16 backendPort, QObject *parent = nullptr);

    // False when no certificate could be made or no port bound. The
    // certificate is made out to the given name.
    bool start(const QString &name = QStringLiteral("127.0.0.1"));
    // "https://127.0.0.1:<port>"
    QString baseUrl() const;
    QSslCertificate certificate() const;
    void trustInThisProcess() const;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    quint16 m_backendPort;
    ThrowAwayCertificate m_certificate;
};

} // namespace CastwellTest
