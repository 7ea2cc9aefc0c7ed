/*
 * Turns a recorded frame into a textured, rotated rectangle. The sync step stores the frame and
 * computes the geometry; preprocess later converts and uploads it if it differs from the last one
 * handled. The texture node joins the tree with its first texture, so nothing is drawn before
 * that.
 */
#include "FrameNode.h"

#include "FrameToImage.h"
#include "vidrel/VideoDataFrame.h"

#include <QMatrix4x4>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>

namespace vidrel {

// Rounds to quarter turns, then wraps negatives: 100 gives 1 turn and 90, while -90 gives -1,
// wrapped to 3 and 270.
int normalizedRotation(int degrees)
{
    const int quarterTurns = int(std::lround(double(degrees) / 90.0));
    return ((quarterTurns % 4) + 4) % 4 * 90;
}

FrameNode::FrameNode(QQuickWindow *window)
    : m_window(window)
    , m_textureNode(new QSGSimpleTextureNode)
{
    setFlag(UsePreprocess);
    m_textureNode->setFiltering(QSGTexture::Linear);
    // m_texture owns the texture, so the node must not delete it too.
    m_textureNode->setOwnsTexture(false);
    m_textureNode->setFlag(QSGNode::OwnedByParent);
}

FrameNode::~FrameNode()
{
    // Not yet in the tree (no texture so far): nobody else deletes it.
    if (!m_textureNode->parent())
        delete m_textureNode;
}

void FrameNode::setFrame(const std::shared_ptr<VideoDataFrame> &frame)
{
    m_frame = frame;
}

void FrameNode::preprocess()
{
    if (!m_frame || m_frame == m_uploaded)
        return;
    // Marked before converting, so a frame that fails is not retried at every draw.
    m_uploaded = m_frame;
    const QImage image = frameToImage(*m_frame);
    std::unique_ptr<QSGTexture> texture(image.isNull() ? nullptr : m_window->createTextureFromImage(image));
    if (!texture) {
        // Keep showing the last picture rather than a texture-less node.
        qWarning("Video frame of %dx%d could not be turned into a texture", m_frame->width(), m_frame->height());
        return;
    }
    // The node switches to the new texture before the assignment below frees the old one.
    m_textureNode->setTexture(texture.get());
    m_texture = std::move(texture);
    if (!m_textureNode->parent())
        appendChildNode(m_textureNode);
}

void FrameNode::layout(const QRectF &bounds)
{
    const int rotation = normalizedRotation(m_frame->rotation());
    const bool sideways = rotation == 90 || rotation == 270;
    const QSizeF picture(m_frame->width(), m_frame->height());
    const QSizeF shown = sideways ? picture.transposed() : picture;
    // A 1280x720 picture turned by 90 in 360x640 counts as 720x1280, so the scale is 0.5 and the
    // unturned rectangle is 640x360.
    const qreal scale = std::min(bounds.width() / shown.width(), bounds.height() / shown.height());

    // The texture is laid out unturned around the centre, then turned there.
    const QPointF centre = bounds.center();
    const QSizeF size = picture * std::max<qreal>(scale, 0);
    m_textureNode->setRect(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2,
                                  size.width(), size.height()));
    QMatrix4x4 matrix;
    // Applied to points in reverse: centre to origin, turn, then back.
    matrix.translate(float(centre.x()), float(centre.y()));
    matrix.rotate(float(rotation), 0, 0, 1);
    matrix.translate(float(-centre.x()), float(-centre.y()));
    setMatrix(matrix);
}

} // namespace vidrel
