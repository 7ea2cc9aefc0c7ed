#pragma once

#include <QSGTransformNode>

#include <memory>

class QQuickWindow;
class QSGSimpleTextureNode;
class QSGTexture;

namespace vidrel {

class VideoDataFrame;

// The scene-graph form of one shown frame: a texture node under a transform
// that turns it by the frame's rotation. Lives on the render thread; keeps the
// frame it shows so that an unchanged frame is not uploaded again.
class FrameNode : public QSGTransformNode
{
public:
    FrameNode();
    ~FrameNode() override;

    const std::shared_ptr<VideoDataFrame> &frame() const { return m_frame; }
    // Uploads frame; false (and nothing shown) when it has no drawable picture.
    bool setFrame(const std::shared_ptr<VideoDataFrame> &frame, QQuickWindow *window);
    // Fits the picture into bounds with its aspect ratio kept, turned by rotation.
    void layout(const QRectF &bounds);

private:
    std::shared_ptr<VideoDataFrame> m_frame;
    std::unique_ptr<QSGTexture> m_texture;
    QSGSimpleTextureNode *m_textureNode = nullptr; // child, owned by the scene graph
};

// Degrees in 0, 90, 180 or 270 for any rotation, rounded to the nearest quarter turn.
int normalizedRotation(int degrees);

} // namespace vidrel
