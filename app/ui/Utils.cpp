/*
 * Gives QML its scaling, screen sizes, file URL checks and clipboard access. The scale factor and
 * touch flag are computed once in the constructor, while the size methods ask for the primary
 * screen on each call. The methods with "scaled" in their name return device-independent pixels,
 * width and height physical ones.
 */
#include "Utils.h"

#include "PasswordFieldAccessible.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTouchDevice>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace orvel {

namespace {

const QString fileScheme = QStringLiteral("file://");

QSize primaryScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the size is -1 x -1, which counts as empty and so leads to a scale factor
    // of 1.
    return screen ? screen->geometry().size() : QSize();
}

QSize physicalSize(const QScreen *screen)
{
    // A geometry of 1280x720 at a ratio of 1.5 gives 1920x1080.
    return screen ? screen->geometry().size() * screen->devicePixelRatio() : QSize();
}

bool hasTouchScreen()
{
    const auto devices = QTouchDevice::devices();
    return std::any_of(devices.cbegin(), devices.cend(),
                       [](const QTouchDevice *device) { return device->type() == QTouchDevice::TouchScreen; });
}

} // namespace

Utils::Utils(QObject *parent)
    : Utils(primaryScreenSize(), parent)
{
}

Utils::Utils(const QSize &screenSize, QObject *parent)
    : QObject(parent)
    , m_scaleFactor(scaleFactorFor(screenSize))
    , m_touchScreen(hasTouchScreen())
{
}

double Utils::scaleFactorFor(const QSize &screenSize)
{
    if (screenSize.isEmpty())
        return 1.0;
    // Comparing long with long side makes rotation irrelevant: 1080x1920 also gives 1. The smaller
    // ratio keeps a 1920x1080 layout within both sides, so 2560x1080 gives min(1.33, 1) = 1.
    const double longSide = std::max(screenSize.width(), screenSize.height());
    const double shortSide = std::min(screenSize.width(), screenSize.height());
    return std::min(longSide / 1920.0, shortSide / 1080.0);
}

double Utils::scale(int value) const
{
    // Rounding up keeps thin lines visible: at a factor of 0.5, 1 becomes 1 and 3 becomes 2.
    return std::ceil(value * m_scaleFactor);
}

double Utils::scaleFont(int value) const
{
    return scale(value);
}

int Utils::scaledWidth() const
{
    return primaryScreenSize().width();
}

int Utils::scaledHeight() const
{
    return primaryScreenSize().height();
}

int Utils::width() const
{
    return physicalSize(QGuiApplication::primaryScreen()).width();
}

int Utils::height() const
{
    return physicalSize(QGuiApplication::primaryScreen()).height();
}

bool Utils::isBackgroundValid(const QString &file) const
{
    if (!file.startsWith(fileScheme))
        return false;
    QFile background(QUrl(file).toLocalFile());
    // A file that cannot be read is no background, whatever its size.
    if (!background.open(QIODevice::ReadOnly))
        return false;
    // A file of exactly the limit is still accepted.
    return background.size() <= maxBackgroundBytes;
}

bool Utils::isLocalFile(const QString &path) const
{
    // Judges the form of the URL alone; the file need not exist.
    return path.startsWith(fileScheme) && QUrl(path).isLocalFile();
}

void Utils::hideTypedTextFromAssistiveTechnology(QObject *field) const
{
    PasswordFieldAccessible::takeOver(field);
}

void Utils::copyToClipboard(const QString &text) const
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

int Utils::primaryDisplayIndex()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    // The cast only matches the list's element type; the screen is not changed.
    return primary ? QGuiApplication::screens().indexOf(const_cast<QScreen *>(primary)) : -1;
}

QSize Utils::displaySize(int index)
{
    const auto screens = QGuiApplication::screens();
    // Negative indexes fall back too, so the -1 of primaryDisplayIndex can be passed on.
    if (index < 0 || index >= screens.size())
        return physicalSize(QGuiApplication::primaryScreen());
    return physicalSize(screens.at(index));
}

} // namespace orvel
