/*
 * Checks how media items are read, written and changed. The factories of Media choose a class from
 * the type number in an XML element or JSON object; the tests compare that class, the values it
 * holds and the exact form it writes back. The two forms differ in what they keep, so each has its
 * own table. The remaining cases cover the type guessed from a file name, the address made from a
 * name, the change signals and the largest size that can be announced.
 */
#include "FileMedia.h"
#include "VideoFile.h"
#include "WebMedia.h"

#include "TestMain.h"

#include <QDomDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QXmlStreamWriter>

#include <memory>

using namespace orvel::media;

namespace {

// Factories hand out unowned items; the test owns them.
std::unique_ptr<Media> own(const MediaPtr &item)
{
    // The unique_ptr deletes the item at the end of the test. That is only right for an item
    // without a parent, which xmlRoundTrip() checks.
    return std::unique_ptr<Media>(item.data());
}

// The caller supplies the document because the returned element is a node of its tree.
QDomElement element(QDomDocument &document, const QString &xml)
{
    document.setContent(xml);
    return document.documentElement();
}

// No XML declaration is written, so the result is the bare element and is compared as text, with
// the order of the attributes counting too.
QString xmlOf(const Media &item)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    item.toXml(&writer);
    return xml;
}

} // namespace

class MediaItemTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void xmlRoundTrip_data();
    void xmlRoundTrip();
    void jsonForm_data();
    void jsonForm();
    void typeFromFileName_data();
    void typeFromFileName();
    void derivedUrl_data();
    void derivedUrl();
    void settersSignalOnlyChanges();
    void sizeFieldLimit();
};

// A received element is read into the class its type chooses and written
// back unchanged (a web video travels as type 3).
void MediaItemTest::xmlRoundTrip_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("written");

    QTest::newRow("failed file keeps its error code")
        << R"(<media id="m1" type="5" status="1" errorCode="3" name="notes.docx" owner="Ann" ownerId="ann" sequence="2" fileSize="1024"/>)"
        << "orvel::media::FileMedia" << 5 << 3
        << R"(<media id="m1" type="5" status="1" errorCode="3" name="notes.docx" owner="Ann" ownerId="ann" sequence="2" fileSize="1024"/>)";
    // An error code counts only with a failed status. Here the status is 3, so the code 3 is
    // ignored, error() gives 9 as for the other items without an error, and no errorCode is
    // written.
    QTest::newRow("ready item has no error")
        << R"(<media id="m2" type="4" status="3" errorCode="3" name="a.png" fileSize="7"/>)"
        << "orvel::media::FileMedia" << 4 << 9 << R"(<media id="m2" type="4" status="3" name="a.png" fileSize="7"/>)";
    // 4294967295 is 2^32 - 1, the largest size that the XML form takes over.
    QTest::newRow("video with muted")
        << R"(<media id="v" type="1" status="4" name="clip.mp4" fileSize="4294967295" muted="true"/>)"
        << "orvel::media::VideoFile" << 1 << 9
        << R"(<media id="v" type="1" status="4" name="clip.mp4" fileSize="4294967295" muted="true"/>)";
    // Only the lower-case "true" counts. The row also shows that a file item writes fileSize and
    // muted even when they are 0 or false, while an empty id or name is left out.
    QTest::newRow("muted in capitals reads false")
        << R"(<media type="1" status="3" muted="TRUE"/>)" << "orvel::media::VideoFile" << 1 << 9
        << R"(<media type="1" status="3" fileSize="0" muted="false"/>)";
    QTest::newRow("fileSize beyond 32 bits reads 0")
        << R"(<media type="2" status="3" fileSize="4294967296"/>)" << "orvel::media::FileMedia" << 2 << 9
        << R"(<media type="2" status="3" fileSize="0"/>)";
    // The minus sign must not wrap round to 4294967295. The JSON form treats -1 differently.
    QTest::newRow("negative fileSize reads 0")
        << R"(<media type="7" status="3" fileSize="-1"/>)" << "orvel::media::FileMedia" << 7 << 9
        << R"(<media type="7" status="3" fileSize="0"/>)";
    // The object keeps type 8 and only the written form says 3, so an item that is written and
    // read again comes back as type 3.
    QTest::newRow("web video written as web link")
        << R"(<media id="w" type="8" status="3" name="Talk" url="https://video.example/v"/>)"
        << "orvel::media::WebMedia" << 8 << 9
        << R"(<media id="w" type="3" status="3" name="Talk" url="https://video.example/v"/>)";
    // A type without a class of its own becomes a plain Media. It keeps the number 12, and no
    // fileSize is added.
    QTest::newRow("unknown type keeps its number")
        << R"(<media type="12" status="3"/>)" << "orvel::media::Media" << 12 << 9
        << R"(<media type="12" status="3"/>)";
    // A missing type and status both read as 0, and an owner that is present but empty is not
    // written back.
    QTest::newRow("no type, empty owner")
        << R"(<media id="x" owner=""/>)" << "orvel::media::Media" << 0 << 9 << R"(<media id="x" type="0" status="0"/>)";
}

