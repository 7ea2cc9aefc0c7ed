/*
 * Tests how PAC answers become Qt proxies, without running any script. One table feeds answer
 * texts straight to proxiesFromPacResult() and compares a printed form of the list. The other
 * tests put a scripted evaluator behind a factory and call queryProxy(), looking at the URL and
 * host the evaluator was asked about and at the proxies returned. The last two cover an evaluator
 * that gives no answer and one that no longer exists, which lead to different results.
 */
#include "cwoxy/PACProxyFactory.h"
#include "cwoxy/PacParserInterface.h"

#include "TestMain.h"

#include <QNetworkProxy>

using cwoxy::PACProxyFactory;

namespace {

const QString testUrl = QStringLiteral("http://castwell-test.invalid/netcheck");

// Answers every query with a fixed text (or nothing) and remembers the arguments.
class ScriptedEvaluator : public cwoxy::PacParserInterface
{
public:
    // The factory is tested apart from script loading, so both loaders simply report success.
    bool parsePacString(const std::string &) override { return true; }
    bool parsePacFile(const std::string &) override { return true; }
    std::optional<std::string> findProxy(const std::string &url, const std::string &host) override
    {
        lastUrl = QString::fromStdString(url);
        lastHost = QString::fromStdString(host);
        return answer;
    }

    // Without a value until a test sets it, which stands for an evaluation that failed.
    std::optional<std::string> answer;
    QString lastUrl;
    QString lastHost;
};

// Prints each proxy as type number, host and port, joined with ", ", so a whole list can be
// compared as one string and a failure shows all of it. An empty list prints as "".
QString describe(const QList<QNetworkProxy> &proxies)
{
    QStringList parts;
    for (const QNetworkProxy &proxy : proxies)
        parts << QStringLiteral("%1 %2:%3").arg(int(proxy.type())).arg(proxy.hostName()).arg(proxy.port());
    return parts.join(QStringLiteral(", "));
}

} // namespace

class PACProxyFactoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turnsPacAnswersIntoProxies_data();
    void turnsPacAnswersIntoProxies();
    void queriesWithoutUrlUseTheTestUrl_data();
    void queriesWithoutUrlUseTheTestUrl();
    void failedEvaluationAnswersNoProxy();
    void evaluatorGoneAnswersDirect();
};

void PACProxyFactoryTest::turnsPacAnswersIntoProxies_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("proxies");

    // The expected texts take the type numbers from Qt's enum, the same source describe() prints
    // from.
    const QString http = QString::number(QNetworkProxy::HttpProxy);
    const QString socks = QString::number(QNetworkProxy::Socks5Proxy);
    const QString fallback = QString::number(QNetworkProxy::DefaultProxy);

    // DIRECT contributes no entry, so three answers give two proxies, in the order of the answer.
    QTest::newRow("proxy, socks, direct")
        << "PROXY proxy.example:3128; SOCKS 10.1.2.3:1080; DIRECT"
        << http + " proxy.example:3128, " + socks + " 10.1.2.3:1080";
    QTest::newRow("proxy without port") << "PROXY proxy.example" << http + " proxy.example:0";
    QTest::newRow("other keyword keeps the default type") << "HTTPS secure.example:443" << fallback + " secure.example:443";
    // 65535 is the largest value a 16-bit port holds. The entry with 65536 is dropped whole and
    // does not wrap round to port 0, and the entry after it is still used.
    QTest::newRow("port past 65535 is left out") << "PROXY far.example:65536; PROXY near.example:65535"
                                                 << http + " near.example:65535";
    QTest::newRow("negative port is left out") << "SOCKS far.example:-1; DIRECT" << "";
    // Unlike a number out of range, text that is no number keeps the entry, with port 0 as if none
    // had been given.
    QTest::newRow("port that is no number counts as none") << "PROXY proxy.example:http" << http + " proxy.example:0";
    QTest::newRow("direct only") << "DIRECT" << "";
    QTest::newRow("empty answer") << "" << "";
    // The empty piece between the two semicolons and the surrounding blanks must not produce
    // entries.
    QTest::newRow("blanks around entries") << "  PROXY a.example:1 ;; DIRECT ; SOCKS b.example:2 "
                                           << http + " a.example:1, " + socks + " b.example:2";
}

