#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace orvel {

// The address of a crash-report ingestion project, read from its DSN
// "<scheme>://<public key>[:<secret>]@<host>[:<port>]/[<path>/]<project id>".
// The DSN carries the project's key: never log it.
class CrashDsn
{
public:
    explicit CrashDsn(const QString &dsn);

    // False for an empty DSN or one that lacks a key, a host or a project id.
    bool isValid() const;
    QString text() const;
    // "<scheme>://<host>[:<port>]/[<path>/]api/<project id>/envelope/".
    QUrl envelopeUrl() const;
    // The value of the X-Sentry-Auth header for a request to envelopeUrl().
    QByteArray authHeader(const QByteArray &clientName) const;

private:
    QString m_text;
    QString m_publicKey;
    QUrl m_envelopeUrl;
};

} // namespace orvel
