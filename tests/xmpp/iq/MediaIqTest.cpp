/*
 * Checks the media family of IQ stanzas in three ways: parsed from XML, built from JSON, and as
 * holders of media items that must be freed exactly once. Table tests come in pairs, where a _data
 * slot fills rows and the slot of the same name runs once for each row, fetching the columns by
 * name. A golden row ties a stanza to the manager signal that must deliver it and to a check on
 * the delivered IQ. The lifetime tests watch items through MediaPtr, which turns null when its
 * item is deleted, so a deletion inside an IQ shows from outside.
 */
#include "IqGolden.h"
#include "IqNamespaces.h"

#include "TestMain.h"

#include <QJsonArray>

#include <memory>

using namespace xmpp::iq;
using IqGolden::Case;

namespace {

QString media(const QString &own, const QString &type = QStringLiteral("set"))
{
    // The three strings go into one arg() call, which fills all markers in a single pass, so a
    // percent sign inside the own element is not taken for a marker. The names ann and rx and the
    // timestamp must stay in step with checkFamily().
    return QStringLiteral("<iq id=\"g1\" type=\"%1\"><media%2 ts=\"1767225600123\" from=\"ann\" to=\"rx\">%3</media></iq>")
        .arg(type, IqGolden::ns(mediaNamespace()), own);
}

// Works for any IQ class with the family getters. A failing QCOMPARE returns from this function
// only, so the calling check still runs its own comparisons, although the test is already marked
// as failed.
template <typename Iq>
void checkFamily(const Iq &iq)
{
    QCOMPARE(iq.ts().toMSecsSinceEpoch(), qint64(1767225600123));
    QCOMPARE(iq.fromUuid(), QStringLiteral("ann"));
    QCOMPARE(iq.toUuid(), QStringLiteral("rx"));
}

const auto mediaIdIs = [](const auto &iq) {
    checkFamily(iq);
    QCOMPARE(iq.mediaId(), QStringLiteral("m-1"));
};

// Items read from a stanza belong to the IQ; some checks free them at once,
// which the IQ allows (it skips items already gone).
void release(const QList<orvel::media::MediaPtr> &items)
{
    for (const auto &item : items)
        delete item.data();
}

} // namespace

class MediaIqTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void golden_data();
    void golden();
    void recognition_data();
    void recognition();
    void jsonBuilders();
    void listReadsFromTheFirstMediaElement();
    void receivedItemsGoWithTheLastCopy_data();
    void receivedItemsGoWithTheLastCopy();
    void itemsToSendStayWithTheirOwner();
};

