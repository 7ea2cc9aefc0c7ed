#include <cwrtc/IceServers.h>
#include <cwrtc/ProxyConfig.h>

#include "InsecureCryptStringImpl.h"
#include "WebRtcSettings.h"

#include "TestMain.h"

#include <memory>

using cwrtc::ProxyConfig;

Q_DECLARE_METATYPE(rtc::ProxyType)

class WebRtcSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void proxyType_data();
    void proxyType();
    void proxyInfoCarriesTheSettings();
    void cryptStringCopiesExactBytes();
    void iceServersBecomeLibraryEntries();
};

void WebRtcSettingsTest::proxyType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<rtc::ProxyType>("expected");
    QTest::newRow("none") << 0 << rtc::PROXY_NONE;
    QTest::newRow("http") << 1 << rtc::PROXY_HTTPS;
    QTest::newRow("socks5") << 2 << rtc::PROXY_SOCKS5;
    QTest::newRow("3 is http") << 3 << rtc::PROXY_HTTPS;
    QTest::newRow("4 is http") << 4 << rtc::PROXY_HTTPS;
    QTest::newRow("other application proxy") << 5 << rtc::PROXY_UNKNOWN;
}

void WebRtcSettingsTest::proxyType()
{
    QFETCH(int, type);
    QFETCH(rtc::ProxyType, expected);
    ProxyConfig config;
    config.setType(type);
    QCOMPARE(cwrtc::webrtcProxyType(config), expected);
}

void WebRtcSettingsTest::proxyInfoCarriesTheSettings()
{
    ProxyConfig config;
    config.setType(ProxyConfig::Socks5Proxy);
    config.setIp(QStringLiteral("127.0.0.1"));
    config.setPort(1080);
    config.setUsername(QStringLiteral("user"));
    config.setPassword(QStringLiteral("p\u00e4ss"));
    config.setAutoConfigURL(QStringLiteral("http://127.0.0.1/proxy.pac"));

    const rtc::ProxyInfo info = cwrtc::toWebRtcProxyInfo(config);
    QCOMPARE(info.type, rtc::PROXY_SOCKS5);
    QCOMPARE(info.address.ToString(), std::string("127.0.0.1:1080"));
    QCOMPARE(info.username, std::string("user"));
    QCOMPARE(info.autoconfig_url, std::string("http://127.0.0.1/proxy.pac"));
    std::vector<unsigned char> password;
    info.password.CopyRawTo(&password);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(password.data()), int(password.size())),
             QStringLiteral("p\u00e4ss").toUtf8());
}

void WebRtcSettingsTest::cryptStringCopiesExactBytes()
{
    const cwrtc::InsecureCryptStringImpl secret(QStringLiteral("s\u00e9cret"));
    QCOMPARE(secret.GetLength(), size_t(7));
    QCOMPARE(secret.UrlEncode(), std::string("s\xc3\xa9" "cret"));

    // A guard byte after the space the caller owes shows any overrun.
    char buffer[9];
    std::memset(buffer, '#', sizeof buffer);
    secret.CopyTo(buffer, false);
    QCOMPARE(QByteArray(buffer, 9), QByteArray("s\xc3\xa9" "cret##"));
    secret.CopyTo(buffer, true);
    QCOMPARE(QByteArray(buffer, 9), QByteArray("s\xc3\xa9" "cret\0#", 9));

    const std::unique_ptr<rtc::CryptStringImpl> copy(secret.Copy());
    QCOMPARE(copy->UrlEncode(), secret.UrlEncode());
    std::vector<unsigned char> raw(20, 'x');
    copy->CopyRawTo(&raw);
    QCOMPARE(raw.size(), size_t(7));
}

void WebRtcSettingsTest::iceServersBecomeLibraryEntries()
{
    cwrtc::IceServers servers;
    servers.addStunServer({QStringLiteral("stun:127.0.0.1:3478")});
    servers.setUsername(QStringLiteral("u"));
    servers.setPassword(QStringLiteral("p"));
    servers.addTurnServer({QStringLiteral("turn:127.0.0.1:3478?transport=udp"), QStringLiteral("turn:127.0.0.1:3478?transport=tcp")});

    const webrtc::PeerConnectionInterface::IceServers entries = cwrtc::toWebRtcIceServers(servers);
    QCOMPARE(entries.size(), size_t(2));
    QCOMPARE(entries[0].urls, std::vector<std::string>{"stun:127.0.0.1:3478"});
    QVERIFY(entries[0].username.empty() && entries[0].password.empty());
    QCOMPARE(entries[1].urls,
             (std::vector<std::string>{"turn:127.0.0.1:3478?transport=udp", "turn:127.0.0.1:3478?transport=tcp"}));
    QCOMPARE(entries[1].username, std::string("u"));
    QCOMPARE(entries[1].password, std::string("p"));
}

CASTWELL_TEST_MAIN(WebRtcSettingsTest)
#include "WebRtcSettingsTest.moc"
