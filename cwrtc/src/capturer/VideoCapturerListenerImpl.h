#pragma once

#include "VideoCapturerListener.h"

#include <QObject>
#include <QSize>

namespace cwrtc {

// Turns a capture module's reports into Qt signals. The signals are emitted
// on the thread the module reports on (its capture thread, or the thread
// that adds the listener): connect receivers queued.
class VideoCapturerListenerImpl : public QObject, public VideoCapturerListener
{
    Q_OBJECT

public:
    explicit VideoCapturerListenerImpl(QObject *parent = nullptr);

    void onCaptureFailed(const int &sourceId) override;
    void onResolutionChanged(const int &width, const int &height) override;

Q_SIGNALS:
    void capturerError();
    void resolutionChanged(QSize resolution);
};

} // namespace cwrtc
