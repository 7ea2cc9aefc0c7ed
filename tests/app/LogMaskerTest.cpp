#include "LogMasker.h"

#include "TestMain.h"

using orvel::LogMasker;

class LogMaskerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void masksSecrets_data();
    void masksSecrets();
};

void LogMaskerTest::masksSecrets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain text untouched")
        << "Initializing engine" << "Initializing engine";
    QTest::newRow("words about tokens untouched")
        << "the token expired, signing in again" << "the token expired, signing in again";
    QTest::newRow("json password")
        << R"({"username":"1700000000:alice","password":"s3cr3t/+=","ttl":86400})"
        << R"({"username":"1700000000:alice","password":"***","ttl":86400})";
    QTest::newRow("json user token with escaped quote")
        << R"({"userToken": "ab\"cd", "name":"Ann"})" << R"({"userToken": "***", "name":"Ann"})";
    QTest::newRow("xml attribute")
        << R"(<proxy ip="10.0.0.1" password="hunter2" port="8080"/>)"
        << R"(<proxy ip="10.0.0.1" password="***" port="8080"/>)";
    QTest::newRow("query parameter")
        << "GET /api?nonce=42&token=abcDEF123&x=1" << "GET /api?nonce=42&token=***&x=1";
    QTest::newRow("settings key")
        << "stunturn/sharedkey = 0123456789abcdef" << "stunturn/sharedkey = ***";
    QTest::newRow("sdp ice password")
        << "a=ice-ufrag:Fk3s\r\na=ice-pwd:Zx9Yw8Vu7Ts6Rq5Po4Nm3Lk2\r\n" << "a=ice-ufrag:Fk3s\r\na=ice-pwd:***\r\n";
    QTest::newRow("bearer header")
        << "Authorization: Bearer abc.def-ghi" << "Authorization: Bearer ***";
    QTest::newRow("bare jwt")
        << "session eyJhbGciOiJIUzUxMiJ9.eyJpc3MiOiJ4In0.c2lnbmF0dXJl ok" << "session *** ok";
    QTest::newRow("qdebug quoted value")
        << R"(proxy-password: "p@ss word")" << R"(proxy-password: "***")";
}

void LogMaskerTest::masksSecrets()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(LogMasker::mask(text), expected);
}

CASTWELL_TEST_MAIN(LogMaskerTest)
#include "LogMaskerTest.moc"
