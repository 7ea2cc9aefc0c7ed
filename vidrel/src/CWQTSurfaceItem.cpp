/*
 * Shows a source's latest frame as a scene-graph node. Every change of frame or source goes
 * through onFrameChanged, which only requests a repaint; updatePaintNode then pulls whatever frame
 * the source holds at that moment. The item and its source point at each other, so changing the
 * source, losing it and destroying the item each undo the link.
 */
#include "vidrel/CWQTSurfaceItem.h"

#include "FrameNode.h"
#include "vidrel/QTVideoSource.h"
#include "vidrel/VideoDataFrame.h"

using vidrel::FrameNode;
using vidrel::QTVideoSource;

CWQTSurfaceItem::CWQTSurfaceItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode.
    setFlag(ItemHasContents);
}

CWQTSurfaceItem::~CWQTSurfaceItem()
{
    if (m_source) {
        disconnectSource();
        m_source->releaseRenderItem(this);
    }
}

QTVideoSource *CWQTSurfaceItem::source() const
{
    return m_source.data();
}

void CWQTSurfaceItem::setSource(QTVideoSource *source)
{
    if (m_source == source)
        return;
    if (m_source) {
        disconnectSource();
        m_source->releaseRenderItem(this);
    }
    m_source = source;
    if (m_source) {
        connect(m_source, &QTVideoSource::frameChanged, this, &CWQTSurfaceItem::onFrameChanged);
        connect(m_source, &QObject::destroyed, this, &CWQTSurfaceItem::onSourceDestroyed);
        // Called once m_source is set, since it emits renderItemChanged and may detach another
        // item.
        m_source->attachRenderItem(this);
    }
    onFrameChanged();
    Q_EMIT sourceChanged();
}

void CWQTSurfaceItem::detachFromSource()
{
    if (!m_source)
        return;
    disconnectSource();
    // No releaseRenderItem here: the source has already cleared or replaced its own pointer.
    m_source.clear();
    onFrameChanged();
    Q_EMIT sourceChanged();
}

void CWQTSurfaceItem::disconnectSource()
{
    disconnect(m_source, nullptr, this, nullptr);
}

void CWQTSurfaceItem::onSourceDestroyed()
{
    m_source.clear();
    onFrameChanged();
    Q_EMIT sourceChanged();
}

void CWQTSurfaceItem::onFrameChanged()
{
    // Frames may come faster than the screen refreshes; only the one held
    // when the scene graph next syncs is converted.
    const std::shared_ptr<vidrel::VideoDataFrame> frame = m_source ? m_source->frame() : nullptr;
    if (frame && frame->hasPixels()) {
        const int rotation = vidrel::normalizedRotation(frame->rotation());
        const QSizeF picture(frame->width(), frame->height());
        // A 1280x720 frame turned by 90 gives 720x1280. A frame without pixels leaves the last
        // implicit size.
        setImplicitSize(rotation % 180 ? picture.height() : picture.width(),
                        rotation % 180 ? picture.width() : picture.height());
    }
    update();
}

QSGNode *CWQTSurfaceItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Runs on the render thread while the GUI thread is blocked, so reading the
    // source pointer is safe; the frame itself is read under the source's lock.
    auto *node = static_cast<FrameNode *>(oldNode);
    const std::shared_ptr<vidrel::VideoDataFrame> frame = m_source ? m_source->frame() : nullptr;
    const QRectF bounds = boundingRect();
    if (!frame || !frame->hasPixels() || bounds.isEmpty()) {
        // When null is returned, deleting the old node is up to the item.
        delete node;
        return nullptr;
    }
    if (!node)
        node = new FrameNode(window());
    // setFrame goes first because layout reads size and rotation from the node's frame.
    node->setFrame(frame);
    node->layout(bounds);
    return node;
}
