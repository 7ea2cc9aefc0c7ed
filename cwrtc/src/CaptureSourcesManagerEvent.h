#pragma once

#include <QObject>

namespace cwrtc {

class VideoSource;

// Work handed from the GUI thread to the discovery thread.
class CaptureSourcesManagerEvent : public QObject
{
    Q_OBJECT

public:
    enum Type { None = 0, SinkReady = 1 };

    explicit CaptureSourcesManagerEvent(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // SinkReady: the new thumbnail of source id.
    VideoSource *sink = nullptr;
    int id = -1;
    int type = None;
};

} // namespace cwrtc
