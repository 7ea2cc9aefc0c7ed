#pragma once

#include "Cipher.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Last: the X11 headers it brings define names Qt uses.
#include "X11User.h"

// The real program as the front-end tests drive it: its configuration file
// pointing every service at the tests' loopback fixture, the program started
// under the test's private X server, and the X user that looks at the screen
// and types and clicks. Each test file names its own screenshots folder
// (SCREENS_FOLDER) and links what this header needs (x11, xtst, Qt Gui).
// Include it after every Qt header: the X11 headers it brings define names
// Qt uses.
namespace CastwellTest {

// The front end's colours (its style): the primary button, a danger button
// or message, the presenting state and the panels.
inline const QRgb kAccent = qRgb(0x1f, 0x6f, 0xd1);
inline const QRgb kDanger = qRgb(0xc6, 0x28, 0x28);
inline const QRgb kPresenting = qRgb(0x2e, 0x7d, 0x32);
inline const QRgb kPanel = qRgb(0xff, 0xff, 0xff);

class FrontEndProgram
{
public:
    explicit FrontEndProgram(const QSize &screen, const QString &screensFolder)
        : m_user(screen)
        , m_screensFolder(screensFolder)
    {
    }
    ~FrontEndProgram() { stop(); }

    X11User &user() { return m_user; }
    QProcess &process() { return m_program; }

    // Writes the program's enciphered configuration file, the services at
    // baseUrl; extraXml goes inside <config> (e.g. an <xmpp> element of its
    // own, which then replaces the default one).
    bool writeConfiguration(const QString &baseUrl, const QString &extraXml = QString()) const
    {
        const QString folder =
            qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/" ORGANISATION_FOLDER "/CastwellApp");
        const QString xmpp = extraXml.contains(QStringLiteral("<xmpp>"))
            ? QString()
            : QStringLiteral("<xmpp><host>127.0.0.1</host></xmpp>");
        const QString xml = QStringLiteral(
            "<config><rest><host>%1</host><authhost>%1</authhost><stunturnhost>%1</stunturnhost>"
            "<updatehost>%1</updatehost></rest><apcheck><url>%1/info.json</url></apcheck>"
            "<joinkavora><url>%1</url></joinkavora>%2%3</config>")
                                .arg(baseUrl, xmpp, extraXml);
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/ClientSettings.cw"));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(Cipher().encryptWithKey(xml, configurationKeyText()).toLatin1()) > 0;
    }

    // Starts the program in English with the test's environment; extra
    // variables (name=value) are added on top.
    bool start(const QProcessEnvironment &extra = QProcessEnvironment())
    {
        if (!m_temp.isValid())
            return false;
        QProcessEnvironment environment = TestEnvironment::current()->processEnvironment();
        // A temporary folder of its own keeps its single-instance key apart from other runs.
        environment.insert(QStringLiteral("TMPDIR"), m_temp.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_GB"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8"));
        environment.insert(extra);
        m_program.setProcessEnvironment(environment);
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        QDir().mkpath(m_screensFolder);
        m_program.setStandardOutputFile(logPath());
        m_program.start(QStringLiteral(CASTWELL_APP_PATH), QStringList());
        return m_program.waitForStarted(10000);
    }

    void stop()
    {
        if (m_program.state() == QProcess::NotRunning)
            return;
        m_program.terminate();
        if (!m_program.waitForFinished(10000))
            m_program.kill();
        m_program.waitForFinished(5000);
    }

    // The end of what the program wrote, for failure messages.
    QString output(int characters = 6000) const
    {
        QFile log(logPath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).right(characters) : QString();
    }

    // Saves what the screen shows as <screens folder>/<name>.png and returns it.
    QImage screen(const QString &name)
    {
        const QImage picture = m_user.look();
        QDir().mkpath(m_screensFolder);
        picture.save(m_screensFolder + QStringLiteral("/%1.png").arg(name));
        return picture;
    }

    // Waits until the screen shows what the check looks for.
    bool waitFor(const std::function<bool(const QImage &)> &check, int timeoutMs, QImage *seen = nullptr)
    {
        return QTest::qWaitFor(
            [&] {
                const QImage picture = m_user.look();
                if (seen)
                    *seen = picture;
                return check(picture);
            },
            timeoutMs);
    }

private:
    static QString configurationKeyText()
    {
        QFile file(QStringLiteral(CASTWELL_SERVER_KEY_PATH));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromLatin1(QSslKey(&file, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey).toPem());
    }
    QString logPath() const { return m_screensFolder + QStringLiteral("/program.log"); }

    X11User m_user;
    QString m_screensFolder;
    QProcess m_program;
    QTemporaryDir m_temp;
};

} // namespace CastwellTest
