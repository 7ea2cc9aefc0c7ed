#pragma once

#include <cwrtc/CaptureSource.h>

#include <QSet>
#include <QSharedPointer>
#include <QThread>

#include <memory>

namespace webrtc {
class DesktopCaptureOptions;
}

namespace cwrtc {

// Finds the screens and windows that can be shared, about once a second, on
// a thread of its own that runs only between start and stop. Each source is
// announced (sourceChanged with isAdded true) once its live thumbnail, fed by
// a small capturer of its own, is attached; title changes come as
// updateTitle, and a source that disappears, or every source when the
// discovery stops, as sourceChanged with isAdded false. Signals are emitted on
// the discovery thread; the sources they carry live on this object's thread
// (the GUI thread), where their titles are also updated.
class CaptureSourcesManager : public QThread
{
    Q_OBJECT

public:
    explicit CaptureSourcesManager(QObject *parent = nullptr);
    // Stops the discovery and waits for its thread.
    ~CaptureSourcesManager() override;

    // Starts the discovery; nothing when it runs already. A discovery that is
    // still ending after stop is waited for, then started afresh, so every
    // current source is announced again.
    void start();
    // Asks the discovery to end; does not wait.
    void stop();
    // Windows never offered (the program's own: sharing them would show the
    // picker itself, or mirror the meeting into itself). Any thread.
    void setExcludedWindows(const QSet<qint64> &windowIds);

Q_SIGNALS:
    void sourceChanged(QSharedPointer<cwrtc::CaptureSource> source, bool isAdded);
    void updateTitle(QSharedPointer<cwrtc::CaptureSource> source);
    void createVideoSink(int id);

protected:
    void run() override;

private Q_SLOTS:
    void onCreateVideoSink(int id);

private:
    // The discovery thread's steps.
    void pollOnce(const webrtc::DesktopCaptureOptions &options);
    void addCapturer(int id, CaptureSource::SourceType type);
    void handleEvents();
    void sinkReady(const int id, VideoSource *sink);
    void removeCapturer(const int id);
    static void dropSink(VideoSource *sink);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace cwrtc
