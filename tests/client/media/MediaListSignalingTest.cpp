/*
 * Checks both directions of MediaListSignaling over a fake messenger. For sending, a row calls one
 * sender and the recorded JSON object must equal the expected one as a whole. For receiving, a row
 * delivers a JSON object and exactly one of the class's signals must fire with the expected
 * arguments, also when fields are absent or of the wrong type. Received items are released after
 * the emission unless a slot has given them an owner, so their contents are turned into text while
 * the signal is still running. Messages are checked against a table of senders, so the names used
 * as "from" have to be in the meeting set up by m_senders.
 */
#include "FakeMessenger.h"
#include "MeetingSenders.h"
#include "FileMedia.h"
#include "MediaListModel.h"
#include "MediaListSignaling.h"
#include "WebMedia.h"

#include "TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <functional>

using namespace orvel::media;

namespace {

using Sender = std::function<void(MediaListSignaling &)>;

// Text that is not valid JSON gives an empty object and no error, so a slip in one of the literals
// shows up later as a failed comparison.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The signal's arguments as text, items as "class:type:id".
QStringList argumentsOf(const QList<QVariant> &arguments)
{
    QStringList texts;
    for (const QVariant &argument : arguments) {
        // A single item is tried first, then a list, then the error enum; what is left is printed
        // by QVariant itself.
        if (argument.canConvert<MediaPtr>()) {
            const MediaPtr item = argument.value<MediaPtr>();
            // The class name comes with its namespaces, and the section after the last "::" is
            // kept, so "orvel::media::VideoFile" prints as "VideoFile". A null item prints as
            // "null" and is not dereferenced.
            texts << (item ? QStringLiteral("%1:%2:%3")
                                 .arg(QString::fromLatin1(item->metaObject()->className()).section("::", -1))
                                 .arg(item->type())
                                 .arg(item->id())
                           : QStringLiteral("null"));
        } else if (argument.canConvert<QList<MediaPtr>>()) {
            QStringList items;
            // List entries leave out the class name. A null entry would print as "-1:", which
            // differs from the "0:" of an item with default values.
            for (const MediaPtr &item : argument.value<QList<MediaPtr>>())
                items << QStringLiteral("%1:%2").arg(item ? item->type() : -1).arg(item ? item->id() : QString());
            texts << QStringLiteral("[%1]").arg(items.join(','));
        } else if (argument.userType() == qMetaTypeId<Media::MediaError>()) {
            // Printed as its number, so the rows can state codes such as "7" directly.
            texts << QString::number(argument.value<Media::MediaError>());
        } else {
            // A bool comes out as "true" or "false", which is how the muteMedia rows spell it.
            texts << argument.toString();
        }
    }
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(Sender)

class MediaListSignalingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test. The signal spies need these types registered
    // to record arguments of that kind.
    void initTestCase();
    void goldenMessages_data();
    void goldenMessages();
    void parse_data();
    void parse();
    void untakenItemsAreReleased();

private:
    // The meeting: the receiver and the participants bo and r.
    CastwellTest::MeetingSenders m_senders{{QStringLiteral("admin-receiver")}, {QStringLiteral("bo"), QStringLiteral("r")}};
};

void MediaListSignalingTest::initTestCase()
{
    qRegisterMetaType<MediaPtr>();
    qRegisterMetaType<QList<MediaPtr>>();
    qRegisterMetaType<Media::MediaError>();
}

void MediaListSignalingTest::goldenMessages_data()
{
    QTest::addColumn<Sender>("send");
    QTest::addColumn<QJsonObject>("expected");

    const QString me = QStringLiteral("uid-me");
    const QString to = QStringLiteral("admin-receiver");
    // Turns a pointer to one of the three-string senders into a Sender. The inner lambda copies
    // what it captures, because goldenMessages calls it after this function has returned and its
    // locals are gone.
    auto idSender = [&](void (MediaListSignaling::*sender)(const QString &, const QString &, const QString &)) {
        return Sender([=](MediaListSignaling &s) { (s.*sender)(me, to, QStringLiteral("m-1")); });
    };
    // The one shape that all nine id messages share; just the subject differs, and it must match
    // the wire name exactly.
    auto idMessage = [](const char *subject) {
        return QJsonObject{{"from", "uid-me"}, {"to", "admin-receiver"}, {"subject", subject}, {"mediaId", "m-1"}};
    };
    QTest::newRow("stepBackMedia") << idSender(&MediaListSignaling::sendStepBackMedia) << idMessage("stepBackMedia");
    QTest::newRow("cancelDownload") << idSender(&MediaListSignaling::sendCancelDownload)
                                    << idMessage("cancelDownload");
    QTest::newRow("cancelMedia") << idSender(&MediaListSignaling::sendCancelMedia) << idMessage("cancelMedia");
    QTest::newRow("downloadMedia") << idSender(&MediaListSignaling::sendDownloadMedia) << idMessage("downloadMedia");
    QTest::newRow("stepForwardMedia") << idSender(&MediaListSignaling::sendStepForwardMedia)
                                      << idMessage("stepForwardMedia");
    QTest::newRow("pauseMedia") << idSender(&MediaListSignaling::sendPauseMedia) << idMessage("pauseMedia");
    QTest::newRow("playMedia") << idSender(&MediaListSignaling::sendPlayMedia) << idMessage("playMedia");
    QTest::newRow("removeMedia") << idSender(&MediaListSignaling::sendRemoveMedia) << idMessage("removeMedia");
    QTest::newRow("stopMedia") << idSender(&MediaListSignaling::sendStopMedia) << idMessage("stopMedia");

    QTest::newRow("addMedia carries the item's JSON form, the file's name and not its folder")
        << Sender([](MediaListSignaling &s) {
               // The item lives on the stack and has no parent. That is enough, because the
               // message is written before sendAddMedia returns.
               FileMedia file(QStringLiteral("notes.pdf"), 40000, QStringLiteral("Ann"), QStringLiteral("uid-me"),
                              Media::TypePDF, Media::StatusUploading);
               file.setId(QStringLiteral("m-2"));
               // A full path goes in and "notes.pdf" is expected out, so the folder must be cut
               // off while the message is built.
               file.setLocalUrl(QStringLiteral("file:///home/ann/notes.pdf"));
               s.sendAddMedia(QStringLiteral("uid-me"), QStringLiteral("admin-receiver"), &file);
           })
        << json(R"({"from":"uid-me","to":"admin-receiver","subject":"addMedia","media":{"id":"m-2","type":6,
                    "status":2,"name":"notes.pdf","owner":"Ann","ownerId":"uid-me","sequence":"","fileSize":40000,
                    "localUrl":"notes.pdf"}})");
    QTest::newRow("mediaList in row order, from the receiver")
        << Sender([](MediaListSignaling &s) {
               // The list owns both items, and they go with it when the lambda ends, after the
               // message has been recorded.
               MediaListModel list;
               auto *web = new WebMedia(QStringLiteral("Talk"), QStringLiteral("https://video.example/v"),
                                        QStringLiteral("Bo"), QStringLiteral("bo"), Media::StatusReady);
               web->setId(QStringLiteral("w"));
               // The item is a web video here, but the expected message carries type 3, the type
               // of a plain link. The finer type does not travel in the message.
               web->setType(Media::TypeWebVideo);
               list.append(web);
               // A base-class item has neither "url" nor "fileSize" nor "localUrl" in its JSON
               // form; the keys are left out, not sent empty.
               auto *plain = new Media(QStringLiteral("x"), 0, Media::StatusReady, QString(), QString());
               plain->setId(QStringLiteral("p"));
               list.append(plain);
               s.sendMediaList(QStringLiteral("admin-receiver"), QStringLiteral("all"), list);
           })
        << json(R"({"from":"admin-receiver","to":"all","subject":"mediaList","mediaList":[
                    {"id":"w","type":3,"status":3,"name":"Talk","owner":"Bo","ownerId":"bo","sequence":"",
                     "url":"https://video.example/v"},
                    {"id":"p","type":0,"status":3,"name":"x","owner":"","ownerId":"","sequence":""}]})");
}

