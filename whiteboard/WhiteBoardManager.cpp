/*
 * Moves shapes between one session and the canvas that shows them. A model goes straight to the
 * attached canvas or, with none attached, waits as JSON in m_pendingShapes; setWhiteboard replays
 * that list and attaches itself as listener last. Creations then come back through onShapeCreated,
 * which passes on those flagged with notifyPersistence.
 */
#include "WhiteBoardManager.h"

#include "ShapeFactory.h"
#include "ShapeModel.h"
#include "WhiteboardCanvas.h"

#include <QDebug>

namespace orvel {

WhiteBoardManager::WhiteBoardManager(QObject *parent)
    : FennickAPIListener(parent)
{
}

WhiteBoardManager::~WhiteBoardManager()
{
    detach();
}

void WhiteBoardManager::setWhiteboard(WhiteboardCanvas *canvas)
{
    if (canvas == m_whiteboard)
        return;
    detach();
    m_whiteboard = canvas;
    if (!canvas)
        return;
    m_canvasGone = connect(canvas, &QObject::destroyed, this, [this] { m_whiteboard = nullptr; });
    // Done before listening: onCleared empties m_pendingShapes, so a cleared report arriving here
    // would lose the shapes about to be replayed.
    canvas->clean(true);
    for (const QJsonObject &json : qAsConst(m_pendingShapes)) {
        // A kind the factory refuses is skipped; it has said why.
        if (ShapeModel *model = ShapeFactory::instance().create(json))
            canvas->addModel(model, true, true);
    }
    m_pendingShapes.clear();
    // Listening only now keeps the replayed shapes from being announced again.
    canvas->setApiListener(this);
}

void WhiteBoardManager::removeWhiteboard()
{
    detach();
}

void WhiteBoardManager::detach()
{
    if (!m_whiteboard)
        return;
    WhiteboardCanvas *canvas = m_whiteboard;
    m_whiteboard = nullptr;
    // Otherwise the old canvas, destroyed later, would null m_whiteboard while another canvas is
    // attached.
    disconnect(m_canvasGone);
    canvas->clean(true);
    canvas->disconnectApiListener();
}

void WhiteBoardManager::addRemoteShape(ShapeModel *model)
{
    add(model, false);
}

void WhiteBoardManager::addShape(ShapeModel *model)
{
    add(model, true);
}

void WhiteBoardManager::add(ShapeModel *model, bool notify)
{
    if (!model)
        return;
    if (m_whiteboard) {
        m_whiteboard->addModel(model, notify, true);
        return;
    }
    // notify is not kept: the replay happens before this object listens, so no waiting shape is
    // announced.
    QJsonObject json;
    model->toJson(json);
    m_pendingShapes.append(json);
}

void WhiteBoardManager::clear()
{
    qDebug() << Q_FUNC_INFO;
    m_pendingShapes.clear();
    if (m_whiteboard)
        m_whiteboard->clearApi();
}

void WhiteBoardManager::onShapeCreated(AddShapeResult result, bool notifyPersistence)
{
    if (notifyPersistence)
        Q_EMIT shapeCreated(result.model);
}

void WhiteBoardManager::onCleared()
{
    m_pendingShapes.clear();
}

} // namespace orvel
