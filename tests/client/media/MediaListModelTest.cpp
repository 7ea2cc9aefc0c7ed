/*
 * Checks MediaListModel and FilterProxyModel through the public item-model interface, with role,
 * type and status numbers written out so that a renumbering fails. The maker functions build one
 * item per class, and the data tables carry them, or a change to apply, as std::function values
 * into the test slots. An appended item becomes a child of the model, so the makers return bare
 * pointers and no test deletes an item. Where a QAbstractItemModelTester is attached, it watches
 * the model's signals and reports a broken item-model contract as a test failure. The filter tests
 * stack the proxy on a real model, so a row shows once both its type and its status are admitted.
 */
#include "FileMedia.h"
#include "FilterProxyModel.h"
#include "MediaListModel.h"
#include "VideoFile.h"
#include "WebMedia.h"

#include "TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <functional>

using namespace orvel::media;

namespace {

using Maker = std::function<Media *()>;
using Change = std::function<void(FileMedia *)>;

Media *makeFile()
{
    // The properties get values that differ from each other, so a role wired to the wrong getter
    // shows up in the comparison. The error is left untouched, which is why the table expects 9
    // for it.
    auto *file = new FileMedia(QStringLiteral("notes.pdf"), 4096, QStringLiteral("Ann"), QStringLiteral("ann"),
                               Media::TypePDF, Media::StatusReady);
    file->setId(QStringLiteral("f1"));
    file->setLocalUrl(QStringLiteral("file:///tmp/notes.pdf"));
    file->setUploadingSize(1024);
    file->setSequence(QStringLiteral("7"));
    return file;
}

Media *makeVideo()
{
    // The size is the largest 32-bit value. It must read back as 4294967295; a detour through a
    // signed int would turn it into -1.
    auto *video = new VideoFile(QStringLiteral("clip.mp4"), 0xffffffffu, QStringLiteral("Bo"), QStringLiteral("bo"),
                                true, Media::StatusPlaying);
    video->setId(QStringLiteral("v1"));
    return video;
}

Media *makeWeb()
{
    auto *web = new WebMedia(QStringLiteral("Talk"), QStringLiteral("https://video.example/v"), QStringLiteral("Cy"),
                             QStringLiteral("cy"), Media::StatusReady);
    web->setId(QStringLiteral("w1"));
    // Differs from the false that the file row expects, so the role is seen to follow the item and
    // not a constant.
    web->setDownloading(true);
    return web;
}

Media *makePlain()
{
    // The item is of the base class, with a type number of 12 that the table expects back
    // unchanged. It has neither a link nor a local file, so those roles must read invalid.
    auto *plain = new Media(QStringLiteral("odd"), 12, Media::StatusError, QString(), QString());
    plain->setId(QStringLiteral("p1"));
    plain->setError(Media::UploadFailed);
    return plain;
}

// Named by a participant so that it would read "fdp.exe.txt".
Media *makeReversedName()
{
    // An override stands at the start, an isolate in the middle and a mark at the end, so trimming
    // the two ends alone would not give the expected "txt.exe.pdf".
    auto *file = new FileMedia(QString::fromUtf8("\u202Etxt.exe\u2066.pdf\u200F"), 10, QStringLiteral("Eve"),
                               QStringLiteral("eve"), Media::TypePDF, Media::StatusReady);
    file->setId(QStringLiteral("r1"));
    return file;
}

// Builds a base-class item whatever the type, so the filter tests depend on the type number and
// not on the C++ class. The id doubles as the name. The item has no parent until a model takes it,
// so the caller must append it.
Media *withTypeAndStatus(int type, int status, const QString &id)
{
    auto *item = new Media(id, type, status, QString(), QString());
    item->setId(id);
    return item;
}

} // namespace

// The metatype declarations let the test tables store these function types in a QVariant. The
// macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Maker)
Q_DECLARE_METATYPE(Change)

class MediaListModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot ending in _data before its namesake and then calls the namesake once for
    // each row of the table.
    void rolesPerItemClass_data();
    void rolesPerItemClass();
    void rowsFollowAppendsAndRemovals();
    void itemChangesReachTheirRow_data();
    void itemChangesReachTheirRow();
    void setDataSetsThroughTheItem();
    void modelOwnsAppendedItems();
    void filter_data();
    void filter();
    void equalFilterChangesNothing();
};

