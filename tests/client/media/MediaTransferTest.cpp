// The shared-media transfers over a real call: the client's media manager
// and local WebRTC session against the stand-in receiver in its own process,
// both inside this test's private network namespace. The test plays the
// receiver's media answers ("mediaAdded", "mediaList") through the
// receiver's own connection.

#include "MeetingSenders.h"
#include "FileMedia.h"
#include "Globals.h"
#include "ClientMessenger.h"
#include "LoopbackCalls.h"
#include "MediaManager.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "SystemCursor.h"
#include "SessionsModel.h"
#include "StandInReceiverProcess.h"
#include "WebRTCCore.h"
#include "WebRTCSession.h"

#include "CallEngine.h"

#include <cwrtc/CWRtc.h>

#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <memory>
#include <utility>

using CastwellTest::StandInReceiverProcess;
using orvel::media::FileMedia;
using orvel::media::Media;
using orvel::media::MediaManager;

namespace {

constexpr int kWaitMs = 20000;
const QString kAdminReceiver = QStringLiteral("admin-receiver");

QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 251) & 0xff);
    return bytes;
}

QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

class MediaTransferTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void uploadReachesTheReceiver();
    void uploadCancelledMidTransfer();
    void downloadLandsUnderSafeName();
    void downloadsAskedTogetherLandUnderTheirOwnNames_data();
    void downloadsAskedTogetherLandUnderTheirOwnNames();

private:
    // The file the user shares, written into the test's folder.
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Adds the file, waits for its "addMedia" on the receiver and confirms
    // it as the receiver does; the item the manager announced.
    FileMedia *addConfirmed(const QString &path);
    // The receiver's record of a file under that id: "files" the client
    // sent, "sent" the ones the receiver offered.
    QJsonObject fileRecord(const QString &list, const QString &fileId);
    // The engine's state name of the receiver's latest call.
    QString latestCallState();

    // The meeting the receiver's messages are checked against.
    CastwellTest::MeetingSenders m_senders;
    CastwellTest::PulseServer m_pulse;
    StandInReceiverProcess m_receiver;
    // The program's own messenger: the direct WebSocket to the receiver.
    orvel::ClientMessenger *m_messenger = nullptr;
    QString m_uid;
    QTemporaryDir m_folder;
    std::unique_ptr<orvel::SessionsModel> m_sessions;
    orvel::WebRTCSession *m_session = nullptr;
    std::unique_ptr<MediaManager> m_manager;
};

void MediaTransferTest::initTestCase()
{
    qRegisterMetaType<QUuid>();
    QVERIFY(m_folder.isValid());
    // The engine opens the sound devices: a private server with a sink the
    // receiver plays into.
    QVERIFY2(m_pulse.start({QStringLiteral("module-null-sink sink_name=display")}), qPrintable(m_pulse.error()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SINK"), QStringLiteral("display"));
    m_receiver.setEnvironment(environment);
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));

    cwrtc::CWRtc::instance()->init();
    cwrtc::WebRTCCore *core = cwrtc::WebRTCCore::instance();
    QCOMPARE(core->status(), cwrtc::WebRTCCore::Initialized);
    CastwellTest::allowLoopbackCalls(core);

    m_uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_messenger = orvel::ClientMessenger::instance();
    m_messenger->setMeetingId(m_receiver.sessionId());
    QSignalSpy connected(m_messenger, &orvel::ClientMessenger::connectedToWebSocket);
    QVERIFY(m_messenger->initialize(QJsonObject()));
    QVERIFY(connected.wait(kWaitMs));
}

// Each test: a fresh local session whose call reaches the receiver, and a
// fresh manager over it, reading from and downloading into the media folder.
void MediaTransferTest::init()
{
    QVERIFY(m_receiver.reset());
    m_sessions = std::make_unique<orvel::SessionsModel>();
    m_session = new orvel::WebRTCSession({{"uid", m_uid}, {"name", "Ann"}, {"deviceType", "desktop"}},
                                         m_messenger, orvel::CallEngine::defaultEngine(), nullptr,
                                         m_sessions.get());
    m_sessions->setLocalSession(m_session);
    m_session->setInitiator(true);
    m_session->init();
    QVERIFY(m_session->call());
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.dataChannelOpen(), kWaitMs);

    m_manager = std::make_unique<MediaManager>(m_sessions.get(), m_messenger);
    m_manager->setSource(m_uid);
    m_manager->setSourceName(QStringLiteral("Ann"));
    m_manager->setPath(orvel::Globals::instance()->mediaDir().absolutePath());
}

