#include "OwnerOnlyFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvel {

namespace {

constexpr QFileDevice::Permissions folderMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions fileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Opens (creating with mode 0600) and makes the file 0600; -1 on failure.
int openOwnerOnly(const QString &path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), flags | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return -1;
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

bool OwnerOnlyFiles::makeFolder(const QString &path)
{
    return QDir().mkpath(path) && QFile::setPermissions(path, folderMode);
}

bool OwnerOnlyFiles::prepareFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path))
        return QFile::setPermissions(path, fileMode);
    // A folder made for the file is the owner's too; one that exists (the
    // user's configuration folder) is left as it is.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        makeFolder(folder);
    const int fd = openOwnerOnly(path, O_WRONLY);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool OwnerOnlyFiles::openForWriting(QFile &file)
{
    const int fd = openOwnerOnly(file.fileName(), O_WRONLY | O_TRUNC);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace orvel
