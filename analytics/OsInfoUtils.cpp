/*
 * Gathers the operating system context: system type, kernel and version from QSysInfo, a device
 * class from the screen's physical size, the light or dark theme from the desktop portal, and the
 * time zone. Each source that may be absent has a fallback, so a missing screen or portal still
 * yields a complete context.
 */
#include "OsInfoUtils.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QTimeZone>

#include <cmath>
#include <exception>

namespace orvel::cwanalytics {

namespace {

const QString unknown = QStringLiteral("unknown");
// A desktop without a settings portal must not hold up the start of reporting.
constexpr int portalTimeoutMs = 1000;

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

// The portal wraps the setting in a variant inside the reply's variant.
QVariant unwrapped(QVariant value)
{
    // Loops so that any depth of wrapping is removed, including none.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

QString safeSysInfo(const std::function<QString()> &read, const QString &fallback)
{
    // Only exceptions derived from std::exception turn into the fallback.
    try {
        return read();
    } catch (const std::exception &) {
        return fallback;
    }
}

contexts::OsInfo OsInfoUtils::osInfo() const
{
    // The fifth value is not looked up and is always "unknown".
    return contexts::OsInfo(utf8(safeSysInfo(&QSysInfo::productType)), utf8(safeSysInfo(&QSysInfo::kernelVersion)),
                            utf8(safeSysInfo(&QSysInfo::productVersion)), utf8(deviceClass()), utf8(unknown),
                            utf8(theme()), utf8(timezone()));
}

QString OsInfoUtils::deviceClass() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QStringLiteral("large_screen");
    return deviceClass(screen->size(), screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
}

QString OsInfoUtils::deviceClass(const QSizeF &size, qreal dpiX, qreal dpiY)
{
    // Pixels over dots per inch give inches: 1920x1080 at 96 dpi has a diagonal of about 2203
    // pixels, or 22.9 inches, hence "desktop". The lower of the two densities is used, which gives
    // the larger estimate.
    const double diagonal = std::sqrt(size.width() * size.width() + size.height() * size.height());
    const float inches = float(diagonal / std::min(dpiX, dpiY));
    // Every comparison with a value that is not a number is false.
    if (inches <= 7.0f)
        return QStringLiteral("mobile");
    if (inches <= 12.0f)
        return QStringLiteral("tablet");
    if (inches <= 32.0f)
        return QStringLiteral("desktop");
    // Also reached when the density is 0, since the result is then infinite or not a number.
    return QStringLiteral("large_screen");
}

QString OsInfoUtils::theme() const
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return unknown;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    // Blocks the calling thread until the reply or the timeout. A missing portal or a timeout
    // comes back as an error message, which the type check below turns into "unknown".
    const QDBusMessage reply = bus.call(call, QDBus::Block, portalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return unknown;
    const QVariant value = unwrapped(reply.arguments().constFirst());
    bool isNumber = false;
    // A failed conversion also returns 0, which would read as "light"; the flag tells the two
    // apart.
    const int colorScheme = value.toInt(&isNumber);
    return isNumber ? themeFromColorScheme(colorScheme) : unknown;
}

QString OsInfoUtils::themeFromColorScheme(int colorScheme)
{
    switch (colorScheme) {
    case 1: return QStringLiteral("dark");
    case 0: // no preference: the desktop's default look, which is light
    case 2: return QStringLiteral("light");
    default: return unknown;
    }
}

QString OsInfoUtils::timezone()
{
    // Lower-cased, so "Europe/Paris" is reported as "europe/paris".
    return QString::fromUtf8(QTimeZone::systemTimeZoneId().toLower());
}

} // namespace orvel::cwanalytics
