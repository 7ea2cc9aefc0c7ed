/*
 * Checks how a name for a received file is chosen, by calling uniqueName and staysInside on fresh
 * temporary folders. Without a download name the result is the SHA-1 of the received bytes plus an
 * extension; with one, the received name leaves no trace. Clashes depend on the files in the
 * folder, so the tests create each chosen file before they ask for the next name. The _data
 * methods supply rows, and the test of the same name runs once for each.
 */
#include "FileTransferNaming.h"

#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using cwrtc::FileTransferNaming;

namespace {

// Hashes the raw bytes, not a decoded string, so that names with control characters or a NUL have
// one exact digest as well.
QString sha1Of(const QByteArray &name)
{
    return QString::fromLatin1(QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex());
}

// Opening for writing creates the file, and it is closed, still empty, when the QFile goes out of
// scope.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class FileTransferNamingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hostileNamesStayInTheDownloadFolder_data();
    void hostileNamesStayInTheDownloadFolder();
    void receivedNamesAreHashedAndClashesNumbered();
    void downloadNameReplacesTheReceivedName_data();
    void downloadNameReplacesTheReceivedName();
    void staysInsideRefusesEscapes_data();
    void staysInsideRefusesEscapes();
};

// Whatever the remote side sends as name, the chosen name is a plain file
// name directly inside the download folder.
void FileTransferNamingTest::hostileNamesStayInTheDownloadFolder_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("parent traversal") << QByteArray("../../etc/passwd") << QString();
    QTest::newRow("traversal in the extension") << QByteArray("x./../../.bashrc") << QString();
    QTest::newRow("absolute path") << QByteArray("/etc/shadow.txt") << QStringLiteral("txt");
    QTest::newRow("backslashes") << QByteArray("..\\..\\win.ini") << QStringLiteral("ini");
    QTest::newRow("only dots") << QByteArray("..") << QString();
    QTest::newRow("control characters") << QByteArray("a.p\ndf\x01") << QString();
    // The length is given because the bytes hold a NUL: without it the array would end after "a.p"
    // and the path behind the NUL would go untested.
    QTest::newRow("nul in the name") << QByteArray("a.p\0/../x", 9) << QString();
    QTest::newRow("override in the extension") << QByteArray("x.\xE2\x80\xAEfdp") << QStringLiteral("fdp");
}

void FileTransferNamingTest::hostileNamesStayInTheDownloadFolder()
{
    QFETCH(QByteArray, received);
    QTemporaryDir folder;
    // The empty download name selects naming by the received bytes, hence the digest expected in
    // front.
    const QString name = FileTransferNaming::uniqueName(folder.path(), QString(), received);
    QVERIFY2(FileTransferNaming::staysInside(folder.path(), name), qPrintable(name));
    QVERIFY(name.startsWith(sha1Of(received)));
    // Looks at the characters themselves, so that the test does not rest on staysInside alone.
    QVERIFY(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String("..")));
    // Other_Control covers newline, NUL and 0x01; Other_Format covers invisible marks such as
    // U+202E.
    for (const QChar c : name)
        QVERIFY(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format);
}

void FileTransferNamingTest::receivedNamesAreHashedAndClashesNumbered()
{
    QTemporaryDir folder;
    const QString digest = sha1Of("report.pdf");
    QCOMPARE(digest.size(), 40);
    const QString first = FileTransferNaming::uniqueName(folder.path(), QString(), QByteArray("report.pdf"));
    QCOMPARE(first, digest + QStringLiteral(".pdf"));
    // This file is all that tells the next call from the one before, as both get the same
    // arguments.
    touch(QDir(folder.path()).filePath(first));
    const QString second = FileTransferNaming::uniqueName(folder.path(), QString(), QByteArray("report.pdf"));
    QCOMPARE(second, digest + QStringLiteral("_1.pdf"));
    touch(QDir(folder.path()).filePath(second));
    // With the plain name and _1 both taken, the count goes on to _2. The number stands before the
    // extension, so the file type stays recognisable.
    QCOMPARE(FileTransferNaming::uniqueName(folder.path(), QString(), QByteArray("report.pdf")),
             digest + QStringLiteral("_2.pdf"));
}

void FileTransferNamingTest::downloadNameReplacesTheReceivedName_data()
{
    QTest::addColumn<QString>("downloadName");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("with extension") << QStringLiteral("minutes.txt")
                                    << QStringList{"minutes.txt", "minutes_1.txt", "minutes_2.txt"};
    // The first name keeps its dot; numbered names have none.
    QTest::newRow("without extension") << QStringLiteral("notes") << QStringList{"notes.", "notes_1", "notes_2"};
    // Saved as it reads, not as "fdp.exe.txt".
    QTest::newRow("right-to-left override") << QString::fromUtf8("\u202Etxt.exe.pdf")
                                            << QStringList{"txt.exe.pdf", "txt.exe_1.pdf", "txt.exe_2.pdf"};
    // Eleven marks stand between a and b and one more splits the extension; with all twelve
    // dropped, "ab.txt" is left.
    QTest::newRow("every bidirectional format character")
        << QString::fromUtf8("a\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069\u200E\u200F\u061Cb.t\u202Ext")
        << QStringList{"ab.txt", "ab_1.txt", "ab_2.txt"};
    // A leading colon would make the name a Qt resource path, never a file.
    QTest::newRow("leading colons") << QStringLiteral("::minutes.txt")
                                    << QStringList{"minutes.txt", "minutes_1.txt", "minutes_2.txt"};
}

void FileTransferNamingTest::downloadNameReplacesTheReceivedName()
{
    QFETCH(QString, downloadName);
    QFETCH(QStringList, names);
    QTemporaryDir folder;
    for (const QString &expected : names) {
        // The received name is the same hostile one in each round, so any part of it, or its
        // digest, in the result fails the comparison.
        const QString name = FileTransferNaming::uniqueName(folder.path(), downloadName, QByteArray("../evil.sh"));
        QCOMPARE(name, expected);
        touch(QDir(folder.path()).filePath(name));
    }
}

void FileTransferNamingTest::staysInsideRefusesEscapes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inside");
    QTest::newRow("plain") << QStringLiteral("a.txt") << true;
    // A dot in front is no escape by itself; only the whole names "." and ".." stand for a folder.
    QTest::newRow("leading dot") << QStringLiteral(".hidden") << true;
    // Joined to the folder, an empty name would give the folder itself, not a file in it.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("dot") << QStringLiteral(".") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    // Below the folder but not directly in it, which counts as outside too.
    QTest::newRow("sub folder") << QStringLiteral("sub/a.txt") << false;
    QTest::newRow("parent") << QStringLiteral("../a.txt") << false;
}

void FileTransferNamingTest::staysInsideRefusesEscapes()
{
    QFETCH(QString, name);
    QFETCH(bool, inside);
    QTemporaryDir folder;
    QCOMPARE(FileTransferNaming::staysInside(folder.path(), name), inside);
}

// The moc file has to follow the class: a Q_OBJECT class declared in a .cpp file gets its
// meta-object code compiled into the same unit.
CASTWELL_TEST_MAIN(FileTransferNamingTest)
#include "FileTransferNamingTest.moc"
