#pragma once

#include "contexts/OsInfo.h"

#include <QObject>
#include <QString>

#include <functional>

namespace orvel::cwanalytics {

// One QSysInfo text, or `fallback` when reading it throws.
QString safeSysInfo(const std::function<QString()> &read, const QString &fallback = QStringLiteral("unknown"));

// The operating system facts of the analytics OS context: Qt's system
// information, the screen size class, the desktop theme and the time zone.
// Qt main thread only (it reads the primary screen).
class OsInfoUtils : public QObject
{
    Q_OBJECT

public:
    OsInfoUtils() = default;

    contexts::OsInfo osInfo() const;

    // "mobile", "tablet", "desktop" or "large_screen" for the primary screen;
    // "large_screen" without a screen.
    QString deviceClass() const;
    // The class of a screen of `size` device-independent pixels at the given
    // logical dots per inch (diagonal over the smaller dpi, in inches).
    static QString deviceClass(const QSizeF &size, qreal dpiX, qreal dpiY);

    // "light" or "dark" from the desktop's colour-scheme setting (the
    // freedesktop settings portal), "unknown" when none answers in time.
    QString theme() const;
    // The portal's color-scheme value (1 prefers dark, 2 light, 0 no preference)
    // as a theme; "unknown" for anything else.
    static QString themeFromColorScheme(int colorScheme);

    // The system time zone's id, lower-cased ("europe/london").
    static QString timezone();
};

} // namespace orvel::cwanalytics
