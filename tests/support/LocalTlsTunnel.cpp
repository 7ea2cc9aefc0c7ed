/*
 * Ends TLS on each accepted connection and relays the plain bytes to the back end through a second
 * socket of its own. start() must come first, since it makes the certificate and key that every
 * handshake uses.
 */
#include "LocalTlsTunnel.h"

#include <QSslConfiguration>
#include <QSslSocket>

namespace CastwellTest {

LocalTlsTunnel::LocalTlsTunnel(quint16 backendPort, QObject *parent) : QTcpServer(parent), m_backendPort(backendPort) {}

bool LocalTlsTunnel::start(const QString &name)
{
    m_certificate = ThrowAwayCertificate::generate(name);
    return m_certificate.isValid() && listen(QHostAddress::LocalHost, 0);
}

QString LocalTlsTunnel::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:") + QString::number(serverPort());
}

QSslCertificate LocalTlsTunnel::certificate() const
{
    return m_certificate.certificate();
}

void LocalTlsTunnel::trustInThisProcess() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Changes the default for the whole process; sockets created earlier keep the configuration
    // they have.
    configuration.addCaCertificate(certificate());
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void LocalTlsTunnel::incomingConnection(qintptr socketDescriptor)
{
    auto *front = new QSslSocket(this);
    if (!front->setSocketDescriptor(socketDescriptor)) {
        front->deleteLater();
        return;
    }
    // Being a child of the front socket, the back one is deleted along with it.
    auto *back = new QTcpSocket(front);
    front->setLocalCertificate(m_certificate.certificate());
    front->setPrivateKey(m_certificate.privateKey());
    connect(front, &QSslSocket::encrypted, back, [this, back] { back->connectToHost(QHostAddress::LocalHost, m_backendPort); });
    // Bytes decrypted before the back end is connected wait in the front socket, because the
    // readyRead handler leaves them there; this passes them on.
    connect(back, &QTcpSocket::connected, front, [front, back] { back->write(front->readAll()); });
    connect(front, &QSslSocket::readyRead, back, [front, back] {
        if (back->state() == QAbstractSocket::ConnectedState)
            back->write(front->readAll());
    });
    connect(back, &QTcpSocket::readyRead, front, [front, back] { front->write(back->readAll()); });
    connect(back, &QTcpSocket::disconnected, front, [front] { front->disconnectFromHost(); });
    connect(front, &QSslSocket::disconnected, front, &QObject::deleteLater);
    front->startServerEncryption();
}

} // namespace CastwellTest