void MediaIqTest::golden_data()
{
    QTest::addColumn<Case>("golden");
    // A template for the rows whose own element carries just a mediaId: arg("playMedia") gives
    // <playMedia mediaId="m-1"/>. Since arg() returns a new string, the template itself stays
    // unchanged for the next row.
    const QString mediaId = QStringLiteral("<%1 mediaId=\"m-1\"/>");
    QTest::newRow("stepBackMedia") << IqGolden::received(media(mediaId.arg("stepBackMedia")),
                                                         &BackMediaManager::backMediaIqReceived, mediaIdIs);
    QTest::newRow("cancelDownload") << IqGolden::received(media(mediaId.arg("cancelDownload")),
                                                          &CancelDownloadManager::cancelDownloadIqReceived, mediaIdIs);
    QTest::newRow("cancelMedia") << IqGolden::received(media(mediaId.arg("cancelMedia")),
                                                       &CancelMediaManager::cancelMediaIqReceived, mediaIdIs);
    QTest::newRow("downloadMedia") << IqGolden::received(media(mediaId.arg("downloadMedia")),
                                                         &DownloadMediaManager::downloadMediaIqReceived, mediaIdIs);
    QTest::newRow("stepForwardMedia") << IqGolden::received(
        media(mediaId.arg("stepForwardMedia")), &ForwardMediaManager::forwardMediaIqReceived, mediaIdIs);
    QTest::newRow("mediaAdded") << IqGolden::received(media(mediaId.arg("mediaAdded"), "result"),
                                                      &MediaAddedManager::mediaAddedIqReceived, mediaIdIs);
    QTest::newRow("pauseMedia") << IqGolden::received(media(mediaId.arg("pauseMedia")),
                                                      &PauseMediaManager::pauseMediaIqReceived, mediaIdIs);
    QTest::newRow("playMedia") << IqGolden::received(media(mediaId.arg("playMedia")),
                                                     &PlayMediaManager::playMediaIqReceived, mediaIdIs);
    QTest::newRow("removeMedia") << IqGolden::received(media(mediaId.arg("removeMedia")),
                                                       &RemoveMediaManager::removeMediaIqReceived, mediaIdIs);
    QTest::newRow("stopMedia") << IqGolden::received(media(mediaId.arg("stopMedia")),
                                                     &StopMediaManager::stopMediaIqReceived, mediaIdIs);
    QTest::newRow("mediaError") << IqGolden::received(
        media("<mediaError mediaId=\"m-1\" errorCode=\"4\"/>", "error"), &MediaErrorManager::mediaErrorIqReceived,
        [](const MediaErrorIq &iq) {
            QCOMPARE(iq.type(), QXmppIq::Error);
            QCOMPARE(iq.errorCode(), 4);
        });
    QTest::newRow("muteMedia") << IqGolden::received(media("<muteMedia mediaId=\"m-1\" mute=\"true\"/>"),
                                                     &MuteMediaManager::muteMediaIqReceived,
                                                     [](const MuteMediaIq &iq) { QCOMPARE(iq.mute(), true); });
    QTest::newRow("mediaList") << IqGolden::received(
        media("<mediaList><media id=\"a\" type=\"5\" status=\"3\" name=\"a.txt\" fileSize=\"3\"/>"
              "<media id=\"w\" type=\"3\" status=\"4\" name=\"Site\" url=\"https://x.example\"/></mediaList>"),
        &MediaListManager::mediaListIqReceived, [](const MediaListIq &iq) {
            checkFamily(iq);
            // A local copy of the list is taken because the deferred lambda below runs after this
            // check has returned, when the IQ reference may no longer be valid. The lambda
            // captures the pointers by value.
            const auto items = iq.mediaList();
            QCOMPARE(items.size(), 2);
            QCOMPARE(items[0]->id(), QStringLiteral("a"));
            QCOMPARE(items[1]->type(), 3);
            // The copies share the items; the last one standing frees them.
            QTimer::singleShot(0, [items] { release(items); });
        });
    QTest::newRow("empty addMedia") << IqGolden::received(media("<addMedia/>"), &AddMediaManager::addMediaIqReceived,
                                                          [](const AddMediaIq &iq) { QVERIFY(iq.media().isNull()); });
}

void MediaIqTest::golden()
{
    QFETCH(Case, golden);
    golden.run();
    // Lets the zero-delay timer of the mediaList row fire after run() has returned. Without a turn
    // of the event loop here, the release of its items would not happen within that row.
    QCoreApplication::processEvents();
}

void MediaIqTest::recognition_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("recognised");
    // Recognition asks whether the attribute is there, not what it holds: without mediaId the
    // stanza is refused, while the next row's empty mediaId is accepted.
    QTest::newRow("playMedia without mediaId") << media("<playMedia/>") << false;
    QTest::newRow("playMedia with empty mediaId") << media("<playMedia mediaId=\"\"/>") << true;
    QTest::newRow("payload without to")
        << QStringLiteral("<iq type=\"set\"><media%1 ts=\"1\" from=\"a\"><playMedia mediaId=\"m\"/></media></iq>")
               .arg(IqGolden::ns(mediaNamespace()))
        << false;
    // The payload is complete with ts, from, to and mediaId, so the namespace of the other family
    // is the one thing that can make it fail.
    QTest::newRow("signalling namespace")
        << QStringLiteral("<iq type=\"set\"><media%1 ts=\"1\" from=\"a\" to=\"b\"><playMedia mediaId=\"m\"/></media></iq>")
               .arg(IqGolden::ns(signalingNamespace()))
        << false;
}

