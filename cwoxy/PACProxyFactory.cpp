/*
 * Answers Qt's proxy queries by running the PAC script on a URL and translating its text answer
 * into QNetworkProxy entries. queryProxy picks the URL to evaluate and hands the answer to
 * proxiesFromPacResult, which uses no member state and can be called without a factory.
 */
#include "PACProxyFactory.h"

#include "PacParserInterface.h"

#include <QNetworkProxy>
#include <QRegularExpression>

namespace cwoxy {

namespace {

const QString xmppQueryPrefix = QStringLiteral("//xmpp");
const QString httpProxyKeyword = QStringLiteral("PROXY");
const QString socksProxyKeyword = QStringLiteral("SOCKS");

} // namespace

PACProxyFactory::PACProxyFactory(std::weak_ptr<PacParserInterface> evaluator, const QString &testUrl)
    : m_evaluator(std::move(evaluator))
    , m_testUrl(testUrl)
{
}

PACProxyFactory::~PACProxyFactory() = default;

QList<QNetworkProxy> PACProxyFactory::queryProxy(const QNetworkProxyQuery &query)
{
    // Keeps the evaluator alive until this call returns, even if its owner lets go of it
    // meanwhile.
    const std::shared_ptr<PacParserInterface> evaluator = m_evaluator.lock();
    if (!evaluator)
        return {};

    QUrl url = query.url();
    const QString urlText = url.toString();
    if (urlText.isEmpty() || urlText.startsWith(xmppQueryPrefix))
        url = QUrl(m_testUrl);

    // The host comes from the URL chosen above, so the script sees a matching pair after a switch
    // to the test URL.
    const std::optional<std::string> result =
        evaluator->findProxy(url.toString().toStdString(), url.host(QUrl::FullyDecoded).toStdString());
    if (!result)
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    return proxiesFromPacResult(QString::fromStdString(*result));
}

QList<QNetworkProxy> PACProxyFactory::proxiesFromPacResult(const QString &result)
{
    static const QRegularExpression separator(QStringLiteral("(\\ |\\:)"));
    QList<QNetworkProxy> proxies;
    const QStringList entries = result.split(QLatin1Char(';'));
    for (const QString &entry : entries) {
        // Splitting "PROXY a:80; SOCKS b:1080" at the semicolon leaves a space before SOCKS;
        // untrimmed, it would make the first piece empty. Trimmed, the entry gives SOCKS, b and
        // 1080.
        const QStringList pieces = entry.trimmed().split(separator);
        if (pieces.size() < 2)
            continue; // "DIRECT" or an empty entry
        QNetworkProxy proxy;
        if (pieces.at(0) == httpProxyKeyword)
            proxy.setType(QNetworkProxy::HttpProxy);
        else if (pieces.at(0) == socksProxyKeyword)
            proxy.setType(QNetworkProxy::Socks5Proxy);
        proxy.setHostName(pieces.at(1));
        // An entry without a port is still added, with the port left at QNetworkProxy's default of
        // 0.
        if (pieces.size() > 2) {
            // A port past 65535 names no proxy: cut to 16 bits it would name
            // another port on that host, so the entry is left out.
            bool number = false;
            const int port = pieces.at(2).toInt(&number, 10);
            if (number && (port < 0 || port > 65535))
                continue;
            // Text that is not a number becomes port 0, while 8080 is kept as it is.
            proxy.setPort(quint16(number ? port : 0));
        }
        proxies.append(proxy);
    }
    return proxies;
}

} // namespace cwoxy
