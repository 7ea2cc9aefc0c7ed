/*
 * Drives MediaManager through whole meeting flows with the receiver and the transfer engine played
 * by the test. A fake messenger records what the manager sends and delivers the receiver's
 * answers, and the session's transfer signals are emitted by hand. An upload takes a fixed path:
 * addMedia announces it, the receiver's mediaAdded puts it in the list and in the single upload
 * slot, progress reports move its status, and the receiver's next mediaList replaces the local
 * item and frees the slot. Items are deleted deferred, so releasePending() has to run before a
 * test can see that one has gone.
 */
#include "FakeMessenger.h"
#include "MeetingSenders.h"
#include "FileMedia.h"
#include "MediaManager.h"
#include "SessionsModel.h"
#include "SystemCursor.h"
#include "WebMedia.h"
#include "WebRTCSession.h"

#include "TestMain.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace orvel::media;

namespace {

// The local user's id. It is also the uid of the session built in init(), and the manager puts it
// in the "from" of its messages.
const QString kMe = QStringLiteral("uid-me");
// The receiver's sender name. Its confirmations, errors and lists come from this name, and the
// manager addresses its own messages to it.
const QString kReceiver = QStringLiteral("admin-receiver");

// One entry of a received list, owned by another participant. Links get a fileSize here too, since
// the helper does not look at the type.
QJsonObject item(const QString &id, int type, int status, const QString &name = QStringLiteral("file.pdf"))
{
    return {{"id", id}, {"type", type}, {"status", status}, {"name", name}, {"owner", "Bo"}, {"ownerId", "bo"},
            {"fileSize", 10}};
}

QJsonObject mediaList(const QJsonArray &items)
{
    return {{"subject", "mediaList"}, {"from", kReceiver}, {"to", "all"}, {"mediaList", items}};
}

// Gives "id:status" in row order, so one comparison covers which items are listed, their order and
// their state.
QStringList listIds(MediaListModel *list)
{
    QStringList ids;
    for (const MediaPtr &m : list->list())
        ids << QStringLiteral("%1:%2").arg(m->id()).arg(m->status());
    return ids;
}

// Test functions run without an event loop of their own, so objects waiting for deletion stay
// until this is called.
void releasePending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// A meeting's media side over a recording messenger, with a local WebRTC
// session that has no call: the test plays the session's transfer reports.
class MediaManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function and around each row of a table,
    // so no row sees the items or messages of another.
    void init();
    void cleanup();
    void uploadLifeCycle();
    void addRefused_data();
    void addRefused();
    void linkLifeCycle();
    void receivedListMerge();
    void cancelAndRetry();
    void lateConfirmationOfCancelledUpload();
    void receiverErrorCancelsUpload();
    void fileGoneBeforeSending_data();
    void fileGoneBeforeSending();
    void removeTellsReceiverOnlyOfListedItems();
    void downloadUnderSafeName();
    void linksOpenOnlyAsWebAddresses_data();
    void linksOpenOnlyAsWebAddresses();
    void receivedFileFolderOpens();
    void safeFileName_data();
    void safeFileName();
    void cleanReleasesItems();

private:
    // The meeting the media messages are checked against.
    CastwellTest::MeetingSenders m_senders;
    QString writeFile(const QString &name, qint64 size);
    // Adds a file and has the receiver confirm it: the upload runs.
    FileMedia *confirmedUpload(const QString &name, qint64 size);
    QJsonObject lastSent(const QString &subject) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CastwellTest::FakeMessenger> m_messenger;
    std::unique_ptr<orvel::SessionsModel> m_sessions;
    // The test does not delete the session. It is built with m_sessions as its last argument and
    // is not touched once m_sessions has been reset.
    orvel::WebRTCSession *m_session = nullptr;
    std::unique_ptr<MediaManager> m_manager;
};

void MediaManagerTest::init()
{
    // The manager comes last because it is given pointers to the sessions and the messenger, and
    // the session in turn needs the messenger.
    m_dir = std::make_unique<QTemporaryDir>();
    m_messenger = std::make_unique<CastwellTest::FakeMessenger>();
    m_sessions = std::make_unique<orvel::SessionsModel>();
    m_session = new orvel::WebRTCSession({{"uid", kMe}, {"name", "Ann"}, {"deviceType", "desktop"}},
                                         m_messenger.get(), nullptr, nullptr, m_sessions.get());
    m_sessions->setLocalSession(m_session);
    m_manager = std::make_unique<MediaManager>(m_sessions.get(), m_messenger.get());
    m_manager->setSource(kMe);
    m_manager->setSourceName(QStringLiteral("Ann"));
    // Downloads land in this folder, so the expected paths in the download tests are built from
    // it.
    m_manager->setPath(m_dir->path());
}