// Every sender writes exactly one message, with the payload at the top level
// and neither "body" nor "source".
void MediaListSignalingTest::goldenMessages()
{
    QFETCH(Sender, send);
    QFETCH(QJsonObject, expected);

    CastwellTest::FakeMessenger messenger;
    MediaListSignaling signaling(&messenger);
    send(signaling);
    QCOMPARE(messenger.sent().size(), 1);
    // Whole objects are compared, so a surplus key fails just as a wrong value does. The order of
    // the keys does not matter.
    QCOMPARE(messenger.sent().first(), expected);
}

void MediaListSignalingTest::parse_data()
{
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QStringList>("arguments");

    // The third entry is the number 7 and not an object. It is not dropped but becomes a default
    // item of type 0 with an empty id, so the list keeps its length of three.
    QTest::newRow("mediaList") << json(R"({"subject":"mediaList","from":"admin-receiver","mediaList":[
                                          {"id":"a","type":5,"status":3},{"id":"b","type":8},7]})")
                               << QByteArray(SIGNAL(mediaListReceivedSignal(QList<orvel::media::MediaPtr>)))
                               << QStringList{"[5:a,8:b,0:]"};
    // A "mediaList" that is not an array is read as an empty list, and the signal still fires. A
    // missing one is treated alike.
    QTest::newRow("mediaList not an array") << json(R"({"subject":"mediaList","mediaList":{"id":"a"}})")
                                            << QByteArray(SIGNAL(mediaListReceivedSignal(QList<orvel::media::MediaPtr>)))
                                            << QStringList{"[]"};
    QTest::newRow("mediaList missing") << json(R"({"subject":"mediaList","from":"admin-receiver"})")
                                       << QByteArray(SIGNAL(mediaListReceivedSignal(QList<orvel::media::MediaPtr>)))
                                       << QStringList{"[]"};
    // The signature is matched as text, so the item type has to be spelled with its full
    // namespace, as it is in the signal's declaration.
    const QByteArray addMedia(SIGNAL(addMediaReceivedSignal(QString, QString, QString, QString, orvel::media::MediaPtr)));
    // Type 1 makes the parser build a VideoFile. The third and fourth arguments are empty although
    // the message has a "to", so the recipient is not passed on.
    QTest::newRow("addMedia") << json(R"({"subject":"addMedia","id":"req1","from":"bo","to":"admin-receiver",
                                          "media":{"id":"v","type":1,"status":2}})")
                              << addMedia << QStringList{"req1", "bo", "", "", "VideoFile:1:v"};
    // Without usable media the slot still gets an item, a default one of type 0, and not a null
    // pointer.
    QTest::newRow("addMedia without media") << json(R"({"subject":"addMedia","from":"bo"})") << addMedia
                                            << QStringList{"", "bo", "", "", "Media:0:"};
    // The row has no "from"; parse() fills in the receiver, and that is where the expected second
    // argument comes from.
    QTest::newRow("addMedia with media not an object") << json(R"({"subject":"addMedia","media":"x"})") << addMedia
                                                       << QStringList{"", "admin-receiver", "", "", "Media:0:"};
    const QByteArray mediaError(SIGNAL(mediaErrorReceivedSignal(QString, orvel::media::Media::MediaError)));
    QTest::newRow("mediaError") << json(R"({"subject":"mediaError","mediaId":"m","errorCode":7})") << mediaError
                                << QStringList{"m", "7"};
    // A code counts only as a JSON number within the range of the errors. The text "7", a missing
    // code, 10 and -1 all read as 0, while the number 7 passes through.
    QTest::newRow("mediaError code as text") << json(R"({"subject":"mediaError","mediaId":"m","errorCode":"7"})")
                                             << mediaError << QStringList{"m", "0"};
    QTest::newRow("mediaError without code") << json(R"({"subject":"mediaError"})") << mediaError
                                             << QStringList{"", "0"};
    QTest::newRow("mediaError code past the errors") << json(R"({"subject":"mediaError","mediaId":"m","errorCode":10})")
                                                     << mediaError << QStringList{"m", "0"};
    QTest::newRow("mediaError negative code") << json(R"({"subject":"mediaError","mediaId":"m","errorCode":-1})")
                                              << mediaError << QStringList{"m", "0"};
    QTest::newRow("mediaAdded") << json(R"({"subject":"mediaAdded","mediaId":"m","from":"admin-receiver"})")
                                << QByteArray(SIGNAL(mediaAddedReceivedSignal(QString))) << QStringList{"m"};
    // An id that is not a string reads as empty; the message is not dropped for it.
    QTest::newRow("mediaAdded id as number") << json(R"({"subject":"mediaAdded","mediaId":5})")
                                             << QByteArray(SIGNAL(mediaAddedReceivedSignal(QString)))
                                             << QStringList{""};
    const QByteArray mute(SIGNAL(muteMediaReceivedSignal(QString, QString, bool)));
    QTest::newRow("muteMedia") << json(R"({"subject":"muteMedia","from":"r","mediaId":"v","muted":true})") << mute
                               << QStringList{"r", "v", "true"};
    // A missing flag reads as false, so such a message unmutes.
    QTest::newRow("muteMedia without muted") << json(R"({"subject":"muteMedia","from":"r","mediaId":"v"})") << mute
                                             << QStringList{"r", "v", "false"};
    // The signal names do not follow from the subjects: stepBackMedia arrives as
    // backMediaReceivedSignal. The pairs are therefore written out by hand.
    const struct {
        const char *subject;
        const char *signal;
    } idSubjects[] = {
        {"stepBackMedia", SIGNAL(backMediaReceivedSignal(QString, QString))},
        {"cancelDownload", SIGNAL(cancelDownloadReceivedSignal(QString, QString))},
        {"cancelMedia", SIGNAL(cancelMediaReceivedSignal(QString, QString))},
        {"downloadMedia", SIGNAL(downloadMediaReceivedSignal(QString, QString))},
        {"stepForwardMedia", SIGNAL(forwardMediaReceivedSignal(QString, QString))},
        {"pauseMedia", SIGNAL(pauseMediaReceivedSignal(QString, QString))},
        {"playMedia", SIGNAL(playMediaReceivedSignal(QString, QString))},
        {"removeMedia", SIGNAL(removeMediaReceivedSignal(QString, QString))},
        {"stopMedia", SIGNAL(stopMediaReceivedSignal(QString, QString))},
    };
    for (const auto &entry : idSubjects) {
        // The message is addressed to someone else and must still be reported, which shows that
        // the parser does not filter by recipient.
        QTest::addRow("%s", entry.subject)
            << QJsonObject{{"subject", entry.subject}, {"from", "r"}, {"to", "someone-else"}, {"mediaId", "m"}}
            << QByteArray(entry.signal) << QStringList{"r", "m"};
    }
    QTest::addRow("stopMedia with a media id of the wrong type")
        << QJsonObject{{"subject", "stopMedia"}, {"from", "r"}, {"mediaId", QJsonArray{}}}
        << QByteArray(SIGNAL(stopMediaReceivedSignal(QString, QString))) << QStringList{"r", ""};
}

