/*
 * Drives DataChannelManager over a FakeDataChannel and checks the bytes it sends, the signals it
 * raises for bytes that arrive and the files it stores. Tests with one manager feed frames in with
 * receive() or read them back with sent(), while the transfer tests join two channels so that one
 * manager's chunks reach the other. Results are awaited with ThreadSignalSpy and the QTRY macros,
 * because the work may not be done when a call returns. A receiver has to accept a file id before
 * its chunks arrive, or they are dropped. A full send buffer is played with setBufferedAmount() or
 * holdAfter().
 */
#include <cwrtc/Call.h>

#include "DataChannelEvent.h"
#include "DataChannelManager.h"
#include "DownloadFolder.h"
#include "FakeDataChannel.h"

#include "SignalWait.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

using cwrtc::Call;
using cwrtc::DataChannelFileEvent;
using cwrtc::DataChannelManager;
using CastwellTest::FakeDataChannel;
using CastwellTest::ThreadSignalSpy;
using CastwellTest::waitForCount;

namespace {

// Upper limit for a wait, not a fixed delay: the QTRY macros go on as soon as their condition
// holds.
constexpr int kWaitMs = 5000;

// Bytes that differ from chunk to chunk, so swapped or repeated chunks fail a comparison. i * 7
// alone would repeat after 256 bytes; i / 251 shifts it. With chunks of 16323 bytes the first
// three start with 0, 150 and 44.
QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

// The path is returned even when the file could not be opened, so a failure here shows up later,
// as a read error in the manager.
QString writeFile(const QString &folder, const QString &name, const QByteArray &content)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

// A file that cannot be opened reads as empty. A test that expects empty content must therefore
// check separately that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hash as 40 lower-case hex digits, the form in which the receiver uses it for stored file names.
QString sha1Of(const QByteArray &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
}

// Argument 1 of both progress signals is the running total of bytes, not the size of the last
// chunk, so the list grows up to the file size.
QList<uint> sentBytesOf(const QList<QList<QVariant>> &progress)
{
    QList<uint> sent;
    for (const QList<QVariant> &emission : progress)
        sent.append(emission.at(1).toUInt());
    return sent;
}

// Builds frame headers by hand, so that the expected bytes do not come from the serializer under
// test. A header is two of these, type and payload size: u32(3) + u32(5) is 03 00 00 00 05 00 00
// 00.
QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, bytes.data());
    return bytes;
}

// A sending and a receiving manager over two joined channels.
struct Pair
{
    rtc::scoped_refptr<FakeDataChannel> senderChannel = rtc::make_ref_counted<FakeDataChannel>();
    rtc::scoped_refptr<FakeDataChannel> receiverChannel = rtc::make_ref_counted<FakeDataChannel>();
    DataChannelManager sender;
    DataChannelManager receiver;
    QTemporaryDir downloads;

    Pair()
    {
        // The channels are joined before the managers get them, so nothing a manager sends can
        // miss the other side.
        FakeDataChannel::join(senderChannel.get(), receiverChannel.get());
        sender.SetDataChannel(senderChannel);
        receiver.SetDataChannel(receiverChannel);
        receiver.setDownloadPath(downloads.path());
    }
    ~Pair()
    {
        // The destructor body runs before the members are destroyed, so the join is undone while
        // both channels and both managers still exist.
        FakeDataChannel::separate(senderChannel.get(), receiverChannel.get());
    }
};

} // namespace