void MediaManagerTest::cleanup()
{
    // Taken down in the reverse order of use: the manager goes while the sessions and the
    // messenger it points to still exist. Deferred deletions are run at the end, so they do not
    // leak into the next test.
    m_manager.reset();
    m_sessions.reset();
    m_messenger.reset();
    m_dir.reset();
    releasePending();
}

QString MediaManagerTest::writeFile(const QString &name, qint64 size)
{
    QFile file(m_dir->filePath(name));
    // Setting the size avoids writing any data, which keeps the files of about 2 GiB in the tables
    // quick to make. A failure gives an empty path.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return QString();
    return file.fileName();
}

// Returns null when the file was not accepted, so callers check the result before using it.
// Otherwise the file is listed and holds the upload slot on return.
FileMedia *MediaManagerTest::confirmedUpload(const QString &name, qint64 size)
{
    // The spy has to exist before addMedia, because mediaAdded fires during that call and is the
    // test's way to the new item.
    QSignalSpy added(m_manager.get(), &MediaManager::mediaAdded);
    m_manager->addMedia(QUrl::fromLocalFile(writeFile(name, size)));
    if (added.count() != 1)
        return nullptr;
    auto *file = qobject_cast<FileMedia *>(added.first().first().value<Media *>());
    m_messenger->deliver(QJsonObject{{"subject", "mediaAdded"}, {"from", kReceiver}, {"mediaId", file->id()}});
    return file;
}

QJsonObject MediaManagerTest::lastSent(const QString &subject) const
{
    // Searches from the end, so the newest message with the subject wins. With no match the result
    // is an empty object, which the tests also use to show that nothing was sent.
    for (int i = m_messenger->sent().size() - 1; i >= 0; --i) {
        if (m_messenger->sent().at(i).value("subject").toString() == subject)
            return m_messenger->sent().at(i);
    }
    return QJsonObject();
}

void MediaManagerTest::uploadLifeCycle()
{
    QSignalSpy added(m_manager.get(), &MediaManager::mediaAdded);
    QSignalSpy slot(m_manager.get(), &MediaManager::uploadingFileChanged);
    QSignalSpy visible(m_manager.get(), &MediaManager::visible);
    const QString path = writeFile(QStringLiteral("notes.pdf"), 40000);

    m_manager->addMedia(QUrl::fromLocalFile(path));
    QCOMPARE(added.count(), 1);
    auto *file = qobject_cast<FileMedia *>(added.first().first().value<Media *>());
    QVERIFY(file);
    const QString id = file->id();
    // The id must parse as a UUID because the session's transfer reports carry a QUuid; otherwise
    // the reports could not be matched to the item.
    QVERIFY(!QUuid(id).isNull());
    QCOMPARE(m_messenger->sent().size(), 1);
    QCOMPARE(m_messenger->sent().first(),
             (QJsonObject{{"from", kMe},
                          {"to", kReceiver},
                          {"subject", "addMedia"},
                          {"media", QJsonObject{{"id", id}, {"type", 6}, {"status", 2}, {"name", "notes.pdf"},
                                                {"owner", "Ann"}, {"ownerId", kMe}, {"sequence", ""},
                                                {"fileSize", 40000},
                                                // The room learns the name, never the folder.
                                                {"localUrl", "notes.pdf"}}}}));
    QCOMPARE(m_manager->files()->count(), 0);   // listed once the receiver confirms
    // Between the announcement and the confirmation the item is known only as pending: it is not
    // in the list and does not hold the slot.
    QVERIFY(m_manager->isOnUploadingList(id));
    QCOMPARE(m_manager->uploadingFile(), nullptr);

    m_messenger->deliver(QJsonObject{{"subject", "mediaAdded"}, {"from", kReceiver}, {"mediaId", id}});
    // The confirmation does three things at once: the item is listed, it takes the slot, and the
    // file is handed to the session.
    QCOMPARE(listIds(m_manager->files()), QStringList{id + ":2"});
    QCOMPARE(m_manager->uploadingFile(), file);
    QCOMPARE(slot.count(), 1);
    QCOMPARE(visible.count(), 1);   // the file went to the local session
    QCOMPARE(visible.first().first().toString(), kMe);
    QCOMPARE(file->filesize(), 40000u);

    // Two blocks of 16323 bytes make 32646, and the remaining 7354 bytes complete the 40000. The
    // status stays 2 until the amount sent equals the total and then becomes 6.
    const struct {
        uint sent;
        int status;
    } reports[] = {{16323, 2}, {32646, 2}, {40000, 6}};
    for (const auto &report : reports) {
        Q_EMIT m_session->sendFileProgress(QUuid(id), report.sent, 40000);
        QCOMPARE(file->uploadingSize(), report.sent);
        QCOMPARE(file->status(), report.status);
    }
    Q_EMIT m_session->sendFileCompleted(QUuid(id));
    QCOMPARE(file->status(), int(Media::StatusUploaded));
    // A finished transfer does not free the slot; this waits for the receiver's list.
    QCOMPARE(m_manager->uploadingFile(), file);

    // The receiver's next list holds the item: the upload is over.
    const MediaPtr local = file;
    // The list carries the same id with status 3. The received item takes the place of the local
    // one, so the list still has one row and the slot changes for the second time.
    m_messenger->deliver(mediaList({item(id, 6, 3, "notes.pdf")}));
    QCOMPARE(m_manager->uploadingFile(), nullptr);
    QCOMPARE(slot.count(), 2);
    QVERIFY(!m_manager->isOnUploadingList(id));
    QCOMPARE(listIds(m_manager->files()), QStringList{id + ":3"});
    releasePending();
    QVERIFY(!local);   // the local copy went once the receiver's replaced it
}

