#pragma once

#include "WhiteboardTool.h"

#include <QRectF>

class GroupedShape;

// Rubber-band selection: a press opens a band (a group item), moving marks the
// shapes it touches, the release keeps one caught shape as the single
// selection or the caught shapes as a group that moves and recolours them
// together. The action stays open while a selection is held.
class MoveTool : public WhiteboardTool
{
    Q_OBJECT

public:
    static constexpr uchar kNoPointer = 255;

    explicit MoveTool(WhiteboardCanvas *canvas);
    ~MoveTool() override;

    void pressEvent(const QPointF &position, uchar pointId, qint64 timestamp) override;
    void releaseEvent(const QPointF &position, uchar pointId, qint64 timestamp) override;
    void moveEvent(const QPointF &position, uchar pointId, qint64 timestamp) override;
    void reset() override;

    bool isSelecting() const;
    void shapeClicked(IShape *shape);
    void shapeReleased(IShape *shape);
    void addToSelection(IShape *shape);
    void removeFromSelection(IShape *shape);

    GroupedShape *group() const { return m_group; }
    IShape *singleSelection() const { return m_singleSelection; }

public Q_SLOTS:
    void onLineColorChanged();
    void onBrushColorChanged();
    void onLineWidthChanged();
    void onRemoveSelection();

Q_SIGNALS:
    void selectionChanged(GroupedShape *selection);

private:
    void clearSelection();
    QRectF bandRect() const;
    // The union of the rotated outlines' bounding rectangles.
    static QRectF unionRect(const QList<IShape *> &shapes);
    void fitGroupTo(const QRectF &rect);

    uchar m_activePointer = kNoPointer;
    GroupedShape *m_group = nullptr;
    IShape *m_singleSelection = nullptr;
};
