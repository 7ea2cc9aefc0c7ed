#include "V4l2Cameras.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace orvel {

namespace {

// The first line of a small attribute file; a null text when it cannot be read.
QString attribute(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Attribute files are a line long; a larger read is not an attribute.
    return QString::fromUtf8(file.readLine(256)).trimmed();
}

int nodeNumber(const QString &entry)
{
    return entry.mid(int(qstrlen("video"))).toInt();
}

} // namespace

QString V4l2Cameras::systemFolder()
{
    return QStringLiteral("/sys/class/video4linux");
}

QStringList V4l2Cameras::names(const QString &folder)
{
    static const QRegularExpression node(QStringLiteral("^video[0-9]{1,3}$"));
    QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const QString &entry) { return !node.match(entry).hasMatch(); }),
                  entries.end());
    std::sort(entries.begin(), entries.end(),
              [](const QString &a, const QString &b) { return nodeNumber(a) < nodeNumber(b); });

    QStringList cameras;
    for (const QString &entry : qAsConst(entries)) {
        const QString path = folder + QLatin1Char('/') + entry;
        // Without an index file (older kernels) each node is a camera.
        const QString index = attribute(path + QStringLiteral("/index"));
        if (!index.isNull() && index != QLatin1String("0"))
            continue;
        const QString name = attribute(path + QStringLiteral("/name"));
        cameras << (name.isEmpty() ? entry : name);
    }
    return cameras;
}

} // namespace orvel