// Most tests build their own channels and managers, so they do not depend on each other; what they
// share is the private download folder set up in initTestCase().
class DataChannelManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void receivedFramesBecomeSignals_data();
    void receivedFramesBecomeSignals();
    void rawDataLeavesAsOneFrame();
    void sendingOnAClosedChannelRaisesSendDataError();
    void settingTheSameChannelAgainChangesNothing();
    void framesWaitWhileTheSendBufferIsFull();
    void framesQueuedWhenTheChannelClosesAreDropped();
    void fileArrivesByteIdentical_data();
    void fileArrivesByteIdentical();
    void downloadFolderIsMadeForTheFirstFile();
    void fileThatWasNotAcceptedIsNotWritten();
    void cancelBySenderRemovesThePartialFile();
    void cancelByReceiverStopsWriting();
    void hostileChunkNamesStayInTheDownloadFolder_data();
    void hostileChunkNamesStayInTheDownloadFolder();
    void filesThatCannotBeCreatedEndAsFailures_data();
    void filesThatCannotBeCreatedEndAsFailures();
    void unsendableFilesRaiseTheirError_data();
    void unsendableFilesRaiseTheirError();
    void aFileIdAlreadySendingIsRefused();
};

void DataChannelManagerTest::initTestCase()
{
    qRegisterMetaType<QUuid>();
    // Has to happen before a manager looks up its default path;
    // downloadFolderIsMadeForTheFirstFile() deletes the folder found that way.
    CastwellTest::usePrivateDownloadFolder();
}

void DataChannelManagerTest::receivedFramesBecomeSignals_data()
{
    // An empty message, raw or warning column means that none is expected. Every row but the first
    // two is a frame that must raise neither signal.
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("warning");
    QTest::newRow("text hello") << cwrtc::DataChannelTextEvent::serialize(QStringLiteral("hello"))
                                << QStringLiteral("hello") << QByteArray() << QString();
    // The payload is five bytes: 1, 2, p, e, n. The second escape ends at the p, which is not a
    // hex digit.
    QTest::newRow("raw record") << cwrtc::DataChannelRawDataEvent::serialize("\x01\x02pen")
                                << QString() << QByteArray("\x01\x02pen") << QString();
    QTest::newRow("raw of size 0") << u32(3) + u32(0) << QString() << QByteArray()
                                   << QStringLiteral("EventData size is 0.");
    QTest::newRow("text of size 0") << u32(2) + u32(0) << QString() << QByteArray() << QStringLiteral("Text size is 0.");
    QTest::newRow("type 4") << u32(4) + u32(1) + "x" << QString() << QByteArray() << QString();
    // The header promises 10 bytes but 3 follow: the frame must be dropped, not delivered short.
    QTest::newRow("raw shorter than its size") << u32(3) + u32(10) + "abc" << QString() << QByteArray() << QString();
    // Too short even for the 4-byte type. The length is passed explicitly because the literal
    // contains zero bytes, at which a plain conversion would stop.
    QTest::newRow("three bytes") << QByteArray("\x03\x00\x00", 3) << QString() << QByteArray() << QString();
}

void DataChannelManagerTest::receivedFramesBecomeSignals()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, message);
    QFETCH(QByteArray, raw);
    QFETCH(QString, warning);
    auto channel = rtc::make_ref_counted<FakeDataChannel>();
    DataChannelManager manager;
    manager.SetDataChannel(channel);
    ThreadSignalSpy messages(&manager, &DataChannelManager::message);
    ThreadSignalSpy records(&manager, &DataChannelManager::rawData);
    // Must be set before the frame goes in. QtTest also fails the test if an expected message
    // never comes, so this checks that the warning is given.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    channel->receive(frame);
    // Frames are parsed in order: once the marker is out, the frame was handled.
    const QByteArray marker = "marker";
    channel->receive(cwrtc::DataChannelRawDataEvent::serialize(marker));
    // The marker adds one record of its own: a row with a raw payload gives 2 records, any other
    // row exactly 1.
    QVERIFY(waitForCount(records, raw.isEmpty() ? 1 : 2, kWaitMs));
    QCOMPARE(records.last().at(0).toByteArray(), marker);
    QCOMPARE(records.count(), raw.isEmpty() ? 1 : 2);
    if (!raw.isEmpty())
        QCOMPARE(records.first().at(0).toByteArray(), raw);
    QCOMPARE(messages.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(messages.first().at(0).toString(), message);
}

