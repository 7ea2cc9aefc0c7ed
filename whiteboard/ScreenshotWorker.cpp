/*
 * Takes a screen picture in two steps that share m_image: grab fills it, or setImage supplies it,
 * and process then writes it out and emits finished once per call.
 */
#include "ScreenshotWorker.h"

#include "KnownFolders.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QUuid>

ScreenshotWorker::ScreenshotWorker(int x, int y, int width, int height, QObject *parent)
    : QObject(parent)
    , m_x(x)
    , m_y(y)
    , m_width(width)
    , m_height(height)
{
}

bool ScreenshotWorker::grab()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    // Converted at once because a QPixmap belongs to the GUI thread, while a QImage can be encoded
    // on another.
    m_image = screen->grabWindow(0, m_x, m_y, m_width, m_height).toImage();
    return !m_image.isNull();
}

void ScreenshotWorker::process()
{
    if (m_image.isNull()) {
        // No file was attempted, so the path is empty.
        Q_EMIT finished(false, QString());
        return;
    }
    const QString folder = m_folder.isEmpty() ? orvel::standardLocationPath(QStandardPaths::TempLocation) : m_folder;
    const QString path = folder + QDir::separator() + QUuid::createUuid().toString() + QStringLiteral(".png");
    const bool saved = m_image.save(path);
    Q_EMIT finished(saved, path);
}
