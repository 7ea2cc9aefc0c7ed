#pragma once

#include <QObject>
#include <QString>

class QImage;
class QQuickItem;
class QWindow;

namespace orvel {

// Takes the pictures a user shares as media: the primary screen, the area
// of the desktop a window covers, or a Qt Quick item's rendering. Each is
// written as a PNG file named "screenshot" and the capture time into the
// folder set, and reported by finished(); a null window or item, an empty
// grab or a file that cannot be written is reported by error(). Qt main
// thread; an item's rendering arrives on a later event-loop turn.
class ScreenshotWorker : public QObject
{
    Q_OBJECT

public:
    explicit ScreenshotWorker(QObject *parent = nullptr);
    ~ScreenshotWorker() override;

    // The folder the files go to (the media folder).
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);

public Q_SLOTS:
    void captureScreen();
    void captureWindow(QWindow *window);
    void captureItem(QQuickItem *item);

Q_SIGNALS:
    void finished(bool result, QString filePath);
    void error(QString err);

private:
    void save(const QImage &image);
    QString newFilePath() const;

    QString m_folder;
};

} // namespace orvel