void DataChannelManagerTest::rawDataLeavesAsOneFrame()
{
    auto channel = rtc::make_ref_counted<FakeDataChannel>();
    DataChannelManager manager;
    manager.SetDataChannel(channel);
    manager.sendRawData("first");
    // A payload that starts with a zero byte shows that the size comes from the byte array and not
    // from a terminator.
    manager.sendRawData(QByteArray("\x00\x01", 2));
    QTRY_COMPARE_WITH_TIMEOUT(channel->sent().size(), 2, kWaitMs);
    // 4 bytes of type, 4 of size and the 5 of the text make one frame of 13 bytes; header and
    // payload do not leave separately.
    QCOMPARE(channel->sent().at(0), u32(3) + u32(5) + "first");
    QCOMPARE(channel->sent().at(1), u32(3) + u32(2) + QByteArray("\x00\x01", 2));
}

void DataChannelManagerTest::sendingOnAClosedChannelRaisesSendDataError()
{
    auto channel = rtc::make_ref_counted<FakeDataChannel>();
    // Closed before the manager gets it, so the manager never sees this channel open.
    channel->setState(webrtc::DataChannelInterface::kClosed);
    DataChannelManager manager;
    manager.SetDataChannel(channel);
    ThreadSignalSpy errors(&manager, &DataChannelManager::error);
    manager.sendRawData("lost");
    QVERIFY(waitForCount(errors, 1, kWaitMs));
    QCOMPARE(manager.lastError(), int(Call::SendDataError));
    QVERIFY(channel->sent().isEmpty());
}

void DataChannelManagerTest::settingTheSameChannelAgainChangesNothing()
{
    auto channel = rtc::make_ref_counted<FakeDataChannel>();
    DataChannelManager manager;
    manager.SetDataChannel(channel);
    // With 3 MiB buffered the manager holds frames back, which keeps this one inside it while the
    // channel is set again.
    channel->setBufferedAmount(3 * 1024 * 1024);
    manager.sendRawData("held");
    QTest::ignoreMessage(QtDebugMsg, "[SetDataChannel] DataChannel is already established. Returning");
    manager.SetDataChannel(channel);
    // Nothing was flushed: the held frame still leaves.
    channel->setBufferedAmount(0);
    QTRY_COMPARE_WITH_TIMEOUT(channel->sent().size(), 1, kWaitMs);
}

void DataChannelManagerTest::framesWaitWhileTheSendBufferIsFull()
{
    auto channel = rtc::make_ref_counted<FakeDataChannel>();
    DataChannelManager manager;
    manager.SetDataChannel(channel);
    channel->setBufferedAmount(3 * 1024 * 1024);
    manager.sendRawData("waits");
    // Long enough for a manager that ignored the buffer to have sent the frame.
    QTest::qWait(350);
    QVERIFY(channel->sent().isEmpty());
    // One byte under 2 MiB is low enough to send again. No further send call is made, so the
    // manager has to notice the drained buffer by itself, within a second.
    channel->setBufferedAmount(2 * 1024 * 1024 - 1);
    QTRY_COMPARE_WITH_TIMEOUT(channel->sent().size(), 1, 1000);
}

void DataChannelManagerTest::framesQueuedWhenTheChannelClosesAreDropped()
{
    auto channel = rtc::make_ref_counted<FakeDataChannel>();
    DataChannelManager manager;
    manager.SetDataChannel(channel);
    channel->setBufferedAmount(3 * 1024 * 1024);
    // Two frames cover two places: the first is taken up and waits for room, the second is still
    // queued behind it.
    manager.sendRawData("first, waiting");
    manager.sendRawData("second, queued");
    // Gives the manager time to take up the first frame before the channel closes.
    QTest::qWait(50);
    // The state changes before the buffer empties. The other way round, the frames could leave
    // while the channel still counts as open.
    channel->setState(webrtc::DataChannelInterface::kClosing);
    channel->setBufferedAmount(0);
    QTest::qWait(400);
    QVERIFY(channel->sent().isEmpty());
}

