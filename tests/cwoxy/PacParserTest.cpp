/*
 * Tests loading PAC scripts and evaluating them with the real parser. Each test loads a script
 * from text or from a file, checks whether the load is reported as successful and then asks
 * findProxy() for an answer. An evaluator without a valid script has to report itself as not
 * initialised and give no answer. The last two tests cover how a usable script is lost: through a
 * failed load in the same evaluator, or through a load in another one.
 */
#include "cwoxy/PacParser.h"

#include "TestMain.h"

#include <QTemporaryDir>

using cwoxy::PacParser;

namespace {

// Gives different answers for two hosts, so a test can tell that the host was really evaluated.
// The pieces join into one line without breaks, so a // comment inside the script would swallow
// the rest of it.
const std::string proxyScript =
    "function FindProxyForURL(url, host) {"
    "  if (host == 'castwell-test.invalid') return 'PROXY 127.0.0.1:3128; DIRECT';"
    "  return 'DIRECT';"
    "}";

} // namespace

class PacParserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsScriptText_data();
    void loadsScriptText();
    void loadsScriptFile();
    void failedLoadDropsThePreviousScript();
    void laterEvaluatorTakesTheEngineOver();
};

void PacParserTest::loadsScriptText_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("valid") << QByteArray(proxyScript.c_str()) << true;
    QTest::newRow("empty") << QByteArray() << false;
    // The function body is never closed, so the text cannot be compiled.
    QTest::newRow("syntax error") << QByteArray("function FindProxyForURL(url, host) { return ") << false;
}

void PacParserTest::loadsScriptText()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, loaded);

    PacParser parser;
    QCOMPARE(parser.parsePacString(script.toStdString()), loaded);
    QCOMPARE(parser.initialised(), loaded);

    // Also asked after a failed load, where the answer must be empty.
    const auto answer = parser.findProxy("http://castwell-test.invalid/check", "castwell-test.invalid");
    QCOMPARE(answer.has_value(), loaded);
    if (loaded) {
        QCOMPARE(QString::fromStdString(*answer), QStringLiteral("PROXY 127.0.0.1:3128; DIRECT"));
        // A second host takes the script's other branch.
        QCOMPARE(QString::fromStdString(*parser.findProxy("http://other.invalid/", "other.invalid")),
                 QStringLiteral("DIRECT"));
        // No answer for empty arguments, even with a script.
        QVERIFY(!parser.findProxy("", "castwell-test.invalid"));
        QVERIFY(!parser.findProxy("http://castwell-test.invalid/", ""));
    }
}

void PacParserTest::loadsScriptFile()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("proxy.pac")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(proxyScript.c_str());
    // Closing flushes the text to disk before the parser opens the file by name.
    file.close();

    PacParser parser;
    // The failed load comes first on purpose: it must not stop the same parser from loading a good
    // file next.
    QVERIFY(!parser.parsePacFile(dir.filePath(QStringLiteral("missing.pac")).toStdString()));
    QVERIFY(parser.parsePacFile(file.fileName().toStdString()));
    QCOMPARE(QString::fromStdString(*parser.findProxy("http://castwell-test.invalid/", "castwell-test.invalid")),
             QStringLiteral("PROXY 127.0.0.1:3128; DIRECT"));
}

void PacParserTest::failedLoadDropsThePreviousScript()
{
    PacParser parser;
    QVERIFY(parser.parsePacString(proxyScript));
    // The failed load clears the evaluator. It must not go on answering with the script loaded one
    // line earlier.
    QVERIFY(!parser.parsePacString("this is not javascript ("));
    QVERIFY(!parser.initialised());
    QVERIFY(!parser.findProxy("http://castwell-test.invalid/", "castwell-test.invalid"));
}

void PacParserTest::laterEvaluatorTakesTheEngineOver()
{
    // The engine is one per process: the second load must not leave the first
    // evaluator answering with the second script.
    PacParser first;
    // Both evaluators live at the same time, and the order of the two loads decides which of them
    // owns the engine.
    PacParser second;
    QVERIFY(first.parsePacString(proxyScript));
    QVERIFY(second.parsePacString("function FindProxyForURL(url, host) { return 'SOCKS 127.0.0.1:1080'; }"));
    QVERIFY(!first.initialised());
    QVERIFY(!first.findProxy("http://castwell-test.invalid/", "castwell-test.invalid"));
    // The SOCKS answer can come from the second script alone, since the first one returns PROXY or
    // DIRECT.
    QCOMPARE(QString::fromStdString(*second.findProxy("http://castwell-test.invalid/", "castwell-test.invalid")),
             QStringLiteral("SOCKS 127.0.0.1:1080"));
}

CASTWELL_TEST_MAIN(PacParserTest)
#include "PacParserTest.moc"
