/*
 * Reads the computer's maker and model from two small kernel files and packs them into the device
 * context, with "unknown" standing in for whatever cannot be read.
 */
#include "DeviceInfoUtils.h"

#include <QDir>
#include <QFile>

namespace orvel::cwanalytics {

namespace {
// DMI texts are short; a longer read means the path is not a DMI attribute.
constexpr qint64 maximumPropertyLength = 256;
} // namespace

QPair<QString, QString> DeviceInfoUtils::queryComputerSystem(const QString &folder)
{
    const QDir dmi(folder);
    return {dmiProperty(dmi.filePath(QStringLiteral("sys_vendor"))),
            dmiProperty(dmi.filePath(QStringLiteral("product_name")))};
}

QString DeviceInfoUtils::dmiProperty(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("unknown");
    // A longer line is cut at the limit, not rejected. Trimming removes the line's newline, so a
    // blank line ends up empty and becomes "unknown".
    const QString text = QString::fromUtf8(file.readLine(maximumPropertyLength)).trimmed();
    return text.isEmpty() ? QStringLiteral("unknown") : text;
}

contexts::DeviceInfo DeviceInfoUtils::deviceInfo() const
{
    const QPair<QString, QString> system = queryComputerSystem();
    return contexts::DeviceInfo(system.first.toUtf8().toStdString(), system.second.toUtf8().toStdString());
}

} // namespace orvel::cwanalytics
