#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// Puts a rectangle of the desktop into a PNG file named after a braced UUID in
// the temporary folder, for the canvas to place as a picture.
//
// Threads: the windowing system is only asked on the GUI thread, so grab runs
// there (after the caller's delay of kGrabDelayMs that lets the front end hide
// itself); process then encodes and saves on the worker's thread.
class ScreenshotWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr int kGrabDelayMs = 500;

    ScreenshotWorker(int x, int y, int width, int height, QObject *parent = nullptr);

    // GUI thread: takes the picture of the primary screen's rectangle.
    // False without a primary screen or when nothing could be grabbed.
    bool grab();
    // For tests and callers that already hold the picture.
    void setImage(const QImage &image) { m_image = image; }
    // The folder the file goes to; the temporary folder unless set.
    void setFolder(const QString &folder) { m_folder = folder; }

public Q_SLOTS:
    // Worker thread: saves the grabbed picture and reports the path tried.
    void process();

Q_SIGNALS:
    void finished(bool result, QString filePath);
    // Declared; failures are reported through finished.
    void error(QString err);

private:
    int m_x;
    int m_y;
    int m_width;
    int m_height;
    QImage m_image;
    QString m_folder;
};
