/*
 * Points the XDG base folders at a temporary directory for as long as an object lives and puts the
 * old values back afterwards. The constructor saves, creates and sets one variable after another,
 * and the destructor works from the saved values. Objects may nest: each remembers the one that
 * was current before it, so they have to be destroyed in reverse order.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

namespace CastwellTest {

namespace {

// Index i pairs a variable with its folder and with m_previous[i], so both arrays keep the same
// order and length.
const char *const variables[4] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};
const char *const folders[4] = {"data", "config", "cache", "runtime"};

TestEnvironment *currentEnvironment = nullptr;

} // namespace

TestEnvironment *TestEnvironment::current()
{
    return currentEnvironment;
}

TestEnvironment::TestEnvironment()
    : m_root(QDir::tempPath() + QStringLiteral("/castwell-test-XXXXXX"))
    , m_outer(currentEnvironment)
{
    currentEnvironment = this;
    for (int i = 0; i < 4; ++i) {
        m_previous[i] = qgetenv(variables[i]);
        const QString path = m_root.path() + QLatin1Char('/') + QLatin1String(folders[i]);
        QDir().mkpath(path);
        // QStandardPaths insists on a runtime folder only its owner can enter.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(variables[i], QFile::encodeName(path));
    }
}

TestEnvironment::~TestEnvironment()
{
    currentEnvironment = m_outer;
    for (int i = 0; i < 4; ++i) {
        // qgetenv gives an empty array for an unset variable as well as for an empty one; both end
        // up unset here.
        if (m_previous[i].isEmpty())
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], m_previous[i]);
    }
}

QString TestEnvironment::root() const { return m_root.path(); }
QString TestEnvironment::dataHome() const { return m_root.path() + QStringLiteral("/data"); }
QString TestEnvironment::configHome() const { return m_root.path() + QStringLiteral("/config"); }
QString TestEnvironment::cacheHome() const { return m_root.path() + QStringLiteral("/cache"); }
QString TestEnvironment::runtimeDir() const { return m_root.path() + QStringLiteral("/runtime"); }

QProcessEnvironment TestEnvironment::processEnvironment() const
{
    // The values are inserted explicitly, so a child gets this object's folders even while a
    // nested environment has replaced the variables in the process.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    return environment;
}

} // namespace CastwellTest