// Each subject reaches its one signal with the values read from the message.
void MediaListSignalingTest::parse()
{
    QFETCH(QJsonObject, message);
    QFETCH(QByteArray, signal);
    QFETCH(QStringList, arguments);
    // A row without a sender is the receiver's message: it passes the
    // sender table, which the rows here are not about.
    if (!message.contains(QStringLiteral("from")))
        message.insert(QStringLiteral("from"), QStringLiteral("admin-receiver"));

    CastwellTest::FakeMessenger messenger;
    MediaListSignaling signaling(&messenger);
    QList<QSignalSpy *> spies;
    const QMetaObject *meta = &MediaListSignaling::staticMetaObject;
    // Starting at methodOffset() leaves out the signals inherited from QObject, such as destroyed.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        // The leading "2" is the mark that the SIGNAL macro puts before a signature; a spy given a
        // string needs it.
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            spies << new QSignalSpy(&signaling, QByteArray("2" + meta->method(i).methodSignature()).constData());
    }
    // Five signals with their own rows and the nine from the table of subjects make fourteen. A
    // new signal fails here until its rows are added and the number is raised.
    QCOMPARE(spies.size(), 14);
    // This spy is not in the list, so its count does not enter the sum below.
    QSignalSpy expected(&signaling, signal.constData());
    QStringList seen;
    // The two signals that carry items are read inside the emission; for the others "seen" stays
    // empty until the spy's record is used.
    connect(&signaling, &MediaListSignaling::mediaListReceivedSignal, this,
            [&](const QList<MediaPtr> &items) { seen = argumentsOf({QVariant::fromValue(items)}); });
    connect(&signaling, &MediaListSignaling::addMediaReceivedSignal, this,
            [&](QString a, QString b, QString c, QString d, MediaPtr item) {
                seen = argumentsOf({a, b, c, d, QVariant::fromValue(item)});
            });

    messenger.deliver(message);
    QCOMPARE(expected.count(), 1);
    // The expected signal fired once, so a sum of 1 over all signals proves that no other one
    // fired with it.
    int emitted = 0;
    for (QSignalSpy *spy : qAsConst(spies))
        emitted += spy->count();
    qDeleteAll(spies);
    QCOMPARE(emitted, 1);
    // Items are read while the emission runs; afterwards the untaken ones
    // are released.
    if (seen.isEmpty())
        seen = argumentsOf(expected.first());
    QCOMPARE(seen, arguments);
}

