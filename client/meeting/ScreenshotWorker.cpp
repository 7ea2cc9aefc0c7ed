/*
 * Grabs a picture of the screen, of the desktop area under a window, or of a Qt Quick item, and
 * stores it as a PNG. The three capture slots check their input, then meet in save(), which picks
 * a fresh file name, creates the folder and writes the file. Screen and window grabs are saved
 * before the slot returns, while an item's picture is saved when its grab result signals that it
 * is ready. The folder has to be set beforehand, or the capture ends in error().
 */
#include "ScreenshotWorker.h"

#include "OwnerOnlyFiles.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QScreen>
#include <QWindow>

namespace orvel {

ScreenshotWorker::ScreenshotWorker(QObject *parent)
    : QObject(parent)
{
}

ScreenshotWorker::~ScreenshotWorker() = default;

void ScreenshotWorker::setFolder(const QString &folder)
{
    m_folder = folder;
}

void ScreenshotWorker::captureScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        Q_EMIT error(QStringLiteral("There is no screen to capture."));
        return;
    }
    // Window id 0 stands for the whole desktop of this screen.
    save(screen->grabWindow(0).toImage());
}

void ScreenshotWorker::captureWindow(QWindow *window)
{
    if (!window) {
        Q_EMIT error(QStringLiteral("There is no window to capture."));
        return;
    }
    // A window without a screen of its own falls back to the primary one.
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        Q_EMIT error(QStringLiteral("There is no screen to capture."));
        return;
    }
    // The desktop under the window's frame, in the coordinates of the
    // screen's own desktop window.
    const QRect area = window->frameGeometry().translated(-screen->geometry().topLeft());
    // With a screen starting at x = 1920 and a window frame at x = 2000, the grab starts at x =
    // 80.
    save(screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage());
}

void ScreenshotWorker::captureItem(QQuickItem *item)
{
    if (!item) {
        Q_EMIT error(QStringLiteral("There is no item to capture."));
        return;
    }
    const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage();
    if (!grab) {
        Q_EMIT error(QStringLiteral("The item cannot be captured."));
        return;
    }
    // The result may outlive this worker; it only reports while the worker
    // is there.
    QPointer<ScreenshotWorker> self(this);
    // The lambda's copy of the shared pointer keeps the grab result alive until it is ready;
    // without it the result would be destroyed when this method returns and the signal would never
    // come.
    connect(grab.data(), &QQuickItemGrabResult::ready, this, [self, grab]() {
        if (self)
            self->save(grab->image());
    });
}

void ScreenshotWorker::save(const QImage &image)
{
    if (image.isNull()) {
        Q_EMIT error(QStringLiteral("The capture is empty."));
        return;
    }
    const QString filePath = newFilePath();
    // A capture of the user's screen is the user's alone (0600).
    QFile file(filePath);
    // The order matters: an empty path stops the chain first, the folder must exist before the
    // file is opened, and the image is encoded only into an open file.
    if (filePath.isEmpty() || !QDir().mkpath(QFileInfo(filePath).absolutePath())
        || !OwnerOnlyFiles::openForWriting(file) || !image.save(&file, "PNG")) {
        // A failed write can leave a partial picture behind, so it is removed before the error is
        // reported.
        file.remove();
        Q_EMIT error(QStringLiteral("Cannot write the capture to %1.").arg(filePath));
        return;
    }
    Q_EMIT finished(true, filePath);
}

QString ScreenshotWorker::newFilePath() const
{
    // Without a folder the path stays empty, which save() reports as an error.
    if (m_folder.isEmpty())
        return QString();
    const QDir folder(m_folder);
    const QString stem =
        QStringLiteral("screenshot") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    // Two captures within one millisecond keep both pictures.
    QString name = stem + QStringLiteral(".png");
    // If the plain name is taken, "-1" is tried, then "-2", until a name is free.
    for (int suffix = 1; folder.exists(name); ++suffix)
        name = stem + QStringLiteral("-%1.png").arg(suffix);
    return folder.absoluteFilePath(name);
}

} // namespace orvel
