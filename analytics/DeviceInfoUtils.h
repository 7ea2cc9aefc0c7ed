#pragma once

#include "contexts/DeviceInfo.h"

#include <QObject>
#include <QPair>
#include <QString>

namespace orvel::cwanalytics {

// The analytics device context: the computer's maker and model as the
// firmware's DMI tables give them to the kernel.
class DeviceInfoUtils : public QObject
{
    Q_OBJECT

public:
    DeviceInfoUtils() = default;

    // (manufacturer, model) from `folder`'s sys_vendor and product_name; a
    // missing, unreadable or empty file gives "unknown" for its field.
    static QPair<QString, QString> queryComputerSystem(const QString &folder = QStringLiteral("/sys/class/dmi/id"));
    // The first line of `path`, trimmed; "unknown" when there is none.
    static QString dmiProperty(const QString &path);

    contexts::DeviceInfo deviceInfo() const;
};

} // namespace orvel::cwanalytics