void MediaManagerTest::addRefused_data()
{
    // An error of -1 marks a row whose file must be accepted; the other rows give the error code
    // that is expected.
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("uploadRunning");
    QTest::addColumn<int>("error");

    // An empty name makes the test use a path that was never written.
    QTest::newRow("missing file") << QString() << qint64(0) << false << int(Media::CannotBeOpened);
    QTest::newRow("empty file") << "empty.pdf" << qint64(0) << false << int(Media::InvalidSize);
    // 2^31 is 2147483648, one more than the 0x7fffffff of the last row, so the two rows sit on
    // either side of the limit.
    QTest::newRow("2^31 bytes") << "huge.zip" << (qint64(1) << 31) << false << int(Media::InvalidSize);
    QTest::newRow("no file type") << "archive.rar" << qint64(10) << false << int(Media::WrongMedia);
    QTest::newRow("second upload while one runs") << "b.png" << qint64(10) << true
                                                  << int(Media::AnotherUploadInProgress);
    QTest::newRow("largest size announced") << "big.zip" << qint64(0x7fffffff) << false << -1;
}

// A refused file makes no item and sends nothing.
void MediaManagerTest::addRefused()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(bool, uploadRunning);
    QFETCH(int, error);

    // The first upload has to be confirmed, not just added, since the confirmation is what fills
    // the slot.
    if (uploadRunning)
        QVERIFY(confirmedUpload(QStringLiteral("a.png"), 10));
    // Removes the messages of the first upload, so the final count of 0 is about the refused file
    // alone.
    m_messenger->clear();
    QSignalSpy added(m_manager.get(), &MediaManager::mediaAdded);
    QSignalSpy errors(m_manager.get(), SIGNAL(errorMedia(int, int)));
    const QString path = name.isEmpty() ? m_dir->filePath(QStringLiteral("gone.pdf")) : writeFile(name, size);
    QVERIFY(!path.isEmpty());

    m_manager->addMedia(QUrl::fromLocalFile(path));
    // The accepted row ends here. The size is compared as a double because JSON numbers are
    // doubles, and 2147483647 is represented exactly.
    if (error < 0) {
        QCOMPARE(errors.count(), 0);
        QCOMPARE(lastSent("addMedia").value("media").toObject().value("fileSize").toDouble(), double(size));
        return;
    }
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first(), (QList<QVariant>{error, 0}));
    QCOMPARE(added.count(), 0);
    QCOMPARE(m_messenger->sent().size(), 0);
}

