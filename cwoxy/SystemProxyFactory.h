#pragma once

#include <QNetworkProxyFactory>
#include <QString>

namespace cwoxy {

// Answers proxy queries with the operating system's settings (on Linux the
// http_proxy, https_proxy, all_proxy and no_proxy variables). Called by Qt
// under its global proxy lock from any thread.
class SystemProxyFactory : public QNetworkProxyFactory
{
public:
    explicit SystemProxyFactory(const QString &testUrl);
    ~SystemProxyFactory() override;

    // A query without a URL, or one for the XMPP login ("//xmpp..."), is
    // answered for the test URL.
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override;

private:
    QString m_testUrl;
};

} // namespace cwoxy