void DataChannelManagerTest::fileArrivesByteIdentical_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<uint>>("progress");
    // Chunks of 16336 - 10 - 3 = 16323 bytes.
    QTest::newRow("two chunks and a rest") << QStringLiteral("report.pdf") << 40000
                                           << QList<uint>{16323, 32646, 40000};
    // The last full chunk must also be the final one: no empty chunk may follow it.
    QTest::newRow("exact multiple") << QStringLiteral("report.pdf") << 2 * 16323 << QList<uint>{16323, 32646};
    QTest::newRow("smaller than a chunk") << QStringLiteral("a.b") << 10 << QList<uint>{10};
    // An empty file still needs one chunk, since completion is carried by a chunk; hence a single
    // progress of 0.
    QTest::newRow("empty file completes") << QStringLiteral("empty.txt") << 0 << QList<uint>{0};
}

void DataChannelManagerTest::fileArrivesByteIdentical()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QList<uint>, progress);
    Pair pair;
    QTemporaryDir source;
    const QByteArray content = pattern(size);
    const QString path = writeFile(source.path(), name, content);
    const QUuid fileId = QUuid::createUuid();

    ThreadSignalSpy sent(&pair.sender, &DataChannelManager::sendFileProgress);
    ThreadSignalSpy sendDone(&pair.sender, &DataChannelManager::sendFileCompleted);
    ThreadSignalSpy received(&pair.receiver, &DataChannelManager::receiveFileProgress);
    ThreadSignalSpy created(&pair.receiver, &DataChannelManager::fileReceived);
    QList<QString> order;
    // With this as context the lambdas run in the test's thread, even for a signal emitted in
    // another one, so the list needs no lock.
    connect(&pair.receiver, &DataChannelManager::fileReceived, this, [&] { order.append("fileReceived"); });
    connect(&pair.receiver, &DataChannelManager::receiveFileCompleted, this, [&] { order.append("completed"); });

    // Accepting comes first: a chunk that arrives for an id not yet accepted is dropped and would
    // not be sent again.
    pair.receiver.acceptReceiving(fileId);
    pair.sender.sendFile(fileId, QUrl::fromLocalFile(path));
    QVERIFY(waitForCount(sendDone, 1, kWaitMs));
    // The sender's completion says nothing about the receiver, which may still be writing, so its
    // two signals are awaited separately.
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, kWaitMs);

    QCOMPARE(order, (QList<QString>{"fileReceived", "completed"}));
    QCOMPARE(sendDone.first().at(0).toUuid(), fileId);
    QCOMPARE(sentBytesOf(sent), progress);
    QCOMPARE(sentBytesOf(received), progress);
    QCOMPARE(received.last().at(2).toUInt(), uint(size));
    // The stored name is the hash of the whole file name, suffix included, followed by a dot and
    // the suffix. Two files sent under the same name therefore map to the same stored name.
    const QString stored = sha1Of(name.toUtf8()) + QLatin1Char('.') + QFileInfo(name).suffix();
    QCOMPARE(received.last().at(3).toString(), stored);
    // The signal carries a URL made from the plain path, without the file scheme, so
    // QUrl::fromLocalFile() would not compare equal here.
    QCOMPARE(created.first().at(1).toUrl(), QUrl(pair.downloads.path() + QDir::separator() + stored));
    QCOMPARE(readFile(QDir(pair.downloads.path()).filePath(stored)), content);
    // Exactly one file: no temporary one stays behind. For the empty row this is also what proves
    // that the file was created.
    QCOMPARE(QDir(pair.downloads.path()).entryList(QDir::Files), QStringList{stored});
    // The user's own: nobody else reads what a meeting sent.
    QCOMPARE(QFileInfo(QDir(pair.downloads.path()).filePath(stored)).permissions(),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

// Calls come and go without a file: the user's download folder is made for
// the first received file only, and then the user's alone.
void DataChannelManagerTest::downloadFolderIsMadeForTheFirstFile()
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // Has to stay ahead of the removal below, which deletes the whole folder with its content; a
    // failed QVERIFY leaves the function.
    QVERIFY(downloads.startsWith(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"))));
    QDir(downloads).removeRecursively();
    auto senderChannel = rtc::make_ref_counted<FakeDataChannel>();
    auto receiverChannel = rtc::make_ref_counted<FakeDataChannel>();
    FakeDataChannel::join(senderChannel.get(), receiverChannel.get());
    {
        // The inner block ends both managers before the folder is examined. No setDownloadPath()
        // here: the default path is what is tested.
        DataChannelManager sender;
        DataChannelManager receiver;
        sender.SetDataChannel(senderChannel);
        receiver.SetDataChannel(receiverChannel);
        QCOMPARE(receiver.downloadPath(), downloads);
        // Attaching a channel and asking for the path must not create the folder.
        QVERIFY(!QFileInfo::exists(downloads));

        QTemporaryDir source;
        const QString path = writeFile(source.path(), QStringLiteral("first.txt"), pattern(64));
        const QUuid fileId = QUuid::createUuid();
        ThreadSignalSpy done(&receiver, &DataChannelManager::receiveFileCompleted);
        receiver.acceptReceiving(fileId);
        sender.sendFile(fileId, QUrl::fromLocalFile(path));
        QVERIFY(waitForCount(done, 1, kWaitMs));
    }
    FakeDataChannel::separate(senderChannel.get(), receiverChannel.get());
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
        | QFileDevice::WriteUser;
    // The folder also needs the execute right, without which its owner could not enter it: 0700
    // for the folder, 0600 for the file.
    QCOMPARE(QFileInfo(downloads).permissions(), owner | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    const QFileInfoList files = QDir(downloads).entryInfoList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().permissions(), owner);
}

void DataChannelManagerTest::fileThatWasNotAcceptedIsNotWritten()
{
    Pair pair;
    QTemporaryDir source;
    const QString path = writeFile(source.path(), QStringLiteral("pushed.bin"), pattern(100));
    ThreadSignalSpy sendDone(&pair.sender, &DataChannelManager::sendFileCompleted);
    ThreadSignalSpy created(&pair.receiver, &DataChannelManager::fileReceived);
    // 100 bytes fit in one chunk, so one chunk is dropped and one warning is expected.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropping a chunk of the file .* that was not accepted"));
    pair.sender.sendFile(QUuid::createUuid(), QUrl::fromLocalFile(path));
    // The sender is not told that its file was refused and completes as usual. The wait after it
    // leaves time for a wrong write to show.
    QVERIFY(waitForCount(sendDone, 1, kWaitMs));
    QTest::qWait(100);
    QCOMPARE(created.count(), 0);
    QVERIFY(QDir(pair.downloads.path()).entryList(QDir::Files).isEmpty());
}

void DataChannelManagerTest::cancelBySenderRemovesThePartialFile()
{
    Pair pair;
    QTemporaryDir source;
    // big.bin takes 7 bytes and bin 3, which leaves 16336 - 7 - 3 = 16326 bytes of data a chunk:
    // exactly five chunks, of which four are held back.
    const QString path = writeFile(source.path(), QStringLiteral("big.bin"), pattern(5 * 16326));
    const QUuid fileId = QUuid::createUuid();
    ThreadSignalSpy sendCanceled(&pair.sender, &DataChannelManager::sendFileCanceled);
    ThreadSignalSpy sendDone(&pair.sender, &DataChannelManager::sendFileCompleted);
    ThreadSignalSpy receiveCanceled(&pair.receiver, &DataChannelManager::receiveFileCanceled);
    ThreadSignalSpy receiveDone(&pair.receiver, &DataChannelManager::receiveFileCompleted);
    ThreadSignalSpy chunks(&pair.receiver, &DataChannelManager::receiveFileProgress);
    pair.receiver.acceptReceiving(fileId);

    // The first chunk leaves, the rest wait behind a full send buffer.
    pair.senderChannel->holdAfter(1);
    pair.sender.sendFile(fileId, QUrl::fromLocalFile(path));
    QVERIFY(waitForCount(chunks, 1, kWaitMs));
    // The partial file must be on disk before the cancel, or the empty folder at the end would
    // prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(pair.downloads.path()).entryList(QDir::Files).isEmpty(), kWaitMs);
    // A cancel stays on its own side and is not sent over the channel, so both managers have to be
    // told.
    pair.sender.cancelSending(fileId);
    pair.receiver.cancelReceiving(fileId);
    // Room returns only after the cancel. If it had no effect, the four held chunks would now
    // leave and both completions would be counted.
    pair.senderChannel->setBufferedAmount(0);

    QVERIFY(waitForCount(sendCanceled, 1, kWaitMs));
    QVERIFY(waitForCount(receiveCanceled, 1, kWaitMs));
    QTest::qWait(200);
    QCOMPARE(sendCanceled.count(), 1);
    QCOMPARE(receiveCanceled.count(), 1);
    QCOMPARE(sendDone.count(), 0);
    QCOMPARE(receiveDone.count(), 0);
    QVERIFY(QDir(pair.downloads.path()).entryList(QDir::Files).isEmpty());
}

void DataChannelManagerTest::cancelByReceiverStopsWriting()
{
    Pair pair;
    QTemporaryDir source;
    const QString path = writeFile(source.path(), QStringLiteral("big.bin"), pattern(5 * 16326));
    const QUuid fileId = QUuid::createUuid();
    ThreadSignalSpy receiveCanceled(&pair.receiver, &DataChannelManager::receiveFileCanceled);
    ThreadSignalSpy chunks(&pair.receiver, &DataChannelManager::receiveFileProgress);
    ThreadSignalSpy sendDone(&pair.sender, &DataChannelManager::sendFileCompleted);
    pair.receiver.acceptReceiving(fileId);
    pair.senderChannel->holdAfter(1);
    pair.sender.sendFile(fileId, QUrl::fromLocalFile(path));
    QVERIFY(waitForCount(chunks, 1, kWaitMs));
    pair.receiver.cancelReceiving(fileId);
    // Lets the remaining four chunks go to a receiver that has already cancelled.
    pair.senderChannel->setBufferedAmount(0);
    // The sender was not told (the call does that): its later chunks are
    // dropped, once, without writing.
    QVERIFY(waitForCount(sendDone, 1, kWaitMs));
    QTest::qWait(200);
    QCOMPARE(receiveCanceled.count(), 1);
    QVERIFY(QDir(pair.downloads.path()).entryList(QDir::Files).isEmpty());
}

void DataChannelManagerTest::hostileChunkNamesStayInTheDownloadFolder_data()
{
    // The two fields are sent separately, so each gets its own rows; in the nameless rows only the
    // suffix can shape the stored name.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("suffix");
    QTest::newRow("traversal in the name") << QByteArray("../../../outside.txt") << QByteArray("txt");
    QTest::newRow("absolute name") << QByteArray("/tmp/outside") << QByteArray();
    QTest::newRow("nameless, traversal in the suffix") << QByteArray() << QByteArray("/../../outside");
    QTest::newRow("nameless, dots as suffix") << QByteArray() << QByteArray("..");
}

void DataChannelManagerTest::hostileChunkNamesStayInTheDownloadFolder()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, suffix);
    QTemporaryDir root;
    // The downloads go one level below the root, so a file that climbs a single level lands where
    // the test looks for it.
    const QString downloads = QDir(root.path()).filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(downloads));
    auto channel = rtc::make_ref_counted<FakeDataChannel>();
    DataChannelManager receiver;
    receiver.SetDataChannel(channel);
    receiver.setDownloadPath(downloads);
    ThreadSignalSpy done(&receiver, &DataChannelManager::receiveFileCompleted);
    const QUuid fileId = QUuid::createUuid();
    receiver.acceptReceiving(fileId);

    // Built by hand because sendFile() takes the name from a real file. One chunk is a whole
    // transfer here: 4 of 4 bytes, completed.
    DataChannelFileEvent chunk;
    chunk.totalSize = 4;
    chunk.sentBytes = 4;
    chunk.completed = true;
    chunk.id = fileId.toString(QUuid::WithoutBraces).toLatin1();
    chunk.name = name;
    chunk.suffix = suffix;
    chunk.data = "evil";
    channel->receive(chunk.serialize());
    QVERIFY(waitForCount(done, 1, kWaitMs));

    // The filter takes files only, so the folder named in does not count and the list has to be
    // empty.
    QCOMPARE(QDir(root.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    const QStringList stored = QDir(downloads).entryList(QDir::Files | QDir::Hidden);
    // Finding exactly one file also fails a name that led to a place this test does not list.
    QCOMPARE(stored.size(), 1);
    QVERIFY2(!stored.first().contains(QLatin1String("..")), qPrintable(stored.first()));
    QCOMPARE(readFile(QDir(downloads).filePath(stored.first())), QByteArray("evil"));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/outside")));
}

void DataChannelManagerTest::filesThatCannotBeCreatedEndAsFailures_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("suffix");
    const QByteArray longExtension(300, 'x');
    // A folder chosen with setDownloadPath() is not created on demand, unlike the default one.
    QTest::newRow("missing download folder") << QStringLiteral("not/there") << QByteArray("report.pdf")
                                             << QByteArray("pdf");
    // Common file systems allow 255 bytes for a file name. The hash shortens the name but the
    // suffix is kept, so 40 + 1 + 300 = 341 bytes are too many.
    QTest::newRow("300-byte extension") << QStringLiteral("in") << QByteArray("report." + longExtension)
                                        << longExtension;
    QTest::newRow("nameless, 300-byte suffix") << QStringLiteral("in") << QByteArray() << longExtension;
}