void MediaTransferTest::cleanup()
{
    m_manager.reset();
    // The receiver's call ends before the next test's call comes.
    QVERIFY(m_receiver.hangUp());
    QTRY_VERIFY_WITH_TIMEOUT(latestCallState() != QLatin1String("Connected"), kWaitMs);
    m_sessions.reset();
    m_session = nullptr;
}

void MediaTransferTest::cleanupTestCase()
{
    m_messenger->logout();
    m_receiver.stop();
}

QString MediaTransferTest::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(m_folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

FileMedia *MediaTransferTest::addConfirmed(const QString &path)
{
    QSignalSpy added(m_manager.get(), &MediaManager::mediaAdded);
    m_manager->addMedia(QUrl::fromLocalFile(path));
    if (added.count() != 1)
        return nullptr;
    auto *file = qobject_cast<FileMedia *>(added.first().first().value<Media *>());
    if (!file)
        return nullptr;
    const auto announced = [&] {
        for (const QJsonObject &message : m_receiver.messagesWithSubject(QStringLiteral("addMedia"))) {
            if (message.value("media").toObject().value("id").toString() == file->id())
                return true;
        }
        return false;
    };
    QElapsedTimer waited;
    waited.start();
    while (!announced() && waited.elapsed() < kWaitMs)
        QTest::qWait(50);
    if (!m_receiver.sendMessage(
            {{"subject", "mediaAdded"}, {"from", kAdminReceiver}, {"to", m_uid}, {"mediaId", file->id()}}))
        return nullptr;
    return file;
}

QString MediaTransferTest::latestCallState()
{
    const QJsonArray calls = m_receiver.command({{"command", "media"}}).value(QStringLiteral("calls")).toArray();
    return calls.isEmpty() ? QString() : calls.last().toObject().value(QStringLiteral("state")).toString();
}

QJsonObject MediaTransferTest::fileRecord(const QString &list, const QString &fileId)
{
    for (const QJsonValue &entry : m_receiver.files().value(list).toArray()) {
        if (entry.toObject().value("fileId").toString() == fileId)
            return entry.toObject();
    }
    return QJsonObject();
}

// A 40000-byte file named so that each data-channel chunk carries 16323
// bytes: three progress reports, StatusUploaded at the total,
// the bytes on the receiver unchanged, and the receiver's next list ends the
// upload.
void MediaTransferTest::uploadReachesTheReceiver()
{
    const QByteArray bytes = pattern(40000);
    FileMedia *file = addConfirmed(writeFile(QStringLiteral("slides.pdf"), bytes));
    QVERIFY(file);
    QList<uint> sizes;
    QList<int> statuses;
    connect(file, &FileMedia::uploadingSizeChanged, this, [&] {
        sizes << file->uploadingSize();
        statuses << file->status();
    });
    QSignalSpy completed(m_session, &orvel::WebRTCSession::sendFileCompleted);
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->uploadingFile(), file, kWaitMs);

    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, kWaitMs);
    QCOMPARE(sizes, (QList<uint>{16323, 32646, 40000}));
    QCOMPARE(statuses, (QList<int>{Media::StatusUploading, Media::StatusUploading, Media::StatusUploading}));
    QCOMPARE(file->status(), int(Media::StatusUploaded));
    // The offer the receiver got names the file and its size, never the
    // folder it lies in on this computer. Asked only now: the upload starts
    // at once and could end before the spies above existed.
    QJsonObject offered;
    for (const QJsonObject &message : m_receiver.messagesWithSubject(QStringLiteral("addMedia"))) {
        if (message.value("media").toObject().value("id").toString() == file->id())
            offered = message.value("media").toObject();
    }
    QCOMPARE(offered.value("localUrl").toString(), QStringLiteral("slides.pdf"));
    QCOMPARE(offered.value("fileSize").toInt(), bytes.size());
    QVERIFY(!QJsonDocument(offered).toJson().contains(m_folder.path().toUtf8()));
    QTRY_VERIFY_WITH_TIMEOUT(fileRecord("files", file->id()).value("complete").toBool(), kWaitMs);
    QCOMPARE(fileRecord("files", file->id()).value("sha256").toString(), sha256(bytes));

    QJsonObject listed = file->toJson();
    listed.insert("status", int(Media::StatusReady));
    listed.remove("localUrl");
    QVERIFY(m_receiver.sendMessage(
        {{"subject", "mediaList"}, {"from", kAdminReceiver}, {"to", "all"}, {"mediaList", QJsonArray{listed}}}));
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->uploadingFile(), nullptr, kWaitMs);
    QVERIFY(!m_manager->isOnUploadingList(listed.value("id").toString()));
    QCOMPARE(m_manager->files()->count(), 1);
    QCOMPARE(m_manager->files()->list().first()->status(), int(Media::StatusReady));
}

