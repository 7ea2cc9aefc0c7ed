#pragma once

#include <QObject>
#include <QPointF>

class TextModel;

// Grows a text box from input points: anchor and latest point with an 18-unit margin.
class TextShapeFrameCreator : public QObject
{
    Q_OBJECT

public:
    explicit TextShapeFrameCreator(TextModel *model);

    void addPoint(const QPointF &point);

private:
    QPointF m_anchor;
    TextModel *m_model;
};