void MediaListSignalingTest::untakenItemsAreReleased()
{
    CastwellTest::FakeMessenger messenger;
    MediaListSignaling signaling(&messenger);
    MediaListModel list;
    // Holds copies of the item pointers and owns nothing. The pointers turn null when their items
    // are destroyed, and the checks at the end rely on that.
    QList<MediaPtr> received;
    connect(&signaling, &MediaListSignaling::mediaListReceivedSignal, this, [&](const QList<MediaPtr> &items) {
        received = items;
        // Appending makes the item a child of the list during the emission, and having a parent is
        // what saves it from being released.
        list.append(items.first());   // the list takes the first only
    });
    MediaPtr added;
    connect(&signaling, &MediaListSignaling::addMediaReceivedSignal, this,
            [&](QString, QString, QString, QString, MediaPtr item) { added = item; });

    messenger.deliver(json(
        R"({"subject":"mediaList","from":"admin-receiver","mediaList":[{"id":"a","type":4},{"id":"b","type":3}]})"));
    messenger.deliver(json(R"({"subject":"addMedia","from":"bo","media":{"id":"c","type":5}})"));
    QCOMPARE(received.size(), 2);
    // Still alive straight after the delivery, because the release is deferred and not done on the
    // spot.
    QVERIFY(added);
    // No event loop runs inside a test function, so the deferred deletions are carried out by
    // hand. Without this line the untaken items would still exist in the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(received.at(0));
    QCOMPARE(received.at(0)->parent(), &list);
    QVERIFY(!received.at(1));
    QVERIFY(!added);
}

CASTWELL_TEST_MAIN(MediaListSignalingTest)
#include "MediaListSignalingTest.moc"