void MediaIqTest::recognition()
{
    QFETCH(QString, xml);
    QFETCH(bool, recognised);
    const IqGolden::Stanza stanza(xml);
    QCOMPARE(PlayMediaIq::isPlayMediaIq(stanza.iq()), recognised);
    // Comparing the whole list, not just looking for a name in it, also catches a second manager
    // that claims the same stanza.
    QCOMPARE(IqGolden::claimants(stanza.iq()),
             recognised ? QStringList{QStringLiteral("xmpp::iq::PlayMediaManager")} : QStringList());
}

void MediaIqTest::jsonBuilders()
{
    const QJsonObject answer{{"from", "rx"}, {"to", "ann"}, {"id", "req-7"}, {"mediaId", "m-1"}, {"errorCode", 4}};
    const MediaAddedIq added = MediaAddedIq::fromJson(answer);
    QCOMPARE(added.id(), QStringLiteral("req-7"));
    QCOMPARE(added.type(), QXmppIq::Result);
    QCOMPARE(added.fromUuid(), QStringLiteral("rx"));
    QCOMPARE(added.mediaId(), QStringLiteral("m-1"));
    const MediaErrorIq failed = MediaErrorIq::fromJson(answer);
    QCOMPARE(failed.type(), QXmppIq::Error);
    QCOMPARE(failed.errorCode(), 4);
    // An id counts only as a JSON string. The number 5 is not converted to "5": the IQ keeps the
    // type Set, not Result, and carries some other id that is not empty.
    const MediaAddedIq withoutId = MediaAddedIq::fromJson(QJsonObject{{"id", 5}});
    QCOMPARE(withoutId.type(), QXmppIq::Set);
    QVERIFY(withoutId.id() != QStringLiteral("5"));
    QVERIFY(!withoutId.id().isEmpty());
    QCOMPARE(MediaErrorIq::fromJson({}).errorCode(), 0);

    // The JSON key is "muted" although the XML attribute is "mute", and only a JSON boolean sets
    // it. The string "true" and the key "mute" both leave the result false.
    QCOMPARE(MuteMediaIq::fromJson(QJsonObject{{"muted", true}}).mute(), true);
    QCOMPARE(MuteMediaIq::fromJson(QJsonObject{{"muted", "true"}}).mute(), false);
    QCOMPARE(MuteMediaIq::fromJson(QJsonObject{{"mute", true}}).mute(), false);

    const AddMediaIq add = AddMediaIq::fromJson(QJsonObject{{"media", QJsonObject{{"type", 1}, {"name", "c.mp4"}}}});
    QVERIFY(add.media());
    QCOMPARE(QString::fromLatin1(add.media()->metaObject()->className()), QStringLiteral("orvel::media::VideoFile"));
    delete add.media().data();
    // A media value that is no object still yields an item, of type 0, so the getter can be
    // dereferenced here. That differs from an empty addMedia stanza, where media() is null.
    const AddMediaIq plain = AddMediaIq::fromJson(QJsonObject{{"media", 3}});
    QCOMPARE(plain.media()->type(), 0);
    delete plain.media().data();

    // The stray 7 is not dropped: it becomes a default item, so positions in the list match
    // positions in the array. Written back to JSON, that second entry has type 0.
    const MediaListIq list = MediaListIq::fromJson(
        QJsonObject{{"mediaList", QJsonArray{QJsonObject{{"id", "a"}, {"type", 3}}, 7}}});
    QCOMPARE(list.mediaList().size(), 2);
    const QJsonArray json = mediaListToJson(list.mediaList());
    QCOMPARE(json.size(), 2);
    QCOMPARE(json[0].toObject().value("id").toString(), QStringLiteral("a"));
    QCOMPARE(json[1].toObject().value("type").toInt(), 0);
    // Must come after mediaListToJson(), which reads the items through these pointers.
    release(list.mediaList());
    QCOMPARE(mediaListToJson({}), QJsonArray());
}