void MediaManagerTest::linkLifeCycle()
{
    QSignalSpy added(m_manager.get(), &MediaManager::mediaAdded);
    QSignalSpy errors(m_manager.get(), SIGNAL(errorMedia(int, int)));
    // The same call takes files and links; a URL that is not a local file becomes a WebMedia,
    // named after its address.
    m_manager->addMedia(QUrl(QStringLiteral("https://video.example/talk")));
    QCOMPARE(added.count(), 1);
    auto *link = qobject_cast<WebMedia *>(added.first().first().value<Media *>());
    QVERIFY(link);
    QCOMPARE(link->status(), int(Media::StatusUploading));
    const QJsonObject media = lastSent("addMedia").value("media").toObject();
    QCOMPARE(media.value("type").toInt(), 3);
    QCOMPARE(media.value("url").toString(), QString("https://video.example/talk"));
    QCOMPARE(media.value("name").toString(), QString("https://video.example/talk"));
    QCOMPARE(media.value("ownerId").toString(), kMe);

    // Confirmed: only the pending entry goes; the link never joins the list
    // or the upload slot on this side.
    m_messenger->deliver(QJsonObject{{"subject", "mediaAdded"}, {"from", kReceiver}, {"mediaId", link->id()}});
    QCOMPARE(m_manager->files()->count(), 0);
    QCOMPARE(m_manager->uploadingFile(), nullptr);
    QCOMPARE(errors.count(), 0);

    // Refused: the link shows the receiver's error.
    m_manager->addMedia(QUrl(QStringLiteral("https://video.example/other")));
    // The spy now holds both links, so the second one is the last entry.
    auto *refused = added.last().first().value<Media *>();
    m_messenger->deliver(QJsonObject{{"subject", "mediaError"}, {"from", kReceiver}, {"mediaId", refused->id()}, {"errorCode", 3}});
    QCOMPARE(refused->status(), int(Media::StatusError));
    QCOMPARE(refused->error(), int(Media::UploadFailed));
    QCOMPARE(errors.count(), 1);
    // The first number is the code from the message and the second equals the link's type, 3. For
    // a file refused before it became an item, the second number is 0.
    QCOMPARE(errors.first(), (QList<QVariant>{3, 3}));
    // A second report for the same link reaches nothing.
    m_messenger->deliver(QJsonObject{{"subject", "mediaError"}, {"from", kReceiver}, {"mediaId", refused->id()}, {"errorCode", 4}});
    // The first error ended the pending entry, so there is nothing left for code 4 to act on.
    QCOMPARE(errors.count(), 1);
}

// A received list replaces the mirror, but this user's running upload and
// failed items stay (at the end); the presented item that stopped playing
// ends "presenting". Slots that call back into the manager from its signals
// do not block on its locks.
void MediaManagerTest::receivedListMerge()
{
    FileMedia *running = confirmedUpload(QStringLiteral("slides.pptx"), 100);
    QVERIFY(running);
    // Neither entry is the running upload, which the receiver does not list yet. It must survive
    // the replacement and move behind the received items.
    m_messenger->deliver(mediaList({item("failed", 5, 1), item("shown", 1, 4)}));
    QCOMPARE(listIds(m_manager->files()), (QStringList{"failed:1", "shown:4", running->id() + ":2"}));
    // Presenting starts with this call and not with the received status: the item already had
    // status 4 when the list arrived.
    m_manager->playMediaItem(QStringLiteral("shown"));
    QVERIFY(m_manager->presenting());
    QCOMPARE(lastSent("playMedia").value("mediaId").toString(), QString("shown"));

    QSignalSpy cleared(m_manager.get(), &MediaManager::mediaCleared);
    QSignalSpy changed(m_manager.get(), &MediaManager::listChanged);
    QSignalSpy presenting(m_manager.get(), &MediaManager::presentingChanged);
    QStringList reentered;
    // Calls back into the manager from inside its own signal. A lock still held during the
    // emission would make the test hang here. The recorded 1 or 0 tells whether the item is a
    // pending upload.
    connect(m_manager.get(), &MediaManager::mediaAdded, this, [&](Media *m) {
        reentered << QStringLiteral("%1:%2").arg(m->id()).arg(m_manager->isOnUploadingList(m->id()));
        m_manager->getMedia(m->id());
    });
    // The id is unknown on purpose; the point is to enter the manager again during listChanged.
    connect(m_manager.get(), &MediaManager::listChanged, this, [&] { m_manager->cancelDownload("nothing"); });

    // "shown" comes back with status 3 instead of 4, which ends the presentation. "failed" is left
    // out of this list and must be kept all the same.
    m_messenger->deliver(mediaList({item("new", 4, 3), item("shown", 1, 3)}));
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!m_manager->presenting());
    QCOMPARE(presenting.count(), 1);
    // The received items come first in the receiver's order, then the kept failed item, then the
    // running upload.
    QCOMPARE(listIds(m_manager->files()), (QStringList{"new:3", "shown:3", "failed:1", running->id() + ":2"}));
    // mediaAdded for each received item, then for the running upload.
    QCOMPARE(reentered, (QStringList{"new:0", "shown:0", running->id() + ":1"}));
    QCOMPARE(m_manager->uploadingFile(), running);
    QCOMPARE(m_manager->numItemsWithError(), 0);
    QCOMPARE(m_manager->numItems(), 4);
}