void DataChannelManagerTest::filesThatCannotBeCreatedEndAsFailures()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, suffix);
    QTemporaryDir root;
    // Made for all rows, so that the root is expected to hold just this folder at the end,
    // whichever row runs.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("in")));
    const QString downloads = QDir(root.path()).filePath(folder);
    auto channel = rtc::make_ref_counted<FakeDataChannel>();
    DataChannelManager receiver;
    receiver.SetDataChannel(channel);
    receiver.setDownloadPath(downloads);
    ThreadSignalSpy errors(&receiver, &DataChannelManager::error);
    ThreadSignalSpy created(&receiver, &DataChannelManager::fileReceived);
    ThreadSignalSpy progress(&receiver, &DataChannelManager::receiveFileProgress);
    ThreadSignalSpy done(&receiver, &DataChannelManager::receiveFileCompleted);
    ThreadSignalSpy canceled(&receiver, &DataChannelManager::receiveFileCanceled);
    const QUuid fileId = QUuid::createUuid();
    receiver.acceptReceiving(fileId);

    // Three chunks: the first fails, the others must neither retry nor
    // complete the transfer.
    for (int index = 0; index < 3; ++index) {
        DataChannelFileEvent chunk;
        chunk.totalSize = 12;
        // Running totals of 4, 8 and 12 out of 12; only the third chunk is marked as completed.
        chunk.sentBytes = 4 * (index + 1);
        chunk.completed = index == 2;
        chunk.id = fileId.toString(QUuid::WithoutBraces).toLatin1();
        chunk.name = name;
        chunk.suffix = suffix;
        chunk.data = "data";
        channel->receive(chunk.serialize());
    }
    QVERIFY(waitForCount(errors, 1, kWaitMs));
    QTest::qWait(200);

    // Three chunks, one error: the failure is reported for the transfer and not again for its
    // later chunks.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(receiver.lastError(), int(Call::WriteFileError));
    QCOMPARE(created.count(), 0);
    QCOMPARE(progress.count(), 0);
    QCOMPARE(done.count(), 0);
    QCOMPARE(canceled.count(), 0);
    // Shows that the missing folder was not created along the way.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("in")});
    QCOMPARE(QDir(QDir(root.path()).filePath(QStringLiteral("in"))).entryList(QDir::Files | QDir::Hidden).size(), 0);

    // The failed file is gone from the lists: a later file of the same id
    // is one that was not accepted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropping a chunk of the file .* that was not accepted"));
    DataChannelFileEvent late;
    late.totalSize = 4;
    late.sentBytes = 4;
    late.completed = true;
    late.id = fileId.toString(QUuid::WithoutBraces).toLatin1();
    late.name = "late.txt";
    late.data = "late";
    channel->receive(late.serialize());
    QTest::qWait(100);
    QCOMPARE(created.count(), 0);
}

