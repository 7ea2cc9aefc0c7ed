// Drives the built program under the X server of the test run (Xvfb), in a
// network namespace of its own: every service host of the program's
// configuration points at loopback, and nothing it sends can leave this
// machine.

#include "Cipher.h"

#include "PrivateNamespaces.h"
#include "TestMain.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QTcpServer>

#include <sys/stat.h>

#include <signal.h>

namespace {

// The window and the refusal box both carry the application's name.
const QString mainWindowTitle = QStringLiteral("CastwellApp");
// The same text as the main window's title, so a search for the refusal box needs a process id to
// tell the two apart.
const QString refusalCaption = QStringLiteral("CastwellApp");

// Runs the window tool and waits for it to end; true means that it exited with 0. A tool that
// crashes or cannot be started gives a negative result and so counts as false. With pid 0 the last
// argument is left out and the search goes by title alone. No event loop of the test runs in the
// meantime.
bool x11Window(const QString &command, const QString &title, int timeoutMs = 60000, qint64 pid = 0)
{
    QStringList arguments{command, title, QString::number(timeoutMs)};
    if (pid != 0)
        arguments << QString::number(pid);
    return QProcess::execute(QStringLiteral(X11_WINDOW_TOOL), arguments) == 0;
}

// One run of the program, with the test's private XDG folders.
class Program
{
public:
    // Starts the program at once without waiting for it to come up, so the channel mode and
    // environment are set first. Merging the channels puts error output into the same text that
    // waitForOutput() searches.
    explicit Program(const QString &path = QStringLiteral(CASTWELL_APP_PATH))
    {
        m_process.setProgram(path);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setProcessEnvironment(CastwellTest::TestEnvironment::current()->processEnvironment());
        m_process.start();
    }
    // A failing check returns from the test early, and this then ends the program left behind.
    // Waiting for its end matters too: a survivor would still be the running instance when the
    // next test starts its own.
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Reads in steps of up to 100 ms and searches all the text gathered so far, so a phrase that
    // arrives in two pieces is still found. It gives up early once the program has ended and
    // nothing is left to read, rather than sitting out the timeout.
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
    // Collects what the program wrote up to its end, so checks on output() afterwards see its last
    // lines as well.
    bool waitForExit(int timeoutMs = 30000)
    {
        const bool finished = m_process.waitForFinished(timeoutMs);
        m_output += QString::fromUtf8(m_process.readAll());
        return finished;
    }
    QProcess &process() { return m_process; }
    // What the program wrote so far, including what came while the test did
    // something else (for failure messages).
    QString output()
    {
        m_process.waitForReadyRead(200);
        m_output += QString::fromUtf8(m_process.readAll());
        return m_output;
    }

private:
    QProcess m_process;
    QString m_output;
};

// ORGANISATION_FOLDER has to be a string literal, since it is joined to its neighbours at compile
// time. The path is read from the environment on each call.
QDir logFolder()
{
    return QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/" ORGANISATION_FOLDER "/CastwellApp/log"));
}

// A folder that does not exist gives an empty list, the same as one without log files.
QStringList logFiles()
{
    return logFolder().entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
}

// The key text the program enciphers its configuration file under: the PEM
// the TLS library writes for the build's server key.
QString configurationKeyText()
{
    // The key is parsed and written out again rather than read as text: the cipher works from the
    // PEM text itself, and one key can be written as PEM in more than one way.
    QFile file(QStringLiteral(CASTWELL_SERVER_KEY_PATH));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(QSslKey(&file, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey).toPem());
}

// The program's configuration file, with every service at the given
// loopback address.
bool writeConfiguration(const QString &serviceAddress)
{
    // One arg() call fills every %1, so all the web services share a single address. The XMPP host
    // is fixed to loopback and carries no port.
    const QString xml = QStringLiteral(
        "<config><rest><host>%1</host><authhost>%1</authhost><stunturnhost>%1</stunturnhost>"
        "<updatehost>%1</updatehost></rest><apcheck><url>%1/info.json</url></apcheck>"
        "<joinkavora><url>%1</url></joinkavora><xmpp><host>127.0.0.1</host></xmpp></config>")
                            .arg(serviceAddress);
    QDir().mkpath(logFolder().absoluteFilePath(QStringLiteral("..")));
    // The file lies one level above the log folder, beside it and not in it. Truncate drops the
    // configuration of the test before.
    QFile file(logFolder().absoluteFilePath(QStringLiteral("../ClientSettings.cw")));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(Cipher().encryptWithKey(xml, configurationKeyText()).toLatin1()) > 0;
}

// Returns the nine permission bits, or -1 when the path cannot be examined. No mode is negative,
// so a missing file fails a comparison instead of matching by chance.
int modeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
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
    void everyServiceStartsAgainstLoopback();
    void startMakesNoEmptyFoldersAndKeepsItsFilesPrivate();

private:
    // Where the configured services are: loopback, counting the connections.
    QTcpServer m_services;
};

