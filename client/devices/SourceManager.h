#pragma once

#include <cwrtc/CaptureSource.h>
#include <cwrtc/CaptureSourcesManager.h>

#include <QObject>
#include <QSharedPointer>
#include <QSize>

namespace cwrtc {
class CaptureSourcesModel;
}

namespace orvel {

// The screens and windows this computer can share, the one the user picked,
// and whether the computer's sound goes with it. The connection owns one and
// the source dialog shows its two models; the WebRTC session asks it whether
// the pick is the primary screen, the only source touch-back input may drive.
//
// Main thread. The media engine's discovery reports from its own thread; its
// reports reach this object as queued calls, so the models change only here.
class SourceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cwrtc::CaptureSourcesModel *availableScreens READ availableScreens NOTIFY availableScreensChanged)
    Q_PROPERTY(cwrtc::CaptureSourcesModel *availableWindows READ availableWindows NOTIFY availableWindowsChanged)
    Q_PROPERTY(cwrtc::CaptureSource::SourceType selectedSourceType READ selectedSourceType NOTIFY
                   selectedSourceTypeChanged)
    Q_PROPERTY(int selectedSourceId READ selectedSourceId NOTIFY selectedSourceIdChanged)
    Q_PROPERTY(int primaryScreenCapture READ primaryScreenCapture NOTIFY primaryScreenCaptureChanged)
    Q_PROPERTY(bool shareAudio READ shareAudio WRITE setShareAudio NOTIFY shareAudioChanged)

public:
    // The primary screen starts picked.
    explicit SourceManager(QObject *parent = nullptr);
    ~SourceManager() override;

    cwrtc::CaptureSourcesModel *availableScreens() const { return m_screens; }
    cwrtc::CaptureSourcesModel *availableWindows() const { return m_windows; }
    cwrtc::CaptureSource::SourceType selectedSourceType() const { return m_selectedSourceType; }
    int selectedSourceId() const { return m_selectedSourceId; }
    // True exactly when the pick is the screen that is primary now.
    bool primaryScreenCapture() const;
    bool shareAudio() const { return m_shareAudio; }
    void setShareAudio(bool shareAudio);

    // Clears the pick and starts the discovery (the source dialog opens).
    Q_INVOKABLE void start();
    // Ends the discovery, which takes its sources out of the models.
    Q_INVOKABLE void stop();
    // Pick the source at that row; a row outside the model keeps the pick.
    Q_INVOKABLE void selectScreen(int index);
    Q_INVOKABLE void selectWindow(int index);

Q_SIGNALS:
    void availableScreensChanged();
    void availableWindowsChanged();
    void shareAudioChanged();
    void selectedSourceTypeChanged();
    void selectedSourceIdChanged();
    void primaryScreenCaptureChanged();
    void screenRecordingPermissionNotGranted();
    // The picked screen's size, each time a screen is picked.
    void selectedScreenSize(QSize size);

protected Q_SLOTS:
    void onCaptureSourceChanged(QSharedPointer<cwrtc::CaptureSource> source, bool isAdded);
    void onUpdateTitle(QSharedPointer<cwrtc::CaptureSource> source);

private:
    // Names every listed screen by its number, position and size.
    void nameScreens();
    cwrtc::CaptureSourcesModel *modelFor(const cwrtc::CaptureSource &source) const;
    // False, with the warning, when the row holds no source.
    bool select(cwrtc::CaptureSourcesModel *model, int index, const char *missing, const char *signature);
    void setSelectedSourceType(cwrtc::CaptureSource::SourceType type);
    void setSelectedSourceId(int id);

    cwrtc::CaptureSourcesManager m_captureSources;
    cwrtc::CaptureSourcesModel *m_screens;
    cwrtc::CaptureSourcesModel *m_windows;
    cwrtc::CaptureSource::SourceType m_selectedSourceType = cwrtc::CaptureSource::SCREEN;
    int m_selectedSourceId = -1;
    bool m_shareAudio = false;
};

} // namespace orvel
