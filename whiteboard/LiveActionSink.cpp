/*
 * Turns each live action into a JSON object and hands it to the concrete sink's send as compact
 * text. The helpers build a message in layers: the id first, then the type, then a position or a
 * transform. The public senders pick the layers their action needs, and sendMessage adds the
 * action code last and serialises. No state is kept between calls, so the order of messages is
 * simply the order in which the senders are called.
 */
#include "LiveActionSink.h"

#include "IShape.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
const QString kAction = QStringLiteral("action");
const QString kUuid = QStringLiteral("uuid");
const QString kType = QStringLiteral("type");
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");

// The overload chosen here decides the form of the id: a single id becomes a string, a list
// becomes an array. The templates below rely on this to serve both single and group actions.
QJsonObject identified(const QByteArray &id)
{
    return QJsonObject{{kUuid, QString::fromLatin1(id)}};
}

// Keeps the order and any duplicates of the list; an empty list gives an empty array, not a
// missing key.
QJsonObject identified(const QList<QByteArray> &ids)
{
    QJsonArray array;
    for (const QByteArray &id : ids)
        array.append(QString::fromLatin1(id));
    return QJsonObject{{kUuid, array}};
}

template <typename Id>
QJsonObject typed(const Id &id, int type)
{
    QJsonObject message = identified(id);
    message.insert(kType, type);
    return message;
}

template <typename Id>
QJsonObject placed(const Id &id, int type, QPointF position)
{
    QJsonObject message = typed(id, type);
    message.insert(kX, position.x());
    message.insert(kY, position.y());
    return message;
}

// Widening keeps the single-precision rounding visible: a rotate of 0.1f is written as
// 0.10000000149011612.
QJsonObject transformed(const QByteArray &id, int type, float rotate, float scale)
{
    QJsonObject message = typed(id, type);
    // The single-precision values widened, as the peers read them.
    message.insert(QStringLiteral("rotate"), double(rotate));
    message.insert(QStringLiteral("scale"), double(scale));
    return message;
}
} // namespace

LiveActionSink::LiveActionSink(QObject *parent)
    : QObject(parent)
{
}

// Every sender ends here. The message is a by-value copy, so adding the action does not touch the
// caller's object.
void LiveActionSink::sendMessage(LiveAction action, QJsonObject message)
{
    message.insert(kAction, int(action));
    // QJsonObject keeps its keys sorted, so the text has them in ascending order.
    send(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

// A null shape sends nothing. This is the one message that carries the pen and brush style;
// updates and ends carry id, type and position, so a receiver has to keep the style from here.
void LiveActionSink::sendShapeStart(IShape *shape, QPointF position)
{
    if (!shape)
        return;
    QJsonObject message = placed(shape->id(), int(shape->type()), position);
    // The cast makes the colour a signed 32-bit number: opaque black, 0xff000000, goes out as
    // -16777216.
    message.insert(QStringLiteral("line-color"), qint32(shape->lineColorRgba()));
    message.insert(QStringLiteral("line-width"), shape->lineWidth());
    message.insert(QStringLiteral("brush-color"), qint32(shape->brushColorRgba()));
    sendMessage(ShapeStart, message);
}

void LiveActionSink::sendShapeUpdate(QByteArray id, FennickTypes::ShapeType type, QPointF position)
{
    sendMessage(ShapeUpdate, placed(id, int(type), position));
}

void LiveActionSink::sendShapeEnd(QByteArray id, FennickTypes::ShapeType type, QPointF position)
{
    sendMessage(ShapeEnd, placed(id, int(type), position));
}

void LiveActionSink::sendPositionUpdate(const QByteArray &id, int type, QPointF position)
{
    sendMessage(PositionUpdate, placed(id, type, position));
}

// One position stands for the whole group, next to the array of its member ids.
void LiveActionSink::sendGroupPositionUpdate(const QList<QByteArray> &ids, int type, QPointF position)
{
    sendMessage(GroupPositionUpdate, placed(ids, type, position));
}

void LiveActionSink::sendPositionEnd(const QByteArray &id, int type, QPointF position)
{
    sendMessage(PositionEnd, placed(id, type, position));
}

// Unlike the end of a single move, this carries no x and y, so a receiver must take the final
// place from the last group position update.
void LiveActionSink::sendGroupPositionEnd(const QList<QByteArray> &ids, int type)
{
    sendMessage(GroupPositionEnd, typed(ids, type));
}

// Sends the size without a position; a frame whose corner also moved needs a position message as
// well.
void LiveActionSink::sendSizeUpdate(const QByteArray &id, int type, QSizeF size)
{
    QJsonObject message = typed(id, type);
    message.insert(QStringLiteral("width"), size.width());
    message.insert(QStringLiteral("height"), size.height());
    sendMessage(SizeUpdate, message);
}

void LiveActionSink::sendTransformUpdate(const QByteArray &id, int type, float rotate, float scale)
{
    sendMessage(TransformUpdate, transformed(id, type, rotate, scale));
}

void LiveActionSink::sendTransformEnd(const QByteArray &id, int type, float rotate, float scale)
{
    sendMessage(TransformEnd, transformed(id, type, rotate, scale));
}

void LiveActionSink::sendTextUpdate(const QByteArray &id, int type, const QString &text)
{
    QJsonObject message = typed(id, type);
    message.insert(QStringLiteral("text"), text);
    sendMessage(TextUpdate, message);
}

// Locks, unlocks and removals name their target by id alone, without a type.
void LiveActionSink::sendLock(const QByteArray &id)
{
    sendMessage(Lock, identified(id));
}

void LiveActionSink::sendGroupLock(const QList<QByteArray> &ids)
{
    sendMessage(GroupLock, identified(ids));
}

void LiveActionSink::sendUnlock(const QByteArray &id)
{
    sendMessage(Unlock, identified(id));
}

void LiveActionSink::sendGroupUnlock(const QList<QByteArray> &ids)
{
    sendMessage(GroupUnlock, identified(ids));
}

void LiveActionSink::sendRemove(const QByteArray &id)
{
    sendMessage(Remove, identified(id));
}

// Carries no geometry or style, just the id and type of the shape to reset.
void LiveActionSink::sendShapeReset(QByteArray id, FennickTypes::ShapeType type)
{
    sendMessage(ShapeReset, typed(id, int(type)));
}
