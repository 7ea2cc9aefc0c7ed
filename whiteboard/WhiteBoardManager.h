#pragma once

#include "FennickAPIListener.h"
#include "FennickTypes.h"

#include <QJsonObject>
#include <QList>

class ShapeModel;
class WhiteboardCanvas;

namespace orvel {

// Links one participant session to the canvas that shows its annotations.
// While no canvas is attached, shapes given to it wait as JSON and are drawn,
// unannounced, when one arrives. Once attached, strokes from peers are drawn
// without echo and every shape the local user finishes is announced once
// through shapeCreated. Never deletes a model it is given: an item built on
// the canvas takes it over; one given while detached is only copied (the
// caller keeps it). GUI thread only.
class WhiteBoardManager : public FennickAPIListener
{
    Q_OBJECT

public:
    // The numbers are FennickTypes::ShapeType's, so the front end binds a
    // tool straight to the canvas's currentShape.
    enum WhiteBoardTool {
        ToolNone = FennickTypes::None,
        ToolPen = FennickTypes::Pen,
        ToolEraser = FennickTypes::Eraser,
    };
    Q_ENUM(WhiteBoardTool)

    explicit WhiteBoardManager(QObject *parent = nullptr);
    ~WhiteBoardManager() override;

    // Detaches the current canvas (emptying it and dropping every receiver of
    // its engine interface), then empties the new one, replays the waiting
    // shapes and only then listens to it. The canvas already attached: nothing.
    void setWhiteboard(WhiteboardCanvas *canvas);
    void removeWhiteboard();
    WhiteboardCanvas *whiteboard() const { return m_whiteboard; }
    // A shape from a peer: drawn without being announced again.
    void addRemoteShape(ShapeModel *model);
    int pendingCount() const { return int(m_pendingShapes.size()); }

public Q_SLOTS:
    // A shape added as if the user had made it: announced once drawn.
    void addShape(ShapeModel *model);
    void clear();

    void onShapeCreated(AddShapeResult result, bool notifyPersistence) override;
    void onCleared() override;

Q_SIGNALS:
    void whiteboardChanged();
    void shapeCreated(const ShapeModel *shape);

private:
    void detach();
    void add(ShapeModel *model, bool notify);

    WhiteboardCanvas *m_whiteboard = nullptr;
    // A canvas the front end destroys while attached is seen as gone.
    QMetaObject::Connection m_canvasGone;
    QList<QJsonObject> m_pendingShapes;
};

} // namespace orvel