void MediaManagerTest::cancelAndRetry()
{
    FileMedia *file = confirmedUpload(QStringLiteral("talk.mp4"), 5000);
    QVERIFY(file);
    // Gives the item an uploaded amount of 1000, so that the reset to 0 after the cancel can be
    // seen.
    Q_EMIT m_session->sendFileProgress(QUuid(file->id()), 1000, 5000);
    const QString oldId = file->id();

    // A cancel keeps the item, marked with the error, because retryAddMedia needs it later. It
    // frees the slot and tells the receiver.
    m_manager->cancelUpload(oldId);
    QCOMPARE(file->status(), int(Media::StatusError));
    QCOMPARE(file->error(), int(Media::UploadCanceled));
    QCOMPARE(file->uploadingSize(), 0u);
    QCOMPARE(m_manager->uploadingFile(), nullptr);
    QCOMPARE(lastSent("cancelMedia"), (QJsonObject{{"from", kMe}, {"to", kReceiver}, {"subject", "cancelMedia"},
                                                   {"mediaId", oldId}}));
    // Reports the engine sent before the cancel reached it change nothing.
    Q_EMIT m_session->sendFileProgress(QUuid(oldId), 5000, 5000);
    QCOMPARE(file->uploadingSize(), 0u);
    QCOMPARE(file->status(), int(Media::StatusError));

    m_messenger->clear();
    m_manager->retryAddMedia(oldId);
    // The retry reuses the same object under a new id. Both ids are checked, because the pending
    // entry has to move from the old id to the new one.
    QVERIFY(file->id() != oldId);
    QVERIFY(!m_manager->isOnUploadingList(oldId));
    QVERIFY(m_manager->isOnUploadingList(file->id()));
    QCOMPARE(file->status(), int(Media::StatusUploading));
    QCOMPARE(file->error(), int(Media::NoError));
    QCOMPARE(lastSent("addMedia").value("media").toObject().value("id").toString(), file->id());

    // A retry while that one is uploading is refused.
    QSignalSpy errors(m_manager.get(), SIGNAL(errorMedia(int, int)));
    // The retried item is announced but not yet confirmed, and this is already enough to refuse
    // another retry.
    m_manager->retryAddMedia(file->id());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first(), (QList<QVariant>{int(Media::AnotherUploadInProgress), 0}));

    // Cancelling an id that is not listed still frees the upload slot.
    QSignalSpy slot(m_manager.get(), &MediaManager::uploadingFileChanged);
    m_messenger->deliver(QJsonObject{{"subject", "mediaAdded"}, {"from", kReceiver}, {"mediaId", file->id()}});
    QCOMPARE(m_manager->uploadingFile(), file);
    // The id matches nothing, yet the slot must be cleared; if it stayed taken, no further file
    // could be shared.
    m_manager->cancelUpload(QStringLiteral("not-listed"), false);
    QCOMPARE(m_manager->uploadingFile(), nullptr);
    // One change for the confirmation that filled the slot and one for the cancel that emptied it.
    QCOMPARE(slot.count(), 2);
}

// An upload cancelled before the receiver confirmed it does not start
// sending when the confirmation comes after all.
void MediaManagerTest::lateConfirmationOfCancelledUpload()
{
    QSignalSpy added(m_manager.get(), &MediaManager::mediaAdded);
    QSignalSpy visible(m_manager.get(), &MediaManager::visible);
    m_manager->addMedia(QUrl::fromLocalFile(writeFile(QStringLiteral("a.docx"), 10)));
    Media *file = added.first().first().value<Media *>();
    // At this point the item is only pending. The cancel still marks it and tells the receiver,
    // whose confirmation may already be on its way.
    m_manager->cancelUpload(file->id());
    QCOMPARE(file->status(), int(Media::StatusError));
    QVERIFY(!lastSent("cancelMedia").isEmpty());

    m_messenger->deliver(QJsonObject{{"subject", "mediaAdded"}, {"from", kReceiver}, {"mediaId", file->id()}});
    QCOMPARE(m_manager->uploadingFile(), nullptr);
    // The visible signal comes when a file is handed to the session, so a count of 0 shows that
    // nothing started.
    QCOMPARE(visible.count(), 0);
}

void MediaManagerTest::receiverErrorCancelsUpload()
{
    FileMedia *file = confirmedUpload(QStringLiteral("a.png"), 10);
    QVERIFY(file);
    QSignalSpy errors(m_manager.get(), SIGNAL(errorMedia(int, int)));
    m_messenger->clear();
    // Code 7 becomes the item's own error, AnotherUploadInProgress. The effect is that of a
    // cancel, except for the message to the receiver.
    m_messenger->deliver(QJsonObject{{"subject", "mediaError"}, {"from", kReceiver}, {"mediaId", file->id()}, {"errorCode", 7}});
    QCOMPARE(file->status(), int(Media::StatusError));
    QCOMPARE(file->error(), int(Media::AnotherUploadInProgress));
    QCOMPARE(m_manager->uploadingFile(), nullptr);
    QCOMPARE(errors.first(), (QList<QVariant>{7, 4}));
    QVERIFY(lastSent("cancelMedia").isEmpty());   // the receiver reported it; it is not told back
}

