#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace CastwellTest {

// Fresh, private XDG folders (data, config, cache, runtime) for one test
// process, so tests never read or write the user's real files and can run in
// parallel. The variables are set in this process on construction; child
// processes get them through processEnvironment(). Removed on destruction.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QString root() const;
    QString dataHome() const;
    QString configHome() const;
    QString cacheHome() const;
    QString runtimeDir() const;

    // This process's environment with the folders above.
    QProcessEnvironment processEnvironment() const;

    // The environment the running test set up (the newest one), or null.
    static TestEnvironment *current();

private:
    QTemporaryDir m_root;
    QByteArray m_previous[4];
    TestEnvironment *m_outer = nullptr;
};

} // namespace CastwellTest