void MediaItemTest::xmlRoundTrip()
{
    QFETCH(QString, xml);
    QFETCH(QString, className);
    QFETCH(int, type);
    QFETCH(int, error);
    QFETCH(QString, written);

    QDomDocument document;
    const auto item = own(Media::fromXml(element(document, xml)));
    QVERIFY(item);
    // The class name is compared exactly, so a base class in place of the expected one fails here.
    QCOMPARE(QString::fromLatin1(item->metaObject()->className()), className);
    QCOMPARE(item->type(), type);
    QCOMPARE(item->error(), error);
    QCOMPARE(item->parent(), nullptr);
    QCOMPARE(xmlOf(*item), written);
}

void MediaItemTest::jsonForm_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("storedSize");
    QTest::addColumn<QJsonObject>("written");

    // The code 7 is read from JSON but not written back, unlike in XML. JSON also writes empty
    // strings for id, name, owner, ownerId and sequence, where XML leaves them out.
    QTest::newRow("error code kept only for a failed item")
        << QJsonObject{{"id", "a"}, {"type", 6}, {"status", 1}, {"errorCode", 7}, {"name", "a.pdf"}, {"fileSize", 5}}
        << "orvel::media::FileMedia" << 7 << qint64(5)
        << QJsonObject{{"id", "a"}, {"type", 6}, {"status", 1}, {"name", "a.pdf"}, {"owner", ""}, {"ownerId", ""},
                       {"sequence", ""}, {"fileSize", 5}, {"localUrl", ""}};
    QTest::newRow("error code dropped for a ready item")
        << QJsonObject{{"type", 0}, {"status", 3}, {"errorCode", 7}} << "orvel::media::Media" << 9 << qint64(-2)
        << QJsonObject{{"id", ""}, {"type", 0}, {"status", 3}, {"name", ""}, {"owner", ""}, {"ownerId", ""},
                       {"sequence", ""}};
    // The stored size keeps -1 as a 64-bit value, while filesize() gives the same bits as unsigned
    // 32-bit, 4294967295.
    QTest::newRow("size minus one is sign-extended")
        << QJsonObject{{"type", 2}, {"status", 3}, {"fileSize", -1}} << "orvel::media::FileMedia" << 9 << qint64(-1)
        << QJsonObject{{"id", ""}, {"type", 2}, {"status", 3}, {"name", ""}, {"owner", ""}, {"ownerId", ""},
                       {"sequence", ""}, {"fileSize", -1}, {"localUrl", ""}};
    // 3000000000 would fit an unsigned 32-bit number but lies above 2147483647, so the JSON form
    // gives 0 where the XML form accepts sizes up to 4294967295.
    QTest::newRow("size beyond signed 32 bits reads 0")
        << QJsonObject{{"type", 2}, {"status", 3}, {"fileSize", 3000000000.0}} << "orvel::media::FileMedia" << 9
        << qint64(0)
        << QJsonObject{{"id", ""}, {"type", 2}, {"status", 3}, {"name", ""}, {"owner", ""}, {"ownerId", ""},
                       {"sequence", ""}, {"fileSize", 0}, {"localUrl", ""}};
    QTest::newRow("video muted")
        << QJsonObject{{"type", 1}, {"status", 4}, {"muted", true}} << "orvel::media::VideoFile" << 9 << qint64(0)
        << QJsonObject{{"id", ""}, {"type", 1}, {"status", 4}, {"name", ""}, {"owner", ""}, {"ownerId", ""},
                       {"sequence", ""}, {"fileSize", 0}, {"localUrl", ""}, {"muted", true}};
    QTest::newRow("web video as web link")
        << QJsonObject{{"type", 8}, {"status", 3}, {"url", "https://v.example"}} << "orvel::media::WebMedia" << 9
        << qint64(-2)
        << QJsonObject{{"id", ""}, {"type", 3}, {"status", 3}, {"name", ""}, {"owner", ""}, {"ownerId", ""},
                       {"sequence", ""}, {"url", "https://v.example"}};
    QTest::newRow("empty object") << QJsonObject() << "orvel::media::Media" << 9 << qint64(-2)
                                  << QJsonObject{{"id", ""}, {"type", 0}, {"status", 0}, {"name", ""}, {"owner", ""},
                                                 {"ownerId", ""}, {"sequence", ""}};
}