void MediaManagerTest::fileGoneBeforeSending_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("removed") << true;
    QTest::newRow("grown past the size field") << false;
}

// The file went, or grew beyond what the size fields carry, between adding
// and the receiver's confirmation: the item shows the error and the next
// file can be shared.
void MediaManagerTest::fileGoneBeforeSending()
{
    QFETCH(bool, removed);
    QSignalSpy added(m_manager.get(), &MediaManager::mediaAdded);
    QSignalSpy errors(m_manager.get(), SIGNAL(errorMedia(int, int)));
    QSignalSpy visible(m_manager.get(), &MediaManager::visible);
    const QString path = writeFile(QStringLiteral("gone.pdf"), 10);
    m_manager->addMedia(QUrl::fromLocalFile(path));
    Media *file = added.first().first().value<Media *>();
    // The file is either deleted or grown to 2^31 bytes, one more than the largest accepted size.
    // Both happen after addMedia has checked it, so the manager has to look again at the
    // confirmation.
    QVERIFY(removed ? QFile::remove(path) : QFile::resize(path, qint64(1) << 31));

    m_messenger->deliver(QJsonObject{{"subject", "mediaAdded"}, {"from", kReceiver}, {"mediaId", file->id()}});
    QCOMPARE(errors.count(), 1);
    // Both cases give CannotBeOpened, also the grown file, although the same size on adding would
    // give InvalidSize.
    QCOMPARE(errors.first(), (QList<QVariant>{int(Media::CannotBeOpened), 0}));
    QCOMPARE(m_manager->uploadingFile(), nullptr);
    QCOMPARE(file->status(), int(Media::StatusError));
    QCOMPARE(visible.count(), 0);

    // Accepting a second file shows that the failed one holds neither the slot nor a pending
    // entry.
    m_manager->addMedia(QUrl::fromLocalFile(writeFile(QStringLiteral("next.pdf"), 10)));
    QCOMPARE(added.count(), 2);
    QCOMPARE(errors.count(), 1);
}

void MediaManagerTest::removeTellsReceiverOnlyOfListedItems()
{
    // One item is ready and the other has status 1, an error. Removing the one in error must stay
    // local, without a message to the receiver.
    m_messenger->deliver(mediaList({item("ok", 5, 3), item("bad", 5, 1)}));
    const MediaPtr ok = m_manager->files()->find("ok");
    m_messenger->clear();

    m_manager->removeMedia(kMe, QStringLiteral("bad"));
    QCOMPARE(m_messenger->sent().size(), 0);
    m_manager->removeMedia(kMe, QStringLiteral("unknown"));
    QCOMPARE(m_messenger->sent().size(), 0);
    m_manager->removeMedia(kMe, QStringLiteral("ok"));
    QCOMPARE(m_messenger->sent(), (QList<QJsonObject>{{{"from", kMe}, {"to", kReceiver}, {"subject", "removeMedia"},
                                                        {"mediaId", "ok"}}}));
    // The count of 0 covers "bad" as well: it was removed although nothing was sent for it.
    QCOMPARE(m_manager->files()->count(), 0);
    releasePending();
    QVERIFY(!ok);
}

