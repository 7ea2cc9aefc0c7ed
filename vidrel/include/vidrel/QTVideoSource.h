#pragma once

#include "vidrel/VidrelExport.h"

#include <QMutex>
#include <QObject>
#include <QPointer>

#include <memory>

class CWQTSurfaceItem;

namespace vidrel {

class VideoDataFrame;

// The Qt side of a video stream: holds the latest frame for the one surface
// item that draws it (its render item). Producers push frames with setFrame;
// a CWQTSurfaceItem whose source is this object attaches itself as the render
// item and draws each new frame with its rotation.
//
// setFrame and frame may be called from any thread. The other operations
// belong to the thread the object lives on, which must be the thread of its
// render item (the GUI thread).
class VIDREL_EXPORT QTVideoSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *renderItem READ renderItem NOTIFY renderItemChanged)

public:
    explicit QTVideoSource(QObject *parent = nullptr);
    ~QTVideoSource() override;

    // Makes frame the one to show; a null frame shows nothing.
    void setFrame(const std::shared_ptr<VideoDataFrame> &frame);
    std::shared_ptr<VideoDataFrame> frame() const;

    // Drops the held frame: the render item shows nothing until the next frame.
    void flush();
    // Detaches the render item: it stops drawing this source and its source
    // property becomes null. Frames pushed later are held but not drawn there.
    void removeRenderItem();

    QObject *renderItem() const;

Q_SIGNALS:
    void renderItemChanged();
    // A new frame (or none) is to be shown; emitted on the thread of setFrame or flush.
    void frameChanged();

private:
    friend class ::CWQTSurfaceItem;
    void attachRenderItem(CWQTSurfaceItem *item);
    void releaseRenderItem(CWQTSurfaceItem *item);

    mutable QMutex m_frameMutex;
    std::shared_ptr<VideoDataFrame> m_frame; // guarded by m_frameMutex
    QPointer<CWQTSurfaceItem> m_renderItem;
};

} // namespace vidrel