void DataChannelManagerTest::unsendableFilesRaiseTheirError_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("error");
    // A size of -1 means that the file is not created at all.
    QTest::newRow("missing file") << qint64(-1) << int(Call::ReadFileError);
    // Sparse: takes no room on disk.
    QTest::newRow("4 GiB") << (qint64(1) << 32) << int(Call::InvalidSizeError);
}

void DataChannelManagerTest::unsendableFilesRaiseTheirError()
{
    QFETCH(qint64, size);
    QFETCH(int, error);
    auto channel = rtc::make_ref_counted<FakeDataChannel>();
    DataChannelManager manager;
    manager.SetDataChannel(channel);
    QTemporaryDir source;
    const QString path = QDir(source.path()).filePath(QStringLiteral("file.bin"));
    if (size >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Growing the file with resize() writes no data, which keeps the row fast.
        QVERIFY(file.resize(size));
    }
    ThreadSignalSpy errors(&manager, &DataChannelManager::error);
    manager.sendFile(QUuid::createUuid(), QUrl::fromLocalFile(path));
    QVERIFY(waitForCount(errors, 1, kWaitMs));
    QCOMPARE(manager.lastError(), error);
    QTest::qWait(50);
    // Both errors must come before the first chunk, so the other side never learns of such a file.
    QVERIFY(channel->sent().isEmpty());
}