// A download goes into the media folder under the item's name without its
// folders; one report per transfer whatever the number of requests.
void MediaManagerTest::downloadUnderSafeName()
{
    // The id is written without braces. The session reports it as a QUuid, and fileDownloaded must
    // give back this same text, so the manager has to convert to the same form.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_messenger->deliver(mediaList({item(id, 6, 3, "../../.bashrc/evil.pdf"), item("link", 3, 3)}));
    QSignalSpy downloaded(m_manager.get(), &MediaManager::fileDownloaded);
    QSignalSpy progress(m_manager.get(), &MediaManager::progress);
    m_messenger->clear();

    m_manager->downloadMedia(QStringLiteral("link"));   // a link has no file
    m_manager->downloadMedia(QStringLiteral("unknown"));
    QCOMPARE(m_messenger->sent().size(), 0);

    // Asked for twice on purpose: a handler connected per request would report the completed file
    // twice, and the count below must be 1.
    m_manager->downloadMedia(id);
    m_manager->downloadMedia(id);
    QCOMPARE(lastSent("downloadMedia"),
             (QJsonObject{{"from", kMe}, {"to", kReceiver}, {"subject", "downloadMedia"}, {"mediaId", id}}));
    Media *listed = m_manager->files()->find(id);
    QVERIFY(listed->isDownloading());

    Q_EMIT m_session->receiveFileProgress(QUuid(id), 5, 10);
    QCOMPARE(progress.count(), 0);   // progress is only reported for uploads
    Q_EMIT m_session->receiveFileCompleted(QUuid(id));
    QCOMPARE(downloaded.count(), 1);
    // Of "../../.bashrc/evil.pdf" just the last part is kept, so the file lands directly in the
    // media folder.
    QCOMPARE(downloaded.first(),
             (QList<QVariant>{id, QUrl::fromLocalFile(m_dir->path() + "/evil.pdf").toString()}));
    QVERIFY(!listed->isDownloading());

    m_manager->downloadMedia(id);
    // The cancel is first a request: the item shows isCanceling until the session reports that the
    // transfer has ended, and then both flags drop.
    m_manager->cancelDownload(id);
    QVERIFY(listed->isCanceling());
    Q_EMIT m_session->receiveFileCanceled(QUuid(id));
    QCOMPARE(downloaded.count(), 1);
    QCOMPARE(progress.count(), 1);
    // A cancelled download sends one progress report with the owner's id and an amount of 0. The
    // progress of the running download sent none.
    QCOMPARE(progress.first(), (QList<QVariant>{"bo", id, 0u}));
    QVERIFY(!listed->isDownloading());
    QVERIFY(!listed->isCanceling());
}

// Stands in for the desktop's URL handler: records what it is asked to open.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    explicit OpenedUrls(const QStringList &schemes)
        : m_schemes(schemes)
    {
        // Qt calls the handler by the name given here, so onOpen has to remain a slot with that
        // name.
        for (const QString &scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "onOpen");
    }
    // The handlers are registered for the whole process, so they are withdrawn before the next row
    // sets up its own.
    ~OpenedUrls() override
    {
        for (const QString &scheme : qAsConst(m_schemes))
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> urls;

public Q_SLOTS:
    void onOpen(const QUrl &url) { urls.append(url); }

private:
    QStringList m_schemes;
};

void MediaManagerTest::linksOpenOnlyAsWebAddresses_data()
{
    // An empty second column means that nothing may be opened and that openLink must return false.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opened");
    QTest::newRow("https") << "https://example.org/talk?t=1" << "https://example.org/talk?t=1";
    // Without a scheme the text is completed with http and not taken for a local path.
    QTest::newRow("no scheme is a web address") << "example.org/a" << "http://example.org/a";
    QTest::newRow("upper-case scheme") << "HTTP://example.org/" << "http://example.org/";
    QTest::newRow("a local file") << "file:///etc/passwd" << "";
    QTest::newRow("another program's scheme") << "smb://host/share" << "";
    QTest::newRow("script") << "javascript:alert(1)" << "";
    // The scheme alone does not decide: this address has a path but no host, so it is refused.
    QTest::newRow("web scheme without a host") << "http:///etc/passwd" << "";
}

