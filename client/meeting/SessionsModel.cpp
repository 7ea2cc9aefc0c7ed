#include "SessionsModel.h"

#include "BidiControls.h"
#include "ShapeModel.h"

#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QtDebug>

namespace orvel {

namespace {

// How long a leaving session may take to hang its call up before it is
// released anyway; the engine finishes the hang-up on its own.
constexpr int kReleaseGraceMs = 5000;

} // namespace

SessionsModel::SessionsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int SessionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_sessions.size();
}

Session *SessionsModel::sessionAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_sessions.size())
        return nullptr;
    return m_sessions.at(index.row());
}

QVariant SessionsModel::data(const QModelIndex &index, int role) const
{
    const Session *session = sessionAt(index);
    if (!session)
        return {};
    switch (role) {
    case UidRole:
        return session->uid();
    case NameRole:
        // Shown as it reads: a participant's name cannot reorder the list
        // around it (the session keeps the name it was given).
        return media::BidiControls::removed(session->name());
    case TypeRole:
        return int(session->type());
    case OsRole:
        return int(session->os());
    case StatusRole:
        return int(session->status());
    case SizeRole:
        return session->size();
    case SelectedRole:
        return session->selected();
    case TeacherStatusRole:
        return int(session->teacherStatus());
    default:
        return {};
    }
}

// Status and teacher-status changes are announced by the model's reaction to
// the session's own signal (a status that becomes disconnected even removes
// the row there), so only the other roles announce the change here.
bool SessionsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Session *session = sessionAt(index);
    if (!session)
        return false;
    switch (role) {
    case NameRole:
        if (value.toString() == session->name())
            return false;
        session->setName(value.toString());
        break;
    case StatusRole: {
        const auto status = Session::SessionStatus(value.toInt());
        if (status == session->status())
            return false;
        session->setStatus(status);
        return session->status() == status;
    }
    case SizeRole: {
        const QSize size = value.toSize();
        if (size.width() == session->size().width() && size.height() == session->size().height())
            return false;
        session->setSize(size);
        break;
    }
    case SelectedRole:
        if (value.toBool() == session->selected())
            return false;
        session->setSelected(value.toBool());
        break;
    case TeacherStatusRole: {
        const auto teacherStatus = Session::TeacherStatus(value.toInt());
        if (teacherStatus == session->teacherStatus())
            return false;
        session->setTeacherStatus(teacherStatus);
        return session->teacherStatus() == teacherStatus;
    }
    default:
        return false;
    }
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> SessionsModel::roleNames() const
{
    return {
        {UidRole, "uid"},
        {NameRole, "name"},
        {TypeRole, "type"},
        {OsRole, "os"},
        {StatusRole, "status"},
        {SizeRole, "size"},
        {SelectedRole, "selected"},
        {TeacherStatusRole, "teacherStatus"},
    };
}

void SessionsModel::addSession(Session *session)
{
    if (!session || m_sessions.contains(session))
        return;
    const int row = m_sessions.size();
    beginInsertRows(QModelIndex(), row, row);
    session->setParent(this);
    m_sessions.append(session);
    endInsertRows();
    connect(session, &Session::statusChanged, this, &SessionsModel::onStatusChanged);
    connect(session, &Session::rotationChanged, this, &SessionsModel::onRotationChanged);
    connect(session, &Session::teacherStatusChanged, this, &SessionsModel::onTeacherStatusChanged);
    connect(session, &Session::shapeReceived, this, &SessionsModel::shapeReceived);
    connect(session, &Session::whiteboardShapeAdded, this, &SessionsModel::shapeAdded);
    Q_EMIT countChanged();
}

// The session's signals stay connected: when close() brings it to
// disconnected, the status reaction deletes it and reports it. A session
// that close() leaves anywhere else (listed as disconnected already, or in a
// state its table does not leave that way) is released at once, and one
// still disconnecting is given kReleaseGraceMs: whatever state it reached,
// it goes, with its call, injector and models.
void SessionsModel::removeSession(Session *session)
{
    const int row = session ? m_sessions.indexOf(session) : -1;
    if (row < 0)
        return;
    takeRow(row);
    disconnect(this, nullptr, session, nullptr);
    // The canvas it showed is emptied and handed back before the session goes.
    session->setWhiteboard(nullptr);
    m_leaving.insert(session);
    const QPointer<Session> closing(session);
    session->close();
    Q_EMIT countChanged();
    if (!closing || !m_leaving.contains(session))
        return;
    if (session->status() != Session::SessionDisconnecting) {
        release(session);
        return;
    }
    const char *where = Q_FUNC_INFO;
    QTimer::singleShot(kReleaseGraceMs, session, [this, session, where] {
        if (!m_leaving.contains(session))
            return;
        qWarning().noquote() << where << "session" << session->uid() << "did not end its call in time; released";
        release(session);
    });
}