// Each item class shows its own roles; a role it does not have reads invalid.
void MediaListModelTest::rolesPerItemClass_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QVariantMap>("expected");

    // An invalid variant in the expected map means that the role must read invalid. This is not
    // the same as an empty string, which is a valid value.
    const QVariant none;
    // This row names all fourteen roles; the rows after it list just the ones that matter to their
    // class.
    QTest::newRow("file") << Maker(makeFile)
                          << QVariantMap{{"id", "f1"},         {"name", "notes.pdf"},
                                         {"type", 6},          {"status", 3},
                                         {"error", 9},         {"owner", "Ann"},
                                         {"ownerId", "ann"},   {"isDownloading", false},
                                         {"isCanceling", false}, {"sequence", "7"},
                                         {"localUrl", "file:///tmp/notes.pdf"}, {"filesize", 4096u},
                                         {"url", none},        {"uploadingSize", 1024u}};
    // The video has no local file yet, but it does have the role: localUrl reads as a valid empty
    // string here, while for the web item below it reads invalid.
    QTest::newRow("video shows the low 32 bits of its size")
        << Maker(makeVideo)
        << QVariantMap{{"id", "v1"},       {"type", 1},      {"status", 4},         {"filesize", 0xffffffffu},
                       {"localUrl", ""},   {"url", none},    {"uploadingSize", 0u}, {"owner", "Bo"}};
    QTest::newRow("web shows its link and no file roles")
        << Maker(makeWeb)
        << QVariantMap{{"id", "w1"},      {"type", 3},         {"url", "https://video.example/v"},
                       {"localUrl", none}, {"filesize", none}, {"uploadingSize", none},
                       {"isDownloading", true}};
    QTest::newRow("a name is shown without its bidirectional format characters")
        << Maker(makeReversedName) << QVariantMap{{"id", "r1"}, {"name", "txt.exe.pdf"}, {"owner", "Eve"}};
    QTest::newRow("plain item of an unknown type")
        << Maker(makePlain)
        << QVariantMap{{"id", "p1"}, {"type", 12}, {"status", 1}, {"error", 3}, {"url", none}, {"localUrl", none}};
}

void MediaListModelTest::rolesPerItemClass()
{
    QFETCH(Maker, make);
    QFETCH(QVariantMap, expected);

    MediaListModel model;
    // Declared after the model, so it is destroyed first and does not watch a model that is
    // already gone.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.append(make());
    const QHash<int, QByteArray> roles = model.roleNames();
    // The numbers run without a gap from 257, one above Qt::UserRole, to 270, which makes
    // fourteen. The other tests use these numbers directly.
    QCOMPARE(roles.size(), 14);
    QCOMPARE(roles.key("id"), 257);
    QCOMPARE(roles.key("uploadingSize"), 270);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // The default of -1 matters: without it an unknown name would give 0, which is
        // Qt::DisplayRole, and a misspelt name in the table would go unnoticed.
        const int role = roles.key(it.key().toUtf8(), -1);
        QVERIFY2(role > 0, qPrintable(it.key()));
        const QVariant value = model.data(model.index(0), role);
        // Validity is compared before the value, so an expected invalid role passes here and skips
        // the value comparison.
        QVERIFY2(value.isValid() == it.value().isValid(), qPrintable(it.key()));
        if (it.value().isValid())
            QCOMPARE(value, it.value());
    }
    // Row 1 is one past the single item and 300 lies beyond the last role; both must read invalid.
    QVERIFY(!model.data(model.index(1), 257).isValid());
    QVERIFY(!model.data(model.index(0), 300).isValid());
}

