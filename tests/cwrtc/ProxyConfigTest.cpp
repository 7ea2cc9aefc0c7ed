/*
 * Checks that proxy settings announce exactly the fields that change, whether one setter is
 * called, a whole ProxyConfig is assigned, or settings are handed to the shared Proxy.
 * recordChanges() subscribes to the change signals and collects their names in a list, which the
 * tests compare with the expected names, order included. It has to be called after the starting
 * state is set up, or the set-up changes would be recorded too. Copying a ProxyConfig is checked
 * separately, by parent and field values.
 */
#include <cwrtc/Proxy.h>
#include <cwrtc/ProxyConfig.h>

#include "TestMain.h"

#include <functional>

using cwrtc::Proxy;
using cwrtc::ProxyConfig;

namespace {

// Records the names of the change signals an object emits, in order.
template <typename Source>
QStringList *recordChanges(Source *source, QObject *context)
{
    // The list belongs to context and is freed when context is destroyed, so the returned pointer
    // must not be used after that.
    auto *names = new QStringList;
    QObject::connect(context, &QObject::destroyed, [names] { delete names; });
    // The slot takes no arguments, so one lambda fits every signal whatever it carries. Passing
    // context as receiver ends the connections along with the list, which matters for the Proxy
    // instance: it outlives the test function.
    const auto record = [&](auto signal, const char *name) {
        QObject::connect(source, signal, context, [names, name] { names->append(QLatin1String(name)); });
    };
    record(&Source::typeChanged, "type");
    record(&Source::ipChanged, "ip");
    record(&Source::portChanged, "port");
    record(&Source::usernameChanged, "username");
    record(&Source::passwordChanged, "password");
    record(&Source::autoConfigURLChanged, "autoConfigURL");
    record(&Source::agentChanged, "agent");
    return names;
}

using Edit = std::function<void(ProxyConfig &)>;

} // namespace

// Lets the test table store an Edit in a column. It specializes a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Edit)

class ProxyConfigTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settersSignalOnlyChanges_data();
    void settersSignalOnlyChanges();
    void assignmentSignalsDifferingFieldsInOrder();
    void copyKeepsParentAndFields();
    void proxyTakesOnlyDifferentSettings();
};

void ProxyConfigTest::settersSignalOnlyChanges_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("expectedSignals");

    // The "same" rows set the value a fresh ProxyConfig already has, so they expect no signal.
    QTest::newRow("same type") << Edit([](ProxyConfig &c) { c.setType(0); }) << QStringList();
    QTest::newRow("new type") << Edit([](ProxyConfig &c) { c.setType(ProxyConfig::Socks5Proxy); })
                              << QStringList{QStringLiteral("type")};
    QTest::newRow("same ip") << Edit([](ProxyConfig &c) { c.setIp(QString()); }) << QStringList();
    QTest::newRow("new ip") << Edit([](ProxyConfig &c) { c.setIp(QStringLiteral("10.0.0.1")); })
                            << QStringList{QStringLiteral("ip")};
    // Port goes from 0 to 3128 and signals once; the second call finds 3128 already there and
    // stays silent.
    QTest::newRow("port twice") << Edit([](ProxyConfig &c) { c.setPort(3128); c.setPort(3128); })
                                << QStringList{QStringLiteral("port")};
    QTest::newRow("user then password")
        << Edit([](ProxyConfig &c) { c.setUsername(QStringLiteral("u")); c.setPassword(QStringLiteral("p")); })
        << QStringList{QStringLiteral("username"), QStringLiteral("password")};
    QTest::newRow("auto-config address")
        << Edit([](ProxyConfig &c) { c.setAutoConfigURL(QStringLiteral("http://127.0.0.1/proxy.pac")); })
        << QStringList{QStringLiteral("autoConfigURL")};
}

void ProxyConfigTest::settersSignalOnlyChanges()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, expectedSignals);
    ProxyConfig config;
    // The rows count on these defaults: if type did not start at 0, "same type" would be a real
    // change.
    QCOMPARE(config.type(), 0);
    QCOMPARE(config.port(), 0);
    QObject context;
    const QStringList *emitted = recordChanges(&config, &context);
    edit(config);
    QCOMPARE(*emitted, expectedSignals);
}

void ProxyConfigTest::assignmentSignalsDifferingFieldsInOrder()
{
    ProxyConfig target;
    target.setIp(QStringLiteral("proxy.local"));
    target.setUsername(QStringLiteral("kept"));

    ProxyConfig source;
    // Fields are set in a different order from the one expected below, which shows that the order
    // comes from the assignment and not from the source's history.
    source.setAutoConfigURL(QStringLiteral("http://127.0.0.1/wpad.dat"));
    source.setUsername(QStringLiteral("kept"));
    source.setPort(1080);
    source.setType(ProxyConfig::Socks5Proxy);

    QObject context;
    const QStringList *emitted = recordChanges(&target, &context);
    target = source;
    // The ip signals because "proxy.local" is replaced by an empty string; the username is "kept"
    // on both sides and stays silent. The extra parentheses keep the macro from splitting the list
    // at its commas.
    QCOMPARE(*emitted, (QStringList{QStringLiteral("type"), QStringLiteral("ip"), QStringLiteral("port"),
                                    QStringLiteral("autoConfigURL")}));
    QVERIFY(!(target != source));
    QCOMPARE(target.ip(), QString());
}

void ProxyConfigTest::copyKeepsParentAndFields()
{
    // Declared first so that it is destroyed last: copy and original are stack objects that detach
    // from their parent before it goes, and otherwise it would try to delete them.
    QObject owner;
    ProxyConfig original(&owner);
    original.setType(ProxyConfig::HttpProxy);
    original.setIp(QStringLiteral("127.0.0.1"));
    original.setPort(8080);
    original.setPassword(QStringLiteral("pw"));

    const ProxyConfig copy(original);
    QCOMPARE(copy.parent(), &owner);
    QVERIFY(!(copy != original));
    QCOMPARE(copy.port(), 8080);
    QCOMPARE(copy.password(), QStringLiteral("pw"));
}

void ProxyConfigTest::proxyTakesOnlyDifferentSettings()
{
    Proxy *proxy = Proxy::instance();
    QCOMPARE(proxy, Proxy::instance());
    // Holds only while no earlier test function has configured the shared instance. This one
    // leaves its own settings behind, so a later test cannot expect NoProxy.
    QCOMPARE(proxy->config().type(), ProxyConfig::NoProxy);

    ProxyConfig settings;
    settings.setType(ProxyConfig::HttpProxy);
    settings.setIp(QStringLiteral("127.0.0.1"));
    settings.setPort(3128);
    proxy->setConfig(settings);
    QCOMPARE(proxy->config().port(), 3128);

    QObject context;
    const QStringList *emitted = recordChanges(proxy, &context);
    proxy->setConfig(settings);
    QCOMPARE(*emitted, QStringList());

    // One field now differs from what the proxy holds, so the whole config is passed again but a
    // single signal is expected.
    settings.setAutoConfigURL(QStringLiteral("http://127.0.0.1/proxy.pac"));
    proxy->setConfig(settings);
    QCOMPARE(*emitted, QStringList{QStringLiteral("autoConfigURL")});
    QCOMPARE(proxy->config().autoConfigURL(), QStringLiteral("http://127.0.0.1/proxy.pac"));
}

CASTWELL_TEST_MAIN(ProxyConfigTest)
#include "ProxyConfigTest.moc"
