#pragma once

#include "FennickTypes.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>

class IShape;

// Receiver of the canvas's live action messages: one compact JSON object per
// step of a shape's life (keys in ascending order), so that a collaborator can
// mirror the board as it is drawn. A concrete sink implements send; the
// senders build the message of their action. GUI thread only.
class LiveActionSink : public QObject
{
    Q_OBJECT

public:
    // The code carried under "action". 16 to 18 are not used.
    enum LiveAction {
        ShapeStart = 0,
        ShapeUpdate = 1,
        ShapeEnd = 2,
        PositionUpdate = 3,
        GroupPositionUpdate = 4,
        PositionEnd = 5,
        GroupPositionEnd = 6,
        SizeUpdate = 7,
        TransformUpdate = 8,
        TransformEnd = 9,
        TextUpdate = 10,
        Lock = 11,
        GroupLock = 12,
        Unlock = 13,
        GroupUnlock = 14,
        Remove = 15,
        ShapeReset = 19
    };
    Q_ENUM(LiveAction)

    explicit LiveActionSink(QObject *parent = nullptr);

    virtual void send(const QString &message) = 0;

    void sendShapeStart(IShape *shape, QPointF position);
    void sendShapeUpdate(QByteArray id, FennickTypes::ShapeType type, QPointF position);
    void sendShapeEnd(QByteArray id, FennickTypes::ShapeType type, QPointF position);
    void sendPositionUpdate(const QByteArray &id, int type, QPointF position);
    void sendGroupPositionUpdate(const QList<QByteArray> &ids, int type, QPointF position);
    void sendPositionEnd(const QByteArray &id, int type, QPointF position);
    void sendGroupPositionEnd(const QList<QByteArray> &ids, int type);
    void sendSizeUpdate(const QByteArray &id, int type, QSizeF size);
    void sendTransformUpdate(const QByteArray &id, int type, float rotate, float scale);
    void sendTransformEnd(const QByteArray &id, int type, float rotate, float scale);
    void sendTextUpdate(const QByteArray &id, int type, const QString &text);
    void sendLock(const QByteArray &id);
    void sendGroupLock(const QList<QByteArray> &ids);
    void sendUnlock(const QByteArray &id);
    void sendGroupUnlock(const QList<QByteArray> &ids);
    void sendRemove(const QByteArray &id);
    void sendShapeReset(QByteArray id, FennickTypes::ShapeType type);

private:
    void sendMessage(LiveAction action, QJsonObject message);
};