void MediaListModelTest::rowsFollowAppendsAndRemovals()
{
    MediaListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy count(&model, &MediaListModel::countChanged);

    // A null item is ignored without a signal: the three real appends below bring the countChanged
    // total to exactly 3.
    model.append(MediaPtr());
    QCOMPARE(model.count(), 0);
    for (const char *id : {"a", "b", "c"})
        model.append(withTypeAndStatus(Media::TypeImage, Media::StatusReady, id));
    QCOMPARE(count.count(), 3);
    QCOMPARE(model.find("b")->id(), QString("b"));
    QVERIFY(model.contains("c"));
    QVERIFY(!model.contains("z"));

    const MediaPtr b = model.find("b");
    model.remove(b);
    QCOMPARE(model.count(), 2);
    QVERIFY(b);                       // removing a row never destroys the item
    QCOMPARE(b->parent(), &model);    // it stays in the model's keeping
    // Row 5 does not exist and b is no longer listed, so both calls must leave the two remaining
    // rows alone.
    model.removeAt(5);
    model.remove(b);
    QCOMPARE(model.count(), 2);

    count.clear();
    model.append(withTypeAndStatus(Media::TypeImage, Media::StatusReady, "d"));
    // Drops the signal of the append just made. The rows are now a, c and d, and clear() is
    // expected to signal once per row, three times in all.
    count.clear();
    model.clear();
    QCOMPARE(count.count(), 3);
    QCOMPARE(model.rowCount(), 0);
}

// A change of a listed item is one dataChanged on its row with its one
// role; an item no longer listed reports nothing.
void MediaListModelTest::itemChangesReachTheirRow_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("role");

    // Each value differs from what makeFile leaves in the item, for example status 3 becoming 6
    // and uploading size 1024 becoming 16323, so each row is a real change.
    QTest::newRow("status") << Change([](FileMedia *f) { f->setStatus(6); }) << 260;
    QTest::newRow("error") << Change([](FileMedia *f) { f->setError(2); }) << 261;
    QTest::newRow("downloading") << Change([](FileMedia *f) { f->setDownloading(true); })
                                 << 264;
    QTest::newRow("canceling") << Change([](FileMedia *f) { f->setCanceling(true); })
                               << 265;
    QTest::newRow("uploading size")
        << Change([](FileMedia *f) { f->setUploadingSize(16323); }) << 270;
}

void MediaListModelTest::itemChangesReachTheirRow()
{
    QFETCH(Change, change);
    QFETCH(int, role);

    MediaListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The web item takes row 0 so that the file sits in row 1; a model that reported row 0 for
    // whatever changed would fail.
    model.append(makeWeb());
    // The downcast holds because makeFile creates a FileMedia and just returns it as its base.
    auto *file = static_cast<FileMedia *>(makeFile());
    model.append(file);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    change(file);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{role});

    // The removed item stays alive as a child of the model, so the setters below may still be
    // called through the bare pointer.
    model.remove(file);
    changed.clear();
    file->setStatus(Media::StatusError);
    file->setError(Media::UploadFailed);
    file->setUploadingSize(1);
    QCOMPARE(changed.count(), 0);
}

void MediaListModelTest::setDataSetsThroughTheItem()
{
    MediaListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.append(makeFile());
    const QModelIndex row = model.index(0);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Role 262 is the owner and 265 the canceling flag. The value is read back from the item
    // itself to show that the model wrote through to it and kept no copy of its own.
    QVERIFY(model.setData(row, "Eve", 262));
    QCOMPARE(model.find("f1")->owner(), QString("Eve"));
    QVERIFY(model.setData(row, true, 265));
    QVERIFY(model.find("f1")->isCanceling());
    // A role that setData does not write still answers true and changes nothing.
    QVERIFY(model.setData(row, 1u, 268));
    QCOMPARE(model.data(row, 268).toUInt(), 4096u);
    QVERIFY(!model.setData(model.index(3, 0), "x", 262));
    // Two things follow from the last signal being for 268: the ignored write of the file size
    // still announced a change, and the refused write to row 3 announced none.
    QCOMPARE(changed.last().at(2).value<QVector<int>>(), QVector<int>{268});
}

// Nothing leaks: items appended to a model, listed or not any more, go
// with it.
void MediaListModelTest::modelOwnsAppendedItems()
{
    // These pointers turn null when their item is destroyed. They are declared outside the block
    // so that they can be looked at after the model has gone.
    MediaPtr listed;
    MediaPtr removed;
    {
        MediaListModel model;
        listed = makeFile();
        removed = makeWeb();
        model.append(listed);
        model.append(removed);
        model.remove(removed);
        QVERIFY(removed);
    }
    QVERIFY(!listed);
    QVERIFY(!removed);
}

