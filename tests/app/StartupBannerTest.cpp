/*
 * Runs the startup banner once and checks what it added to the log file. initTestCase() makes a
 * fresh key, writes an enciphered configuration, calls the banner and keeps the new log lines
 * twice: all of them, and just the banner's labelled ones. The test methods read those two lists
 * and start nothing themselves, so they depend on initTestCase() alone and not on each other.
 */
#include "Cipher.h"
#include "Globals.h"
#include "VersionManager.h"

#include "TestMain.h"

#include <QProcess>
#include <QRegularExpression>

using orvel::Globals;

namespace {

// A log file that cannot be opened counts as no lines, so a count taken before the file exists is
// 0.
QStringList logLines()
{
    QFile file(Globals::instance()->logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The message part of a log line ("date|level|thread|message").
QString messageOf(const QString &line)
{
    // Takes everything from the fourth field on, so a message that itself contains a bar stays
    // whole.
    return line.section(QLatin1Char('|'), 3);
}

} // namespace

// The banner opens the configuration: one configuration per process, so this
// test runs the banner once, over a file with a configured name and a
// production XMPP host.
class StartupBannerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void bannerHasNineAlignedLines();
    void bannerShowsTheConfiguration();
    void logFileKeepsTheBuiltInName();
    void bannerStartsTheUpdateCheck();

private:
    QStringList m_linesBeforeBanner;
    QStringList m_banner;
};

void StartupBannerTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Test Maker Ltd"));
    QCoreApplication::setApplicationName(QStringLiteral("CastwellApp"));
    Globals *globals = Globals::instance();
    const QString keyPath = QDir(qEnvironmentVariable("XDG_CACHE_HOME")).filePath(QStringLiteral("server-key.pem"));
    QCOMPARE(QProcess::execute(QStringLiteral(OPENSSL_EXECUTABLE),
                               {QStringLiteral("genrsa"), QStringLiteral("-traditional"), QStringLiteral("-out"), keyPath,
                                QStringLiteral("2048")}),
             0);
    // The key has to be loaded before the configuration is written, because serverKeyPem() below
    // supplies the text it is enciphered under.
    globals->loadServerKey(keyPath);
    globals->setSettingsFileName(QStringLiteral("ClientSettings.cw"));
    // The banner's version comes from the version manager, whose creation
    // sends the first update check: to loopback, where nothing answers.
    const QString updateHost = QStringLiteral("https://127.0.0.1:9");
    QFile file(globals->settingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Cipher()
                   .encryptWithKey(QStringLiteral("<config><xmpp><host>xmpp.production.example</host></xmpp>"
                                                  "<rest><updatehost>%1</updatehost></rest>"
                                                  "<app><name>Configured Room App</name></app></config>")
                                       .arg(updateHost),
                                   globals->serverKeyPem())
                   .toLatin1());
    // Closing flushes the text to disk before the banner call opens the configuration.
    file.close();

    // The count marks where the new lines begin: with 5 lines already there, mid(5) returns just
    // those written by the two calls below.
    const int before = logLines().size();
    orvel::VersionManager::instance();
    globals->logStartupBanner(orvel::VersionManager::fullVersion());
    m_banner = logLines().mid(before);
    m_linesBeforeBanner = m_banner;
    // The configuration store logs while opening; the banner is the debug lines with a label.
    const QRegularExpression label(QStringLiteral("^\\|DEBUG\\|[^|]*\\|(    App start\\.\\.\\. |[ A-Za-z]{15}: )"));
    // remove_if keeps the order of the lines that stay, which the tests rely on when they pick
    // banner lines by index.
    m_banner.erase(std::remove_if(m_banner.begin(), m_banner.end(),
                                  [&](const QString &line) {
                                      return !label.match(line.mid(line.indexOf(QLatin1Char('|')))).hasMatch();
                                  }),
                   m_banner.end());
}

void StartupBannerTest::bannerHasNineAlignedLines()
{
    const QStringList labels = {QStringLiteral("    App start... "), QStringLiteral("      Init time: "),
                                QStringLiteral("       App name: "), QStringLiteral("    App version: "),
                                QStringLiteral("    Environment: "), QStringLiteral("Release flavour: "),
                                QStringLiteral("Release channel: "), QStringLiteral("             OS: "),
                                QStringLiteral("     OS version: ")};
    QCOMPARE(m_banner.size(), labels.size());
    for (int i = 0; i < labels.size(); ++i) {
        const QString message = messageOf(m_banner.at(i));
        QVERIFY2(message.startsWith(labels.at(i)), qPrintable(message));
        // A label of 17 characters is followed by a value padded to at least 24, so the shortest
        // line allowed has 41.
        QVERIFY2(message.size() >= 17 + 24, qPrintable(message));
    }
    // The first line has no value, yet it is padded like the others: its label and then 24 spaces.
    QCOMPARE(messageOf(m_banner.at(0)), QStringLiteral("    App start... ") + QString(24, QLatin1Char(' ')));
    const QString initTime = messageOf(m_banner.at(1)).mid(17).trimmed();
    QVERIFY(QDateTime::fromString(initTime, QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).isValid());
}

void StartupBannerTest::bannerShowsTheConfiguration()
{
    QCOMPARE(messageOf(m_banner.at(2)).mid(17).trimmed(), QStringLiteral("Configured Room App"));
    // Compared with its padding: the version has 12 characters, so 12 spaces must follow it. The
    // name above and the system below are compared trimmed, which leaves their padding to the
    // length check in the alignment test.
    QCOMPARE(messageOf(m_banner.at(3)).mid(17), QStringLiteral("2.35.3.37032").leftJustified(24));
    QCOMPARE(messageOf(m_banner.at(4)).mid(17), QStringLiteral("Production").leftJustified(24));
    QCOMPARE(messageOf(m_banner.at(5)).mid(17), QStringLiteral("vanilla").leftJustified(24));
    QCOMPARE(messageOf(m_banner.at(6)).mid(17), QStringLiteral("released").leftJustified(24));
    QCOMPARE(messageOf(m_banner.at(7)).mid(17).trimmed(), QSysInfo::productType());
}

void StartupBannerTest::logFileKeepsTheBuiltInName()
{
    // Opening the configuration replaced the application name set in initTestCase(), while the log
    // file still begins with the earlier one.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Configured Room App"));
    QVERIFY(QFileInfo(Globals::instance()->logFilePath()).fileName().startsWith(QStringLiteral("CastwellApp")));
}

void StartupBannerTest::bannerStartsTheUpdateCheck()
{
    // Everything the banner call wrote up to its first line.
    const int bannerStart = m_linesBeforeBanner.indexOf(m_banner.first());
    const QStringList before = m_linesBeforeBanner.mid(0, bannerStart);
    QCOMPARE(before.filter(QStringLiteral("[Version manager] INFO: Checking for new update at time:")).size(), 1);
    // The address joins the configured update host with the full version, and a count of exactly 1
    // also rules out a second check before the banner.
    QCOMPARE(before.filter(QStringLiteral("https://127.0.0.1:9/api/kavora/rest/pub/releases/generic/default-appId/"
                                          "2.35.3.37032/update/info")).size(), 1);
}

CASTWELL_TEST_MAIN(StartupBannerTest)
#include "StartupBannerTest.moc"
