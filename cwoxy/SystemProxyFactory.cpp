/*
 * Answers each query through Qt's system proxy lookup, first substituting the test URL where
 * needed.
 */
#include "SystemProxyFactory.h"

#include <QUrl>

namespace cwoxy {

SystemProxyFactory::SystemProxyFactory(const QString &testUrl)
    : m_testUrl(testUrl)
{
}

SystemProxyFactory::~SystemProxyFactory() = default;

QList<QNetworkProxy> SystemProxyFactory::queryProxy(const QNetworkProxyQuery &query)
{
    QNetworkProxyQuery effective(query);
    const QString urlText = query.url().toString();
    // A URL with a host but no scheme prints with leading slashes: host "xmpp.example" gives
    // "//xmpp.example".
    if (urlText.isEmpty() || urlText.startsWith(QStringLiteral("//xmpp")))
        effective.setUrl(QUrl(m_testUrl));
    return QNetworkProxyFactory::systemProxyForQuery(effective);
}

} // namespace cwoxy