void MediaListModelTest::filter_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QStringList>("shown");

    // Statuses 0 to 7. The type lists in the rows are in mixed order, yet the expected ids stay in
    // source order: the filter decides what is shown, not where.
    const QList<int> allStatuses{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("every type and status") << QList<int>{4, 1, 5, 6, 7, 2, 3, 8, 0} << allStatuses
                                           << QStringList{"video", "link", "webvideo", "pdf", "image", "error"};
    // The webvideo item appears in none of the three tab rows, so a type that no tab names is
    // simply not shown.
    QTest::newRow("videos tab") << QList<int>{1} << allStatuses << QStringList{"video"};
    QTest::newRow("links tab") << QList<int>{3} << allStatuses << QStringList{"link"};
    QTest::newRow("other files tab") << QList<int>{5, 6, 7, 4, 2} << allStatuses
                                     << QStringList{"pdf", "image", "error"};
    QTest::newRow("ready only") << QList<int>{4, 1, 5, 6, 7, 2, 3, 8, 0} << QList<int>{3}
                                << QStringList{"link", "pdf"};
    // An empty list admits nothing; it does not mean that there is no filter. Three of the item
    // types would match here, but no status does.
    QTest::newRow("no status admits nothing") << QList<int>{1, 3, 6} << QList<int>() << QStringList();
    QTest::newRow("no type admits nothing") << QList<int>() << allStatuses << QStringList();
}

void MediaListModelTest::filter()
{
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, statuses);
    QFETCH(QStringList, shown);

    MediaListModel model;
    FilterProxyModel proxy;
    // The tester is attached before the proxy has a source, so the proxy must also behave as a
    // valid, empty model in that state.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(proxy.rowCount(), 0);
    proxy.setSourceModel(&model);
    proxy.setFilterRole(MediaListModel::TypeRole);
    model.append(withTypeAndStatus(Media::TypeVideo, Media::StatusPlaying, "video"));
    model.append(withTypeAndStatus(Media::TypeWeb, Media::StatusReady, "link"));
    model.append(withTypeAndStatus(Media::TypeWebVideo, Media::StatusPaused, "webvideo"));
    model.append(withTypeAndStatus(Media::TypePDF, Media::StatusReady, "pdf"));
    model.append(withTypeAndStatus(Media::TypeImage, Media::StatusUploading, "image"));
    model.append(withTypeAndStatus(Media::TypeAudio, Media::StatusError, "error"));
    QCOMPARE(proxy.numItems(), 0);   // both filters start empty

    // The spy starts after the appends, so what it counts comes from the two filter calls.
    QSignalSpy numItems(&proxy, &FilterProxyModel::numItemsChanged);
    proxy.setFilterMediaType(types);
    proxy.setFilterMediaStatus(statuses);
    QStringList ids;
    for (int row = 0; row < proxy.rowCount(); ++row)
        ids << proxy.data(proxy.index(row, 0), MediaListModel::IdRole).toString();
    QCOMPARE(ids, shown);
    QCOMPARE(proxy.numItems(), shown.size());
    // This also holds for the rows that show nothing, where the number stays 0 throughout: a
    // changed filter is announced even when the number of shown items is the same.
    QVERIFY(numItems.count() >= 1);
}

void MediaListModelTest::equalFilterChangesNothing()
{
    MediaListModel model;
    FilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterRole(MediaListModel::TypeRole);
    // Sets both filters before the spy exists, so the repeated calls below pass lists equal to the
    // current ones and must stay silent.
    proxy.setFilterMediaType({1, 3});
    proxy.setFilterMediaStatus({3});
    QSignalSpy numItems(&proxy, &FilterProxyModel::numItemsChanged);

    proxy.setFilterMediaType({1, 3});
    proxy.setFilterMediaStatus({3});
    QCOMPARE(numItems.count(), 0);
    // The lists are compared with their order. {3, 1} admits the same types as {1, 3} but counts
    // as a change and signals once, even with an empty model.
    proxy.setFilterMediaType({3, 1});
    QCOMPARE(numItems.count(), 1);
    model.append(withTypeAndStatus(Media::TypeWeb, Media::StatusReady, "w"));
    QCOMPARE(proxy.numItems(), 1);
    QVERIFY(numItems.count() >= 2);
    // A status change takes the row out of the view.
    model.find("w")->setStatus(Media::StatusUploading);
    // The proxy's filter role is the type, yet a change of status must filter the row again. The
    // status went from 3 to uploading, which the list {3} does not admit.
    QCOMPARE(proxy.numItems(), 0);
}

CASTWELL_TEST_MAIN(MediaListModelTest)
#include "MediaListModelTest.moc"
