/*
 * Pins the exact text of protocol keywords and the fact that constants from different groups may
 * share one text. The table test compares a constant with its literal spelling, one row for each.
 * The second test builds a JSON message with the constants of one group and reads it with those of
 * another, which works only while the texts are equal. A change to a spelling therefore fails here
 * before a peer fails to match it.
 */
#include "ProtocolKeywords.h"

#include "TestMain.h"

#include <QJsonObject>

namespace kw = xmpp::iq::keywords;

class ProtocolKeywordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spelling_data();
    void spelling();
    void equalTextsAreInterchangeable();
};

// The texts a peer matches exactly: odd spellings, hyphens among camel case,
// underscores among hyphens.
void ProtocolKeywordsTest::spelling_data()
{
    // The text column repeats the spelling as a literal on purpose: taken from the constant, it
    // would follow any change and the comparison could never fail.
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("text");
    QTest::newRow("inmediate") << kw::deviceCommand::rebootInmediate << "inmediate";
    QTest::newRow("UpdateCommand") << kw::deviceCommand::updateCommand << "UpdateCommand";
    QTest::newRow("share_File") << kw::subject::shareFile << "share_File";
    QTest::newRow("request_File") << kw::subject::requestFile << "request_File";
    QTest::newRow("file_Refused") << kw::subject::fileRefused << "file_Refused";
    QTest::newRow("file_downloaded") << kw::subject::fileDownloaded << "file_downloaded";
    QTest::newRow("connected_to_kavora") << kw::subject::connectedToKavora << "connected_to_kavora";
    QTest::newRow("drawing_cleared") << kw::subject::drawingCleared << "drawing_cleared";
    QTest::newRow("touchback-control") << kw::node::touchbackControl << "touchback-control";
    QTest::newRow("connection-status") << kw::node::connectionStatus << "connection-status";
    QTest::newRow("teacher-credentials") << kw::node::teacherCredentials << "teacher-credentials";
    QTest::newRow("share-audio") << kw::presentation::shareAudio << "share-audio";
    QTest::newRow("video-quality") << kw::presentation::videoQuality << "video-quality";
    QTest::newRow("meeting-unique-id") << kw::permission::meetingUniqueId << "meeting-unique-id";
    QTest::newRow("broadCastToDisplaysAllow") << kw::permission::broadCastToDisplaysAllow << "broadCastToDisplaysAllow";
    QTest::newRow("whiteBoardAllow") << kw::permission::whiteBoardAllow << "whiteBoardAllow";
    QTest::newRow("wrong_meeting_id") << kw::localSubscription::wrongMeetingId << "wrong_meeting_id";
    QTest::newRow("NO_PROXY") << kw::proxyType::noProxy << "NO_PROXY";
    QTest::newRow("lumenor") << kw::marker::lumenor << "lumenor";
}

void ProtocolKeywordsTest::spelling()
{
    QFETCH(QString, constant);
    QFETCH(QString, text);
    QCOMPARE(constant, text);
}

// A message built with one role's constant is read with another's.
void ProtocolKeywordsTest::equalTextsAreInterchangeable()
{
    const QJsonObject message{{kw::envelope::type, kw::marker::lumenor}, {kw::media::mediaId, QStringLiteral("m-1")}};
    // The value was stored under envelope::type and is found under deviceInfo::proxyType, so both
    // keys must be the same text.
    QCOMPARE(message.value(kw::deviceInfo::proxyType).toString(), kw::marker::lumenor);
    // Guards the other direction: a key that was not put in must not match one of the two that
    // were.
    QVERIFY(message.value(kw::envelope::connectMeetingId).isUndefined());
    QCOMPARE(message.value(QStringLiteral("mediaId")).toString(), QStringLiteral("m-1"));
    QCOMPARE(kw::deviceCommand::rebootWhen, kw::deviceCommand::updateWhen);
    // Both names give NO_PROXY, the text pinned in the table above, so code may compare a received
    // value with either.
    QCOMPARE(kw::proxyType::noProxy, kw::proxyType::none);
    QCOMPARE(kw::envelope::meetingId, kw::envelope::connectMeetingId);
}

CASTWELL_TEST_MAIN(ProtocolKeywordsTest)
#include "ProtocolKeywordsTest.moc"
