// Drives the built program under the X server of the test run (Xvfb).

#include "TestMain.h"

#include <QProcess>
#include <QRegularExpression>

#include <signal.h>

namespace {

const QString mainWindowTitle = QStringLiteral("Castwell App");
const QString refusalCaption = QStringLiteral("CastwellApp");

bool x11Window(const QString &command, const QString &title, int timeoutMs = 30000)
{
    return QProcess::execute(QStringLiteral(X11_WINDOW_TOOL), {command, title, QString::number(timeoutMs)}) == 0;
}

// One run of the program, with the test's private XDG folders.
class Program
{
public:
    explicit Program(const QString &path = QStringLiteral(CASTWELL_APP_PATH))
    {
        m_process.setProgram(path);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setProcessEnvironment(CastwellTest::TestEnvironment::current()->processEnvironment());
        m_process.start();
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool waitForOutput(const QString &text, int timeoutMs = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_output.contains(text) && timer.elapsed() < timeoutMs) {
            m_process.waitForReadyRead(100);
            m_output += QString::fromUtf8(m_process.readAll());
            if (m_process.state() == QProcess::NotRunning && !m_process.bytesAvailable())
                break;
        }
        return m_output.contains(text);
    }
    bool waitForExit(int timeoutMs = 30000)
    {
        const bool finished = m_process.waitForFinished(timeoutMs);
        m_output += QString::fromUtf8(m_process.readAll());
        return finished;
    }
    QProcess &process() { return m_process; }
    QString output() const { return m_output; }

private:
    QProcess m_process;
    QString m_output;
};

QDir logFolder()
{
    return QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/" ORGANISATION_FOLDER "/CastwellApp/log"));
}

QStringList logFiles()
{
    return logFolder().entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void startsShowsWindowAndQuitsOnClose();
    void secondInstanceIsRefused();
    void startsAgainAfterHolderIsKilled();
    void missingMainQmlExitsWithMinusOne();
};

void StartupTest::init()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X server (scripts/test starts Xvfb)");
    logFolder().removeRecursively();
}

void StartupTest::startsShowsWindowAndQuitsOnClose()
{
    Program program;
    QVERIFY2(program.waitForOutput(QStringLiteral("Initializing engine")), qPrintable(program.output()));
    QVERIFY(x11Window(QStringLiteral("wait"), mainWindowTitle));
    QVERIFY(x11Window(QStringLiteral("close"), mainWindowTitle));
    QVERIFY2(program.waitForExit(), qPrintable(program.output()));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);

    const QStringList files = logFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^CastwellApp\\d{14}\\.log$")).match(files.first()).hasMatch(),
             qPrintable(files.first()));
    QFile log(logFolder().filePath(files.first()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    const QRegularExpression layout(QStringLiteral(
        "^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2},\\d{3}\\|(TRACE|DEBUG|INFO|WARN|ERROR|FATAL)\\|[^|]+\\|.*$"));
    for (const QString &line : lines)
        QVERIFY2(layout.match(line).hasMatch(), qPrintable(line));
    QVERIFY(lines.filter(QStringLiteral("|DEBUG|")).filter(QStringLiteral("Initializing engine")).size() == 1);
}

void StartupTest::secondInstanceIsRefused()
{
    Program first;
    QVERIFY(x11Window(QStringLiteral("wait"), mainWindowTitle));

    Program second;
    QVERIFY2(second.waitForOutput(
                 QStringLiteral("CastwellApp is running. You can not have two instances of CastwellApp running")),
             qPrintable(second.output()));
    // The refusal is a warning box captioned with the name; dismissing it ends the process with -1.
    QVERIFY(x11Window(QStringLiteral("wait"), refusalCaption));
    QVERIFY(x11Window(QStringLiteral("close"), refusalCaption));
    QVERIFY(second.waitForExit());
    QCOMPARE(second.process().exitCode(), 255);
    QVERIFY(!second.output().contains(QStringLiteral("Initializing engine")));
    QCOMPARE(logFiles().size(), 1); // the refused run created no log file

    QVERIFY(x11Window(QStringLiteral("close"), mainWindowTitle));
    QVERIFY(first.waitForExit());
    QCOMPARE(first.process().exitCode(), 0);
}

void StartupTest::startsAgainAfterHolderIsKilled()
{
    {
        Program crashed;
        QVERIFY(x11Window(QStringLiteral("wait"), mainWindowTitle));
        ::kill(pid_t(crashed.process().processId()), SIGKILL);
        QVERIFY(crashed.waitForExit());
        QCOMPARE(crashed.process().exitStatus(), QProcess::CrashExit);
    }
    Program next;
    QVERIFY2(next.waitForOutput(QStringLiteral("Initializing engine")), qPrintable(next.output()));
    QVERIFY(x11Window(QStringLiteral("wait"), mainWindowTitle));
    QVERIFY(x11Window(QStringLiteral("close"), mainWindowTitle));
    QVERIFY(next.waitForExit());
    QCOMPARE(next.process().exitCode(), 0);
}

void StartupTest::missingMainQmlExitsWithMinusOne()
{
    Program program(QStringLiteral(CASTWELL_APP_WITHOUT_QML_PATH));
    QVERIFY(program.waitForExit());
    QVERIFY2(program.output().contains(QStringLiteral("Initializing engine")), qPrintable(program.output()));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 255);
}

CASTWELL_TEST_MAIN(StartupTest)
#include "StartupTest.moc"