// Cancelled at the first progress report: the receiver hears "cancelMedia",
// its copy stays incomplete, and the item shows the cancel.
void MediaTransferTest::uploadCancelledMidTransfer()
{
    const QByteArray bytes = pattern(8 * 1024 * 1024);
    FileMedia *file = addConfirmed(writeFile(QStringLiteral("talk.mp4"), bytes));
    QVERIFY(file);
    const QString id = file->id();
    // Once, outside the report's emission: as the panel's cancel button.
    bool cancelAsked = false;
    connect(
        file, &FileMedia::uploadingSizeChanged, m_manager.get(),
        [&] {
            if (!std::exchange(cancelAsked, true))
                QTimer::singleShot(0, m_manager.get(), [this, id] { m_manager->cancelUpload(id); });
        });
    QSignalSpy completed(m_session, &orvel::WebRTCSession::sendFileCompleted);

    QTRY_VERIFY_WITH_TIMEOUT(file->status() == Media::StatusError, kWaitMs);
    QCOMPARE(file->error(), int(Media::UploadCanceled));
    QCOMPARE(file->uploadingSize(), 0u);
    QCOMPARE(m_manager->uploadingFile(), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver.messagesWithSubject(QStringLiteral("cancelMedia")).size(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(fileRecord("files", id).value("canceled").toBool(), kWaitMs);
    QVERIFY(!fileRecord("files", id).value("complete").toBool());
    QVERIFY(fileRecord("files", id).value("size").toInt() < bytes.size());
    QTest::qWait(500);
    QCOMPARE(completed.count(), 0);
    QCOMPARE(file->status(), int(Media::StatusError));
}

// Another participant's file, named with folders by whoever shared it: the
// download lands in the media folder under the name's last part.
void MediaTransferTest::downloadLandsUnderSafeName()
{
    const QByteArray bytes = pattern(50000);
    const QString offered = writeFile(QStringLiteral("offered.bin"), bytes);
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QJsonObject item{{"id", id},           {"type", int(Media::TypePDF)}, {"status", int(Media::StatusReady)},
                           {"name", "../../../escape/report.pdf"}, {"owner", "Bo"}, {"ownerId", "bo"},
                           {"sequence", "1"},    {"fileSize", bytes.size()}};
    QVERIFY(m_receiver.sendMessage(
        {{"subject", "mediaList"}, {"from", kAdminReceiver}, {"to", "all"}, {"mediaList", QJsonArray{item}}}));
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->files()->count(), 1, kWaitMs);
    QSignalSpy downloaded(m_manager.get(), &MediaManager::fileDownloaded);

    m_manager->downloadMedia(id);
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver.messagesWithSubject(QStringLiteral("downloadMedia")).size(), 1, kWaitMs);
    QCOMPARE(m_receiver.messagesWithSubject(QStringLiteral("downloadMedia")).first().value("mediaId").toString(), id);
    QVERIFY(m_receiver.sendFile(offered, QUuid(id)));

    QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 1, kWaitMs);
    QCOMPARE(downloaded.first().at(0).toString(), id);
    const QDir media = orvel::Globals::instance()->mediaDir();
    const QString landed = QUrl(downloaded.first().at(1).toString()).toLocalFile();
    QCOMPARE(landed, media.absoluteFilePath(QStringLiteral("report.pdf")));
    QFile file(landed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QVERIFY(!QFileInfo::exists(media.absoluteFilePath(QStringLiteral("../../../escape/report.pdf"))));
    QVERIFY(!m_manager->files()->list().first()->isDownloading());

    // A file the client did not ask for is refused.
    const QUuid unasked = QUuid::createUuid();
    QVERIFY(m_receiver.sendFile(offered, unasked));
    QTRY_VERIFY_WITH_TIMEOUT(fileRecord("sent", unasked.toString(QUuid::WithoutBraces)).value("rejected").toBool(),
                             kWaitMs);
    QCOMPARE(downloaded.count(), 1);
}

