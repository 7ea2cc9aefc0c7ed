/*
 * Keeps the newest frame under a mutex and tracks which item draws it. A new frame replaces the
 * old one without queueing, and the signal carries no frame: receivers fetch it through frame().
 * The render item pointer has no lock.
 */
#include "vidrel/QTVideoSource.h"

#include "vidrel/CWQTSurfaceItem.h"
#include "vidrel/VideoDataFrame.h"

#include <QMutexLocker>

namespace vidrel {

QTVideoSource::QTVideoSource(QObject *parent)
    : QObject(parent)
{
    // Producers hand frames over in queued signals under these names.
    static const bool registered = [] {
        qRegisterMetaType<std::shared_ptr<AVDataFrame>>("std::shared_ptr<vidrel::AVDataFrame>");
        qRegisterMetaType<std::shared_ptr<VideoDataFrame>>("std::shared_ptr<vidrel::VideoDataFrame>");
        return true;
    }();
    Q_UNUSED(registered)
}

QTVideoSource::~QTVideoSource()
{
    // The item hears of it through destroyed(); nothing to hand back here.
}

void QTVideoSource::setFrame(const std::shared_ptr<VideoDataFrame> &frame)
{
    {
        QMutexLocker locker(&m_frameMutex);
        m_frame = frame;
    }
    // Emitted after unlocking: a directly connected slot may call frame(), which takes the same
    // non-recursive mutex and would deadlock.
    Q_EMIT frameChanged();
}

std::shared_ptr<VideoDataFrame> QTVideoSource::frame() const
{
    QMutexLocker locker(&m_frameMutex);
    return m_frame;
}

void QTVideoSource::flush()
{
    setFrame(nullptr);
}

void QTVideoSource::removeRenderItem()
{
    if (!m_renderItem)
        return;
    const QPointer<CWQTSurfaceItem> item = m_renderItem;
    // Cleared before the item is told, so handlers of its sourceChanged already see no render
    // item.
    m_renderItem.clear();
    item->detachFromSource();
    Q_EMIT renderItemChanged();
}

QObject *QTVideoSource::renderItem() const
{
    return m_renderItem.data();
}

void QTVideoSource::attachRenderItem(CWQTSurfaceItem *item)
{
    if (m_renderItem == item)
        return;
    const QPointer<CWQTSurfaceItem> previous = m_renderItem;
    // The new item is stored first, so the previous one's handlers see the final state.
    m_renderItem = item;
    if (previous)
        previous->detachFromSource();
    Q_EMIT renderItemChanged();
}

void QTVideoSource::releaseRenderItem(CWQTSurfaceItem *item)
{
    // An item that has been replaced must not clear its successor.
    if (m_renderItem != item)
        return;
    m_renderItem.clear();
    Q_EMIT renderItemChanged();
}

} // namespace vidrel