void MediaIqTest::listReadsFromTheFirstMediaElement()
{
    // Reading starts at the first media element and then takes every sibling after it, whatever
    // its name, so the trailing "other" counts as the third item. In the second stanza "other"
    // stands before the first media element and is skipped, leaving one item with id 2.
    const IqGolden::Stanza trailing(media("<mediaList><media id=\"1\"/><media id=\"2\"/><other id=\"3\"/></mediaList>"));
    MediaListIq first;
    first.parse(trailing.iq());
    QCOMPARE(first.mediaList().size(), 3);
    QCOMPARE(first.mediaList()[2]->id(), QStringLiteral("3"));
    release(first.mediaList());

    const IqGolden::Stanza leading(media("<mediaList><other id=\"1\"/><media id=\"2\"/></mediaList>"));
    MediaListIq second;
    second.parse(leading.iq());
    QCOMPARE(second.mediaList().size(), 1);
    QCOMPARE(second.mediaList()[0]->id(), QStringLiteral("2"));
    release(second.mediaList());
}

void MediaIqTest::receivedItemsGoWithTheLastCopy_data()
{
    QTest::addColumn<QString>("stanza");
    QTest::addColumn<bool>("list");
    QTest::newRow("mediaList")
        << media("<mediaList><media id=\"1\" type=\"1\"/><media id=\"2\" type=\"2\"/></mediaList>") << true;
    QTest::newRow("addMedia") << media("<addMedia><media id=\"1\" type=\"2\" name=\"a.mp3\"/></addMedia>") << false;
}

// A received stanza's items are deleted with the last copy of its IQ, read or
// dropped: before, each such stanza left its items behind for ever.
void MediaIqTest::receivedItemsGoWithTheLastCopy()
{
    QFETCH(QString, stanza);
    QFETCH(bool, list);
    const IqGolden::Stanza received(stanza);
    // Declared outside the inner block so that these guarded pointers outlive each IQ and can show
    // afterwards whether the items are gone.
    QList<orvel::media::MediaPtr> items;
    {
        MediaListIq listIq;
        AddMediaIq addIq;
        std::unique_ptr<MediaListIq> listCopy;
        std::unique_ptr<AddMediaIq> addCopy;
        if (list) {
            listIq.parse(received.iq());
            items = listIq.mediaList();
            listCopy = std::make_unique<MediaListIq>(listIq);
        } else {
            addIq.parse(received.iq());
            items = {addIq.media()};
            addCopy = std::make_unique<AddMediaIq>(addIq);
        }
        // Without this check an empty list would let the loops below pass without testing
        // anything. The null check that follows does the same for the final loop, which expects
        // null.
        QVERIFY(!items.isEmpty());
        for (const auto &item : qAsConst(items))
            QVERIFY(item);
        // Assigning fresh IQs makes the originals give up their share, so from here the copy on
        // the heap is the sole IQ holding the items. They must survive this step and go when the
        // block ends and the unique_ptr deletes that copy.
        listIq = MediaListIq();
        addIq = AddMediaIq();
        for (const auto &item : qAsConst(items))
            QVERIFY2(item, "a copy still holds the items");
    }
    for (const auto &item : qAsConst(items))
        QVERIFY2(!item, "the last copy took the items with it");
}

void MediaIqTest::itemsToSendStayWithTheirOwner()
{
    // This item is made without any stanza, so no IQ owns it. Unlike parse(), addMedia() and
    // setMedia() only lend it to the IQ: both IQs die at the end of the block, the guard must
    // still be set, and the test deletes the item itself.
    const orvel::media::MediaPtr guard =
        orvel::media::Media::fromJson({{QStringLiteral("id"), QStringLiteral("1")}, {QStringLiteral("type"), 2}});
    QVERIFY(guard);
    orvel::media::Media *item = guard.data();
    {
        MediaListIq iq;
        iq.addMedia(item);
        AddMediaIq add;
        add.setMedia(item);
    }
    QVERIFY2(guard, "an item given to an IQ to send stays its giver's");
    delete item;
}

CASTWELL_TEST_MAIN(MediaIqTest)
#include "MediaIqTest.moc"