void PACProxyFactoryTest::turnsPacAnswersIntoProxies()
{
    QFETCH(QString, answer);
    QFETCH(QString, proxies);
    QCOMPARE(describe(PACProxyFactory::proxiesFromPacResult(answer)), proxies);
}

void PACProxyFactoryTest::queriesWithoutUrlUseTheTestUrl_data()
{
    QTest::addColumn<QNetworkProxyQuery>("query");
    QTest::addColumn<QString>("evaluatedUrl");
    QTest::addColumn<QString>("evaluatedHost");

    QTest::newRow("no url (the application proxy)") << QNetworkProxyQuery() << testUrl << "castwell-test.invalid";
    // This query names a host and a port but no full URL. The evaluator is still asked about the
    // test URL, not about xmpp.example.
    QTest::newRow("xmpp login") << QNetworkProxyQuery(QStringLiteral("xmpp.example"), 5222) << testUrl
                                << "castwell-test.invalid";
    // QUrl lower-cases the host, so Api.Example arrives as api.example, while path and query
    // string are kept.
    QTest::newRow("ordinary request") << QNetworkProxyQuery(QUrl(QStringLiteral("https://Api.Example/v1?x=1")))
                                      << "https://api.example/v1?x=1" << "api.example";
}

void PACProxyFactoryTest::queriesWithoutUrlUseTheTestUrl()
{
    QFETCH(QNetworkProxyQuery, query);
    QFETCH(QString, evaluatedUrl);
    QFETCH(QString, evaluatedHost);

    // The test keeps its own pointer, both to read the recorded arguments and to keep the
    // evaluator alive during the query.
    auto evaluator = std::make_shared<ScriptedEvaluator>();
    evaluator->answer = "PROXY 127.0.0.1:3128";
    PACProxyFactory factory(evaluator, testUrl);
    const QList<QNetworkProxy> proxies = factory.queryProxy(query);
    QCOMPARE(evaluator->lastUrl, evaluatedUrl);
    QCOMPARE(evaluator->lastHost, evaluatedHost);
    QCOMPARE(proxies.size(), 1);
    QCOMPARE(proxies.at(0).type(), QNetworkProxy::HttpProxy);
    QCOMPARE(proxies.at(0).port(), quint16(3128));
}

void PACProxyFactoryTest::failedEvaluationAnswersNoProxy()
{
    auto evaluator = std::make_shared<ScriptedEvaluator>();
    PACProxyFactory factory(evaluator, testUrl);
    const QList<QNetworkProxy> proxies = factory.queryProxy(QNetworkProxyQuery(QUrl(testUrl)));
    QCOMPARE(proxies.size(), 1);
    // A failed evaluation gives a list with one NoProxy entry, not an empty list.
    QCOMPARE(proxies.at(0).type(), QNetworkProxy::NoProxy);
}

void PACProxyFactoryTest::evaluatorGoneAnswersDirect()
{
    auto evaluator = std::make_shared<ScriptedEvaluator>();
    evaluator->answer = "PROXY 127.0.0.1:3128";
    PACProxyFactory factory(evaluator, testUrl);
    // Drops the test's pointer. The empty result below requires that the factory does not keep the
    // evaluator alive, for otherwise the scripted PROXY answer would come back.
    evaluator.reset();
    QVERIFY(factory.queryProxy(QNetworkProxyQuery(QUrl(testUrl))).isEmpty());
}

CASTWELL_TEST_MAIN(PACProxyFactoryTest)
#include "PACProxyFactoryTest.moc"
