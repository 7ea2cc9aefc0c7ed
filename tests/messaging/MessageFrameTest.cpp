/*
 * Checks which payloads MessageFrame::read accepts and which error text it gives for the others. A
 * table of payloads feeds one test function. An empty error column means the payload must be read,
 * and the message is then compared with what QJsonDocument makes of the same bytes.
 */
#include "MessageFrame.h"

#include "TestMain.h"

#include <QJsonDocument>

using orvel::MessageFrame;

class MessageFrameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsOnlyUnambiguousObjects_data();
    void readsOnlyUnambiguousObjects();
};

void MessageFrameTest::readsOnlyUnambiguousObjects_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("error");

    const QString twice = QStringLiteral("an object names a key twice");
    QTest::newRow("a message") << QByteArray(R"({"subject":"call-up","callId":"c","body":{"a":[1,{"b":2}]}})")
                               << QString();
    // Keys are compared per object, so a parent, its child and neighbouring array elements may
    // share a name.
    QTest::newRow("the same key in different objects")
        << QByteArray(R"({"a":{"a":1},"b":[{"a":1},{"a":2}],"c":{"a":1}})") << QString();
    QTest::newRow("a key's text inside a value")
        << QByteArray(R"({"a":"\"a\":1","b":["a","a"],"c":{"d":"a"}})") << QString();
    QTest::newRow("quotes and backslashes escaped in keys") << QByteArray(R"({"a\"":1,"a\\":2,"a":3})") << QString();
    // Qt's reader loses the memory of the first value here.
    QTest::newRow("a key named twice, first as an object") << QByteArray(R"({"dest":{"":""},"dest":""})") << twice;
    QTest::newRow("a key named twice, first as an array") << QByteArray(R"({"a":[[1]],"a":[]})") << twice;
    QTest::newRow("a key named twice in a nested object")
        << QByteArray(R"({"body":{"nodes":[{"uid":"p1","uid":"p2"}]}})") << twice;
    QTest::newRow("a key named twice, once escaped") << QByteArray(R"({"to":1,"\u0074o":2})") << twice;
    QTest::newRow("no object") << QByteArray(R"(["a"])") << QStringLiteral("no JSON object");
    QTest::newRow("no JSON") << QByteArray(R"({"a":)") << QStringLiteral("unterminated object");
}

void MessageFrameTest::readsOnlyUnambiguousObjects()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, error);

    QJsonObject message;
    QString readError;
    QCOMPARE(MessageFrame::read(payload, &message, &readError), error.isEmpty());
    // This also requires the error text to stay empty after a successful read.
    QCOMPARE(readError, error);
    if (error.isEmpty())
        QCOMPARE(message, QJsonDocument::fromJson(payload).object());
}

CASTWELL_TEST_MAIN(MessageFrameTest)
#include "MessageFrameTest.moc"
