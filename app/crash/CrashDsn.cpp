/*
 * Takes a DSN apart once, in the constructor, and keeps the resulting endpoint, key and trimmed
 * text for the accessors. A DSN that fails a check leaves all three empty, which isValid() reports
 * as false.
 */
#include "CrashDsn.h"

namespace orvel {

CrashDsn::CrashDsn(const QString &dsn)
{
    const QUrl url(dsn.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.userName().isEmpty() || url.host().isEmpty())
        return;
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        return;
    QString path = url.path();
    // For "/sub/42" the last slash is at 4, so the id is "42", the path is cut to "/sub/" and the
    // endpoint path becomes "/sub/api/42/envelope/".
    const int lastSlash = path.lastIndexOf(QLatin1Char('/'));
    const QString projectId = path.mid(lastSlash + 1);
    bool numeric = false;
    projectId.toULongLong(&numeric);
    if (lastSlash < 0 || !numeric)
        return;
    path.truncate(lastSlash + 1);

    QUrl endpoint;
    endpoint.setScheme(url.scheme());
    endpoint.setHost(url.host());
    // port() is -1 when the DSN names none, and setPort(-1) leaves it unset.
    endpoint.setPort(url.port());
    endpoint.setPath(path + QStringLiteral("api/") + projectId + QStringLiteral("/envelope/"));
    m_envelopeUrl = endpoint;
    m_publicKey = url.userName();
    m_text = dsn.trimmed();
}

bool CrashDsn::isValid() const
{
    return m_envelopeUrl.isValid() && !m_publicKey.isEmpty();
}

QString CrashDsn::text() const
{
    return m_text;
}

QUrl CrashDsn::envelopeUrl() const
{
    return m_envelopeUrl;
}

QByteArray CrashDsn::authHeader(const QByteArray &clientName) const
{
    return QByteArrayLiteral("Sentry sentry_version=7, sentry_client=") + clientName
        + QByteArrayLiteral(", sentry_key=") + m_publicKey.toUtf8();
}

} // namespace orvel
