#pragma once

#include <QNetworkProxyFactory>
#include <QString>

#include <memory>

namespace cwoxy {

class PacParserInterface;

// Answers proxy queries with the loaded PAC script. Qt calls queryProxy under
// its global proxy lock from whichever thread opens a connection.
class PACProxyFactory : public QNetworkProxyFactory
{
public:
    // The evaluator belongs to the Proxy that installs this factory; once it
    // is gone every query is answered with an empty list (direct).
    PACProxyFactory(std::weak_ptr<PacParserInterface> evaluator, const QString &testUrl);
    ~PACProxyFactory() override;

    // A query without a URL, or one for the XMPP login ("//xmpp..."), is
    // evaluated for the test URL. A failed evaluation answers one no-proxy entry.
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override;

    // Turns a PAC answer ("PROXY h:p; SOCKS h:p; DIRECT") into proxies, in its
    // order; direct entries add nothing, nor do entries whose port is a
    // number outside 0-65535.
    static QList<QNetworkProxy> proxiesFromPacResult(const QString &result);

private:
    std::weak_ptr<PacParserInterface> m_evaluator;
    QString m_testUrl;
};

} // namespace cwoxy