void SessionsModel::removeSessionByUid(const QString &uid)
{
    removeSession(sessionByUid(uid));
}

Session *SessionsModel::sessionByUid(const QString &uid) const
{
    for (Session *session : m_sessions) {
        if (session->uid() == uid)
            return session;
    }
    return nullptr;
}

bool SessionsModel::contains(const QString &uid) const
{
    return sessionByUid(uid) != nullptr;
}

void SessionsModel::setLocalSession(Session *session)
{
    if (session == m_localSession)
        return;
    if (m_localSession)
        disconnect(m_localSession, nullptr, this, nullptr);
    m_localSession = session;
    Q_EMIT localSessionChanged();
}

void SessionsModel::setWhiteboardSession(Session *session)
{
    if (session == m_whiteboardSession)
        return;
    if (m_whiteboardSession)
        disconnect(m_whiteboardSession, &Session::whiteboardShapeAdded, this, &SessionsModel::onShapeAdded);
    m_whiteboardSession = session;
    if (session)
        connect(session, &Session::whiteboardShapeAdded, this, &SessionsModel::onShapeAdded);
    Q_EMIT whiteboardSessionChanged();
}

void SessionsModel::move(int from, int to)
{
    const int source = qMax(from, to);
    const int destination = qMin(from, to);
    if (destination < 0 || source >= m_sessions.size())
        return;
    if (!beginMoveRows(QModelIndex(), source, source, QModelIndex(), destination))
        return;
    m_sessions.move(source, destination);
    endMoveRows();
}

void SessionsModel::announceRow(Session *session, int role)
{
    const int row = m_sessions.indexOf(session);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {role});
}

void SessionsModel::takeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_sessions.removeAt(row);
    endRemoveRows();
}

// A disconnected session is done with: the model lets go of it, and a
// whiteboard session that goes is no longer pointed to either.
void SessionsModel::release(Session *session)
{
    m_leaving.remove(session);
    disconnect(session, nullptr, this, nullptr);
    if (session == m_whiteboardSession)
        setWhiteboardSession(nullptr);
    session->deleteLater();
}

void SessionsModel::onStatusChanged()
{
    auto *session = qobject_cast<Session *>(sender());
    if (!session)
        return;
    announceRow(session, StatusRole);
    const Session::SessionStatus status = session->status();
    if (status == Session::SessionDisconnected) {
        const int row = m_sessions.indexOf(session);
        if (row >= 0) {
            takeRow(row);
            Q_EMIT countChanged();
        }
    }
    switch (status) {
    case Session::SessionDisconnected:
        release(session);
        Q_EMIT sessionDisconnected();
        break;
    case Session::SessionConnected:
        Q_EMIT sessionConnected(session);
        break;
    case Session::SessionInitialized:
        Q_EMIT sessionInitialized(session);
        break;
    case Session::SessionFailed:
        Q_EMIT sessionFailed(session);
        break;
    case Session::SessionClosed:
        Q_EMIT sessionClosed(session);
        break;
    default:
        break;
    }
}

void SessionsModel::onRotationChanged()
{
    if (auto *session = qobject_cast<Session *>(sender()))
        Q_EMIT rotationChanged(session);
}

void SessionsModel::onTeacherStatusChanged()
{
    auto *session = qobject_cast<Session *>(sender());
    if (!session)
        return;
    Q_EMIT teacherStatusChanged(session);
    announceRow(session, TeacherStatusRole);
}

void SessionsModel::onShapeAdded(const ShapeModel *shape)
{
    if (!qobject_cast<Session *>(sender()))
        return;
    const QList<Session *> sessions = m_sessions;
    for (Session *session : sessions) {
        if (session->status() == Session::SessionConnected)
            session->notifyShapeAdded(shape, 1.0, 1.0);
    }
}

} // namespace orvel
