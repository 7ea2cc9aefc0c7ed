#pragma once

#include <QSGTransformNode>

#include <memory>

class QQuickWindow;
class QSGSimpleTextureNode;
class QSGTexture;

namespace vidrel {

class VideoDataFrame;

// The scene-graph form of one shown frame: a texture node under a transform
// that turns it by the frame's rotation. Lives on the render thread.
//
// setFrame only records the frame during the scene graph's sync, while the GUI
// thread waits; the conversion to RGB and the upload happen in preprocess,
// when the GUI thread runs again. A frame is converted once, however often
// the scene is drawn.
class FrameNode : public QSGTransformNode
{
public:
    explicit FrameNode(QQuickWindow *window);
    ~FrameNode() override;

    void setFrame(const std::shared_ptr<VideoDataFrame> &frame);
    // Fits the picture into bounds with its aspect ratio kept, turned by rotation.
    void layout(const QRectF &bounds);

    void preprocess() override;

private:
    QQuickWindow *m_window;
    std::shared_ptr<VideoDataFrame> m_frame;    // to show
    std::shared_ptr<VideoDataFrame> m_uploaded; // in m_texture
    std::unique_ptr<QSGTexture> m_texture;
    QSGSimpleTextureNode *m_textureNode = nullptr; // child once a texture exists, owned by the scene graph
};

// Degrees in 0, 90, 180 or 270 for any rotation, rounded to the nearest quarter turn.
int normalizedRotation(int degrees);

} // namespace vidrel