void MediaTransferTest::downloadsAskedTogetherLandUnderTheirOwnNames_data()
{
    QTest::addColumn<QStringList>("names");
    // Files already in the media folder before the downloads.
    QTest::addColumn<QStringList>("earlier");
    // Where each download is reported and found, in the order asked.
    QTest::addColumn<QStringList>("landed");
    QTest::newRow("two names") << QStringList{"alpha.pdf", "beta.pdf"} << QStringList{}
                               << QStringList{"alpha.pdf", "beta.pdf"};
    QTest::newRow("one name twice") << QStringList{"report.pdf", "report.pdf"} << QStringList{}
                                    << QStringList{"report.pdf", "report_1.pdf"};
    QTest::newRow("a name already taken") << QStringList{"alpha.pdf", "beta.pdf"} << QStringList{"alpha.pdf"}
                                          << QStringList{"alpha_1.pdf", "beta.pdf"};
}

// Both asked before either arrives, then offered in the order asked: each
// lands under its own name with its own bytes, and is reported where the
// engine stored it.
void MediaTransferTest::downloadsAskedTogetherLandUnderTheirOwnNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, landed);
    QDir media = orvel::Globals::instance()->mediaDir();
    QVERIFY(media.removeRecursively());
    QVERIFY(media.mkpath(QStringLiteral(".")));
    for (const QString &name : qAsConst(earlier)) {
        QFile file(media.absoluteFilePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    QJsonArray items;
    QStringList ids;
    QList<QByteArray> contents;
    QStringList offered;
    for (int i = 0; i < names.size(); ++i) {
        contents << pattern(30000 + 1000 * i);
        contents.last()[0] = char('a' + i);
        offered << writeFile(QStringLiteral("offered-%1.bin").arg(i), contents.last());
        ids << QUuid::createUuid().toString(QUuid::WithoutBraces);
        items.append(QJsonObject{{"id", ids.last()}, {"type", int(Media::TypePDF)}, {"status", int(Media::StatusReady)},
                                 {"name", names.at(i)}, {"owner", "Bo"}, {"ownerId", "bo"},
                                 {"sequence", QString::number(i + 1)}, {"fileSize", contents.last().size()}});
    }
    QVERIFY(m_receiver.sendMessage(
        {{"subject", "mediaList"}, {"from", kAdminReceiver}, {"to", "all"}, {"mediaList", items}}));
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->files()->count(), names.size(), kWaitMs);
    QSignalSpy downloaded(m_manager.get(), &MediaManager::fileDownloaded);

    for (const QString &id : qAsConst(ids))
        m_manager->downloadMedia(id);
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver.messagesWithSubject(QStringLiteral("downloadMedia")).size(), names.size(),
                              kWaitMs);
    for (int i = 0; i < ids.size(); ++i) {
        QVERIFY(m_receiver.sendFile(offered.at(i), QUuid(ids.at(i))));
        QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), i + 1, kWaitMs);
    }

    for (int i = 0; i < ids.size(); ++i) {
        QCOMPARE(downloaded.at(i).at(0).toString(), ids.at(i));
        const QString path = QUrl(downloaded.at(i).at(1).toString()).toLocalFile();
        QCOMPARE(path, media.absoluteFilePath(landed.at(i)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll() == contents.at(i), qPrintable(landed.at(i)));
    }
    QStringList expected = earlier + landed;
    expected.removeDuplicates();
    expected.sort();
    QCOMPARE(media.entryList(QDir::Files, QDir::Name), expected);
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    CastwellTest::startPrivateDisplay(QSize(1280, 1024), {{QStringLiteral("MAIN"), QRect(0, 0, 1280, 1024), true}});
    return CastwellTest::runTest<QGuiApplication, MediaTransferTest>(argc, argv);
}

#include "MediaTransferTest.moc"
