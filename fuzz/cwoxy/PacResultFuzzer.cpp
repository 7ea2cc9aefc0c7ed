// Feeds arbitrary text, as the answer of a PAC script's FindProxyForURL, to
// the reader that turns it into proxies. Beyond not failing it checks that
// every proxy comes from one entry of the answer (at most one per entry,
// none for "DIRECT"), names a host without the answer's separators, and has
// the port the entry wrote.
#include "PACProxyFactory.h"

#include <QNetworkProxy>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Whether an entry of the answer names the proxy's host and port (0 when it
// names none or no number).
bool writtenIn(const QString &answer, const QNetworkProxy &proxy)
{
    static const QRegularExpression separator(QStringLiteral("[ :]"));
    for (const QString &entry : answer.split(QLatin1Char(';'))) {
        const QStringList pieces = entry.trimmed().split(separator);
        if (pieces.size() < 2 || pieces.at(1) != proxy.hostName())
            continue;
        bool number = false;
        const int port = pieces.size() > 2 ? pieces.at(2).toInt(&number, 10) : 0;
        if ((number ? port : 0) == proxy.port())
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QList<QNetworkProxy> proxies = cwoxy::PACProxyFactory::proxiesFromPacResult(answer);
    require(proxies.size() <= answer.count(QLatin1Char(';')) + 1, "at most one proxy per entry");
    static const QRegularExpression separators(QStringLiteral("[; :]"));
    for (const QNetworkProxy &proxy : proxies) {
        require(proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::Socks5Proxy
                    || proxy.type() == QNetworkProxy::DefaultProxy,
                "a proxy is HTTP, SOCKS or of the application's kind");
        require(!proxy.hostName().contains(separators), "a host holds no separator of the answer");
        require(writtenIn(answer, proxy), "a proxy's host and port are the ones an entry wrote");
    }
    return 0;
}