// Runs before each test method: it clears the logs, so that a test can expect exactly one log file
// from its own run, and writes the configuration anew.
void StartupTest::init()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X server (scripts/test starts Xvfb)");
    logFolder().removeRecursively();
    // The server belongs to the test object and goes on listening from one test to the next, so
    // the port picked at the first call stays the same for all of them.
    if (!m_services.isListening())
        QVERIFY(m_services.listen(QHostAddress::LocalHost));
    QVERIFY(writeConfiguration(QStringLiteral("https://127.0.0.1:%1").arg(m_services.serverPort())));
}

void StartupTest::startsShowsWindowAndQuitsOnClose()
{
    Program program;
    QVERIFY2(program.waitForOutput(QStringLiteral("Initializing engine")), qPrintable(program.output()));
    QVERIFY2(x11Window(QStringLiteral("wait"), mainWindowTitle), qPrintable(program.output().right(4000)));
    QVERIFY2(x11Window(QStringLiteral("close"), mainWindowTitle), qPrintable(program.output().right(4000)));
    QVERIFY2(program.waitForExit(), qPrintable(program.output()));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);

    const QStringList files = logFiles();
    QCOMPARE(files.size(), 1);
    // The name carries fourteen digits between the application's name and the extension.
    QVERIFY2(QRegularExpression(QStringLiteral("^CastwellApp\\d{14}\\.log$")).match(files.first()).hasMatch(),
             qPrintable(files.first()));
    QFile log(logFolder().filePath(files.first()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    // Four fields parted by bars, with a comma before the milliseconds. Each line that is not
    // empty must fit, so a message spread over several lines would fail here at its second line.
    const QRegularExpression layout(QStringLiteral(
        "^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2},\\d{3}\\|(TRACE|DEBUG|INFO|WARN|ERROR|FATAL)\\|[^|]+\\|.*$"));
    for (const QString &line : lines)
        QVERIFY2(layout.match(line).hasMatch(), qPrintable(line));
    // The two filters are applied in turn, so one line must hold both texts, and there must be
    // just one such line.
    QVERIFY(lines.filter(QStringLiteral("|DEBUG|")).filter(QStringLiteral("Initializing engine")).size() == 1);
}

void StartupTest::secondInstanceIsRefused()
{
    Program first;
    // Waiting for the first window settles which run is the holder; started side by side, either
    // of them could be the one refused.
    QVERIFY(x11Window(QStringLiteral("wait"), mainWindowTitle));

    Program second;
    QVERIFY2(second.waitForOutput(
                 QStringLiteral("CastwellApp is running. You can not have two instances of CastwellApp running")),
             qPrintable(second.output()));
    // The refusal is a warning box captioned with the name; dismissing it ends the process with -1.
    const qint64 secondPid = second.process().processId();
    // The first run's main window has the same title and is open at this moment. Without the
    // process id the tool could find that window, and the close below could end the wrong program.
    QVERIFY(x11Window(QStringLiteral("wait"), refusalCaption, 60000, secondPid));
    QVERIFY(x11Window(QStringLiteral("close"), refusalCaption, 60000, secondPid));
    QVERIFY(second.waitForExit());
    // An exit status keeps just the low eight bits, so -1 arrives as 255.
    QCOMPARE(second.process().exitCode(), 255);
    QVERIFY(!second.output().contains(QStringLiteral("Initializing engine")));
    QCOMPARE(logFiles().size(), 1); // the refused run created no log file

    // By now the refused process is gone and its box with it, so the title alone is enough to find
    // the first run's window.
    QVERIFY(x11Window(QStringLiteral("close"), mainWindowTitle));
    QVERIFY(first.waitForExit());
    QVERIFY2(first.process().exitCode() == 0, qPrintable(first.output().right(3000)));
}

void StartupTest::startsAgainAfterHolderIsKilled()
{
    {
        // SIGKILL cannot be caught, so this run gets no chance to tidy up after itself. Whatever
        // it leaves on disk must not keep the next one from starting.
        Program crashed;
        QVERIFY(x11Window(QStringLiteral("wait"), mainWindowTitle));
        ::kill(pid_t(crashed.process().processId()), SIGKILL);
        // Waits until the killed process is really gone; a new start before that could still meet
        // a live holder.
        QVERIFY(crashed.waitForExit());
        QCOMPARE(crashed.process().exitStatus(), QProcess::CrashExit);
    }
    Program next;
    QVERIFY2(next.waitForOutput(QStringLiteral("Initializing engine")), qPrintable(next.output()));
    QVERIFY(x11Window(QStringLiteral("wait"), mainWindowTitle));
    QVERIFY(x11Window(QStringLiteral("close"), mainWindowTitle));
    QVERIFY(next.waitForExit());
    QVERIFY2(next.process().exitCode() == 0, qPrintable(next.output().right(3000)));
}

void StartupTest::missingMainQmlExitsWithMinusOne()
{
    // This other executable is expected to end by itself without a window, so the test waits for
    // its exit and asks the window tool for nothing.
    Program program(QStringLiteral(CASTWELL_APP_WITHOUT_QML_PATH));
    QVERIFY(program.waitForExit());
    // The text shows that the run got as far as the engine, so the exit code of 255 does not come
    // from an earlier refusal.
    QVERIFY2(program.output().contains(QStringLiteral("Initializing engine")), qPrintable(program.output()));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 255);
}

