#pragma once

#include <QEvent>
#include <QPointF>

// The stylus event any component of the process may post to a canvas: the
// eraser end of a pen, in global (screen) coordinates. Only kind 2 is handled.
class WhiteboardPenEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::Type(QEvent::User + 1);
    static constexpr qint32 kEraserKind = 2;
    enum Phase : qint32 { Press = 0, Move = 1, Release = 2 };

    WhiteboardPenEvent(qint32 kind, const QPointF &globalPosition, qint32 phase)
        : QEvent(kType)
        , m_kind(kind)
        , m_globalPosition(globalPosition)
        , m_phase(phase)
    {
    }

    qint32 kind() const { return m_kind; }
    QPointF globalPosition() const { return m_globalPosition; }
    qint32 phase() const { return m_phase; }

private:
    qint32 m_kind;
    QPointF m_globalPosition;
    qint32 m_phase;
};