// A link is what another participant typed: only a web address goes to the
// desktop's handler.
void MediaManagerTest::linksOpenOnlyAsWebAddresses()
{
    QFETCH(QString, name);
    QFETCH(QString, opened);
    // The refused schemes get a handler too. A link that was wrongly let through is then recorded
    // here and does not start a program on the desktop.
    OpenedUrls handler({"http", "https", "file", "smb", "javascript"});
    m_messenger->deliver(mediaList({item("link", 3, 3, name), item("file", 5, 3, "notes.pdf")}));

    QCOMPARE(m_manager->openLink(QStringLiteral("link")), !opened.isEmpty());
    QCOMPARE(handler.urls, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
    // A file item is not a link, whatever its name.
    QVERIFY(!m_manager->openLink(QStringLiteral("file")));
    QVERIFY(!m_manager->openLink(QStringLiteral("unknown")));
    QCOMPARE(handler.urls.size(), opened.isEmpty() ? 0 : 1);
}

// Once downloaded, a file's folder can be opened, also after the receiver's
// next list replaced the items; nothing before, nor once the file is gone.
void MediaManagerTest::receivedFileFolderOpens()
{
    OpenedUrls handler({"file"});
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_messenger->deliver(mediaList({item(id, 6, 3, "report.pdf")}));
    QVERIFY(!m_manager->openReceivedFolder(id));

    m_manager->downloadMedia(id);
    // The session has no call and writes nothing, so the test puts the file where the download
    // would have placed it.
    QFile landed(m_dir->filePath("report.pdf"));
    QVERIFY(landed.open(QIODevice::WriteOnly));
    landed.close();
    Q_EMIT m_session->receiveFileCompleted(QUuid(id));
    const QString fileUrl = QUrl::fromLocalFile(landed.fileName()).toString();
    QCOMPARE(qobject_cast<FileMedia *>(m_manager->files()->find(id))->localUrl(), fileUrl);

    // The new list carries no localUrl, so the received item starts without one. The manager has
    // to remember where the file landed and set it again.
    m_messenger->deliver(mediaList({item(id, 6, 3, "report.pdf")}));
    QCOMPARE(qobject_cast<FileMedia *>(m_manager->files()->find(id))->localUrl(), fileUrl);
    QVERIFY(m_manager->openReceivedFolder(id));
    // What is opened is the folder that holds the file, not the file itself.
    QCOMPARE(handler.urls, QList<QUrl>{QUrl::fromLocalFile(m_dir->path())});

    QVERIFY(landed.remove());
    // The file is looked for at each call. The remembered address alone is not enough, and the
    // handler's count stays at 1.
    QVERIFY(!m_manager->openReceivedFolder(id));
    QCOMPARE(handler.urls.size(), 1);
}

void MediaManagerTest::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");

    QTest::newRow("plain") << "notes.pdf" << "notes.pdf";
    QTest::newRow("parent folders") << "../../notes.pdf" << "notes.pdf";
    QTest::newRow("absolute path") << "/etc/passwd" << "passwd";
    // A backslash separates folders on every platform, also where the local file system would
    // allow it in a name.
    QTest::newRow("backslashes") << "..\\..\\win.ini" << "win.ini";
    // The leading dot is dropped, so a received file does not become a hidden one.
    QTest::newRow("hidden file") << ".bashrc" << "bashrc";
    // Nothing is left once the dots are gone, and an empty result is replaced by "download". The
    // same goes for "docs/", where no text follows the last slash.
    QTest::newRow("dots only") << ".." << "download";
    QTest::newRow("folder only") << "docs/" << "download";
    QTest::newRow("control characters") << QString("a\nb\tc.txt") << "abc.txt";
    QTest::newRow("empty") << "" << "download";
    QTest::newRow("right-to-left override") << QString::fromUtf8("\u202Etxt.exe.pdf") << "txt.exe.pdf";
    // The characters stand between the letters and in a run before the extension, so each of them
    // has to be removed wherever it occurs.
    QTest::newRow("isolates and marks")
        << QString::fromUtf8("\u2066a\u2067b\u2068c\u2069\u200E\u200F\u061C\u202A\u202B\u202C\u202D.pdf")
        << "abc.pdf";
    QTest::newRow("only bidirectional characters") << QString::fromUtf8("\u202E\u202D") << "download";
    // A joiner is part of how some scripts and emoji are written.
    QTest::newRow("joiner kept") << QString::fromUtf8("a\u200Db.pdf") << QString::fromUtf8("a\u200Db.pdf");
}

void MediaManagerTest::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    QCOMPARE(MediaManager::safeFileName(name), safe);
}

// Leaving a meeting: the list, the uploads and their items go; nothing
// read from the receiver or added here outlives the clean-up.
void MediaManagerTest::cleanReleasesItems()
{
    FileMedia *upload = confirmedUpload(QStringLiteral("a.png"), 10);
    QVERIFY(upload);
    m_messenger->deliver(mediaList({item("r", 5, 3)}));
    QSignalSpy added(m_manager.get(), &MediaManager::mediaAdded);
    // Refused because the first upload holds the slot; the clean-up therefore starts with one
    // upload and one received item.
    m_manager->addMedia(QUrl::fromLocalFile(writeFile(QStringLiteral("b.pdf"), 10)));   // refused: one runs
    QCOMPARE(added.count(), 0);
    // These guards show the deletion later, as the bare upload pointer would not tell that its
    // item has gone.
    const MediaPtr uploaded = upload;
    const MediaPtr received = m_manager->files()->find("r");
    QSignalSpy cleared(m_manager.get(), &MediaManager::mediaCleared);

    // The running transfer is cancelled first; clean() then drops the list, the slot and the
    // pending entries.
    m_manager->cancelAllTransfers(kMe);
    m_manager->clean();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(m_manager->files()->count(), 0);
    QCOMPARE(m_manager->uploadingFile(), nullptr);
    // The item can still be asked for its id here because its deletion is deferred. After
    // releasePending() the bare pointer must not be used again.
    QVERIFY(!m_manager->isOnUploadingList(upload->id()));
    releasePending();
    QVERIFY(!uploaded);
    QVERIFY(!received);
}

CASTWELL_TEST_MAIN(MediaManagerTest)
#include "MediaManagerTest.moc"