void StartupTest::everyServiceStartsAgainstLoopback()
{
    const QString services = QStringLiteral("https://127.0.0.1:%1").arg(m_services.serverPort());
    // Counted only while this test's event loop runs, which is in the qWaitFor() below. The waits
    // on the program and on the window tool block without it, and connections made meanwhile stay
    // queued until then.
    int connections = 0;
    connect(&m_services, &QTcpServer::newConnection, this, [&] {
        // Takes everything that is pending, since several connections may have queued up. The
        // sockets are dropped without an answer, as the test needs just their number.
        while (QTcpSocket *socket = m_services.nextPendingConnection()) {
            ++connections;
            socket->deleteLater();
        }
    });

    Program program;
    // This text belongs to the last entry of the expected list, so the wait covers the whole
    // sequence before the log file is read. The program is still running at that point.
    QVERIFY2(program.waitForOutput(QStringLiteral("[Start-up] Version manager:")), qPrintable(program.output()));
    QVERIFY2(x11Window(QStringLiteral("wait"), mainWindowTitle), qPrintable(program.output().right(4000)));

    // In the order the meeting client creates them, after the banner and the crash reporter.
    const QStringList expected = {
        QStringLiteral("[Version manager] INFO: Checking for new update at time:"),
        QStringLiteral("[Update checker] Url to get update: \"") + services
            + QStringLiteral("/api/kavora/rest/pub/releases/generic/default-appId/2.35.3.37032/update/info\""),
        QStringLiteral("    App version: 2.35.3.37032"),
        QStringLiteral("Initializing Sentry."),
        QStringLiteral("Initializing engine"),
        QStringLiteral("[Start-up] Account service client for ") + services,
        QStringLiteral("[Start-up] Google sign-in ready"),
        QStringLiteral("[Start-up] STUN/TURN credential client for ") + services + QStringLiteral("/"),
        QStringLiteral("[Start-up] User settings in ") + qEnvironmentVariable("XDG_CONFIG_HOME"),
        QStringLiteral("void orvel::ProxyUtils::applyProxySettings(bool)"),
        QStringLiteral("[Start-up] System manager: network monitor running"),
        QStringLiteral("[Start-up] Version manager: 2.35.3 build 37032 ; update checks every 3600 s"),
    };
    // From the run's log file, as a user would find it.
    const QStringList files = logFiles();
    QCOMPARE(files.size(), 1);
    QFile log(logFolder().filePath(files.first()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    int at = 0;
    for (const QString &text : expected) {
        while (at < lines.size() && !lines.at(at).contains(text))
            ++at;
        QVERIFY2(at < lines.size(), qPrintable(QStringLiteral("missing or out of order: ") + text));
    }
    // The update check really went to the configured loopback service.
    QVERIFY(QTest::qWaitFor([&] { return connections > 0; }, 10000));

    // The path is whatever follows the label on that line. The loop above has already found such a
    // line, so first() has one to return.
    const QString settingsFile = lines.filter(QStringLiteral("[Start-up] User settings in "))
                                     .first()
                                     .section(QStringLiteral("[Start-up] User settings in "), 1)
                                     .trimmed();
    // Examined while the program is still running, so the file must be private before shutdown.
    QCOMPARE(modeOf(settingsFile), 0600);

    QVERIFY2(x11Window(QStringLiteral("close"), mainWindowTitle), qPrintable(program.output().right(4000)));
    QVERIFY2(program.waitForExit(), qPrintable(program.output()));
    QCOMPARE(program.process().exitCode(), 0);
}

// The user's documents and download folders are made by whatever first
// writes into them, never at start; what the program writes in its own
// folders is the user's alone.
void StartupTest::startMakesNoEmptyFoldersAndKeepsItsFilesPrivate()
{
    const QDir home(CastwellTest::TestEnvironment::current()->root() + QStringLiteral("/home"));
    const QString documents = home.filePath(QStringLiteral("Documents"));
    const QString downloads = home.filePath(QStringLiteral("Downloads"));
    // One folder exists beforehand and the other does not: in the first the test looks for a new
    // subfolder, and for the second it checks that the folder itself has not appeared.
    QVERIFY(QDir().mkpath(documents));
    QFile dirs(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Writes one NAME="path" line per folder, pointing both at the private home of the test.
    dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\nXDG_DOWNLOAD_DIR=\""
               + QFile::encodeName(downloads) + "\"\n");
    // Closed before the program starts, so that it finds the complete file.
    dirs.close();

    {
        // The run is over before the folders are examined, so anything made during shutdown would
        // be noticed too.
        Program program;
        QVERIFY2(x11Window(QStringLiteral("wait"), mainWindowTitle), qPrintable(program.output().right(4000)));
        QVERIFY2(x11Window(QStringLiteral("close"), mainWindowTitle), qPrintable(program.output().right(4000)));
        QVERIFY2(program.waitForExit(), qPrintable(program.output()));
    }
    QVERIFY(!QFileInfo::exists(QDir(documents).filePath(QStringLiteral("fennick_dumps"))));
    QVERIFY(!QFileInfo::exists(downloads));

    const QStringList files = logFiles();
    QCOMPARE(files.size(), 1);
    // Octal modes: 0600 lets the owner alone read and write the file, and 0700 lets the owner
    // alone enter the folder.
    QCOMPARE(modeOf(logFolder().filePath(files.first())), 0600);
    QCOMPARE(modeOf(logFolder().absolutePath()), 0700);
    QCOMPARE(modeOf(logFolder().absoluteFilePath(QStringLiteral(".."))), 0700);
    // The environment is shared by the whole run, so the folder settings are taken away again once
    // the checks have passed.
    QFile::remove(dirs.fileName());
}

int main(int argc, char *argv[])
{
    // Comes before the application object and the test are created, so the test's server and the
    // programs it starts are in the same namespace and can reach each other over loopback.
    CastwellTest::enterLoopbackOnlyNetwork(argv);
    return CastwellTest::runTest<QCoreApplication, StartupTest>(argc, argv);
}
#include "StartupTest.moc"