// storedSize -2 marks an item without a size.
void MediaItemTest::jsonForm()
{
    QFETCH(QJsonObject, json);
    QFETCH(QString, className);
    QFETCH(int, error);
    QFETCH(qint64, storedSize);
    QFETCH(QJsonObject, written);

    const auto item = own(Media::fromJson(json));
    QCOMPARE(QString::fromLatin1(item->metaObject()->className()), className);
    QCOMPARE(item->error(), error);
    // The cast gives null for items that are not files, so the marker -2 is never compared with a
    // real size.
    if (auto *file = qobject_cast<FileMedia *>(item.get())) {
        QCOMPARE(file->storedFilesize(), storedSize);
        QCOMPARE(file->filesize(), uint(storedSize));
    }
    QCOMPARE(item->toJson(), written);
    // What was written must survive another reading unchanged. A web video turns from 8 to 3 on
    // the first pass and then stays 3.
    const auto again = own(Media::fromJson(item->toJson()));
    QCOMPARE(again->toJson(), written);
}

void MediaItemTest::typeFromFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("audio in capitals") << "Song.MP3" << int(Media::TypeAudio);
    QTest::newRow("document") << "notes.txt" << int(Media::TypeDocument);
    QTest::newRow("slides") << "deck.pptm" << int(Media::TypeDocument);
    QTest::newRow("image") << "photo.JPEG" << int(Media::TypeImage);
    QTest::newRow("pdf") << "paper.pdf" << int(Media::TypePDF);
    QTest::newRow("video") << "clip.mkv" << int(Media::TypeVideo);
    QTest::newRow("zip") << "all.zip" << int(Media::TypeZip);
    // Only "gz" after the last dot is looked at, and it belongs to no known type; the "tar" before
    // it plays no part.
    QTest::newRow("last extension decides") << "archive.tar.gz" << int(Media::TypeUnkown);
    // Without a dot the whole name is taken as the extension, so "mp4" counts as a video.
    QTest::newRow("bare name compared whole") << "mp4" << int(Media::TypeVideo);
    QTest::newRow("empty") << "" << int(Media::TypeUnkown);
}

void MediaItemTest::typeFromFileName()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QCOMPARE(Media::typeFromFileName(name), type);
}

void MediaItemTest::derivedUrl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("no scheme gets http") << "example.com/page" << "http";
    QTest::newRow("scheme kept") << "https://example.com/page" << "https";
}

void MediaItemTest::derivedUrl()
{
    QFETCH(QString, name);
    QFETCH(QString, scheme);
    // Only the name carries text here, so the address must come from it.
    Media item(name, Media::TypeWeb, Media::StatusReady, {}, {});
    QCOMPARE(item.url().scheme(), scheme);
}

// The status goes to uploading, is set to uploading again and then to error, which makes two
// changes; the repeat and setError() add none. The size is set to 10 twice and signals once.
void MediaItemTest::settersSignalOnlyChanges()
{
    FileMedia item;
    QSignalSpy status(&item, &Media::statusChanged);
    QSignalSpy size(&item, &FileMedia::filesizeChanged);
    item.setStatus(Media::StatusUploading);
    item.setStatus(Media::StatusUploading);
    item.setStatus(Media::StatusError);
    item.setError(Media::UploadCanceled);
    item.setFilesize(10);
    item.setFilesize(10);
    QCOMPARE(status.count(), 2);
    QCOMPARE(size.count(), 1);
    QCOMPARE(item.error(), int(Media::UploadCanceled));
    QCOMPARE(item.status(), int(Media::StatusError));
}

// A file of 2^31 bytes or more cannot be announced: peers read a signed
// 32-bit size.
void MediaItemTest::sizeFieldLimit()
{
    QVERIFY(FileMedia::fitsSizeField(0));
    // 0x7fffffff is 2147483647, the last size that fits; one more, 2^31, is the first to be turned
    // down.
    QVERIFY(FileMedia::fitsSizeField(0x7fffffff));
    QVERIFY(!FileMedia::fitsSizeField(qint64(1) << 31));
    // The low 32 bits of 5 * 2^32 are all zero, so a check made after cutting the size to 32 bits
    // would see 0 and accept it. The comparison has to use the full 64 bits.
    QVERIFY(!FileMedia::fitsSizeField(qint64(5) << 32));
}

CASTWELL_TEST_MAIN(MediaItemTest)
#include "MediaItemTest.moc"
