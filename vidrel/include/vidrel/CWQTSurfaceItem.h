#pragma once

#include "vidrel/VidrelExport.h"

#include <QPointer>
#include <QQuickItem>

namespace vidrel {
class QTVideoSource;
}

// The QML video surface ("Vidrel" 1.0): draws the latest frame of its source,
// turned by the frame's rotation and scaled to fit the item with its aspect
// ratio kept, centred. Nothing is drawn without a source or a frame. The
// implicit size is the size of the shown picture.
//
// A source has one render item: giving a source to this item takes it away
// from the item that drew it before, whose source becomes null.
class VIDREL_EXPORT CWQTSurfaceItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(vidrel::QTVideoSource *source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit CWQTSurfaceItem(QQuickItem *parent = nullptr);
    ~CWQTSurfaceItem() override;

    vidrel::QTVideoSource *source() const;
    void setSource(vidrel::QTVideoSource *source);

Q_SIGNALS:
    void sourceChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private Q_SLOTS:
    void onFrameChanged();
    void onSourceDestroyed();

private:
    friend class vidrel::QTVideoSource;
    // The source gave its render item to another item, or removed it.
    void detachFromSource();
    void disconnectSource();

    QPointer<vidrel::QTVideoSource> m_source;
};
