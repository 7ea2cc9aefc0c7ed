#pragma once

#include "FennickTypes.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointF>

class IShape;
class WhiteboardCanvas;

// Turns the canvas's pointer input into shapes. One pointer gesture per
// pointer id; the tool owns the items it draws until it hands them to the
// canvas. The press/release pairs form the action bracket: actionStart when
// the first gesture opens, actionEnd when the last one closes. GUI thread only.
class WhiteboardTool : public QObject
{
    Q_OBJECT

public:
    explicit WhiteboardTool(WhiteboardCanvas *canvas);
    ~WhiteboardTool() override;

    virtual void pressEvent(const QPointF &position, uchar pointId, qint64 timestamp);
    virtual void releaseEvent(const QPointF &position, uchar pointId, qint64 timestamp);
    virtual void moveEvent(const QPointF &position, uchar pointId, qint64 timestamp) = 0;
    // Drive one item that another component supplies.
    virtual void startShape(IShape *shape, const QPointF &position);
    virtual void updateShape(const QPointF &position);
    virtual void endShape(const QPointF &position, bool notify);
    virtual void reset();
    virtual bool hasShapesInProgress() const;

    int openActions() const { return m_actionCount; }

Q_SIGNALS:
    void shapeStart(IShape *shape, QPointF position);
    void shapeUpdate(QByteArray id, FennickTypes::ShapeType type, QPointF position);
    void shapeEnd(QByteArray id, FennickTypes::ShapeType type, QPointF position);
    void shapeReset(QByteArray id, FennickTypes::ShapeType type);
    void actionStart();
    void actionEnd();

protected:
    // "Shape with id <id> is not valid", in the engine's log form.
    static void warnInvalid(const char *function, IShape *shape);

    WhiteboardCanvas *m_canvas;
    QMap<int, IShape *> m_shapesInProgress;
    int m_actionCount = 0;
    IShape *m_externalShape = nullptr;
};