void DataChannelManagerTest::aFileIdAlreadySendingIsRefused()
{
    auto channel = rtc::make_ref_counted<FakeDataChannel>();
    DataChannelManager manager;
    manager.SetDataChannel(channel);
    // The full buffer keeps the first transfer unfinished, so its id is still in use at the second
    // call.
    channel->setBufferedAmount(3 * 1024 * 1024);
    QTemporaryDir source;
    const QString path = writeFile(source.path(), QStringLiteral("a.bin"), pattern(10));
    const QUuid fileId = QUuid::createUuid();
    ThreadSignalSpy errors(&manager, &DataChannelManager::error);
    manager.sendFile(fileId, QUrl::fromLocalFile(path));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The file .* is sending rigth now."));
    manager.sendFile(fileId, QUrl::fromLocalFile(path));
    QVERIFY(waitForCount(errors, 1, kWaitMs));
    QCOMPARE(manager.lastError(), int(Call::SendDataError));
    channel->setBufferedAmount(0);
    // The refusal leaves the first transfer alone: its single 10-byte chunk still leaves, and just
    // once.
    QTRY_COMPARE_WITH_TIMEOUT(channel->sent().size(), 1, kWaitMs);
}

CASTWELL_TEST_MAIN(DataChannelManagerTest)
#include "DataChannelManagerTest.moc"
