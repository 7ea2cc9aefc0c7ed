/*
 * Scales the loaded picture on the GUI thread and turns it into a texture at the next scene-graph
 * update. The fresh flag links the two steps: without a new picture an update only refits the
 * existing node.
 */
#include "ImageItem.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

ImageItem::ImageItem(QQuickItem *parent, ImageModel *model)
    : ImageShapeItem(parent, model)
{
}

void ImageItem::refreshSnapshot()
{
    if (!m_model || !m_model->isLoaded() || m_model->image().isNull())
        return; // the previous picture stays until a new one is loaded
    const QSize size = m_model->size().toSize();
    // The aspect ratio is kept: a 400 by 200 picture in a 100 by 100 frame becomes 100 by 50.
    m_paintImage = size.isEmpty() ? m_model->image()
                                  : m_model->image().scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
    m_paintImageFresh = true;
}

QSGNode *ImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!m_paintImageFresh) {
        if (node)
            node->setRect(boundingRect());
        return node;
    }
    m_paintImageFresh = false;
    QSGTexture *texture = window() ? window()->createTextureFromImage(m_paintImage) : nullptr;
    if (!texture) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = window()->createImageNode();
    node->setTexture(texture);
    // Image nodes do not own their texture by default, so replaced textures would leak.
    node->setOwnsTexture(true);
    node->setRect(boundingRect());
    return node;
}
