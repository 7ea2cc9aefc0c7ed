#pragma once

#include "Session.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QSet>

class ShapeModel;

namespace orvel {

// The meeting's participant sessions for the views and for the rest of the
// client. The model is the QObject parent of every session it holds; a
// session leaves it when its status becomes disconnected, or when it is
// removed, whatever state it reached, and is then deleted on the next
// event-loop turn. Status changes are announced as signals the
// connection acts on; a stroke finished on the whiteboard session goes to
// every connected participant. The local and whiteboard sessions are only
// pointed to. Qt main thread only.
class SessionsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(orvel::Session *localSession READ localSession WRITE setLocalSession NOTIFY localSessionChanged)
    Q_PROPERTY(orvel::Session *whiteboardSession READ whiteboardSession WRITE setWhiteboardSession NOTIFY
                   whiteboardSessionChanged)

public:
    enum Roles {
        UidRole = Qt::UserRole + 1,
        NameRole,
        TypeRole,
        OsRole,
        StatusRole,
        SizeRole,
        SelectedRole,
        TeacherStatusRole,
    };
    Q_ENUM(Roles)

    explicit SessionsModel(QObject *parent = nullptr);

    // A list has no children: a valid parent has no rows.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Changes a session's name, status, size, selection or teacher status;
    // true only when the session took a new value.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends the session and becomes its parent; null, or a session already
    // held, changes nothing.
    void addSession(Session *session);
    // Takes the session's row out and closes it; it is deleted once it
    // reports itself disconnected, at once when closing cannot bring it
    // there, and after a few seconds at the latest. A session not held
    // changes nothing.
    void removeSession(Session *session);
    void removeSessionByUid(const QString &uid);
    Session *sessionByUid(const QString &uid) const;
    bool contains(const QString &uid) const;
    QList<Session *> sessions() const { return m_sessions; }

    Session *localSession() const { return m_localSession; }
    void setLocalSession(Session *session);
    Session *whiteboardSession() const { return m_whiteboardSession; }
    void setWhiteboardSession(Session *session);

    // Moves the row at the larger index to the smaller one; indices outside
    // the list change nothing.
    Q_INVOKABLE void move(int from, int to);

Q_SIGNALS:
    void sessionConnected(orvel::Session *session);
    void sessionDisconnected();
    void sessionFailed(orvel::Session *session);
    void sessionInitialized(orvel::Session *session);
    void sessionClosed(orvel::Session *session);
    void rotationChanged(orvel::Session *session);
    void teacherStatusChanged(orvel::Session *session);
    void countChanged();
    void localSessionChanged();
    void whiteboardSessionChanged();
    void shapeReceived(ShapeModel *shape);
    void peerDataChannelOpened(int peerId, QString label, QString uid);
    void peerDataChannelClosed(int peerId, QString label, QString uid);
    void shapeAdded(const ShapeModel *shape);

private Q_SLOTS:
    void onStatusChanged();
    void onRotationChanged();
    void onTeacherStatusChanged();
    void onShapeAdded(const ShapeModel *shape);

private:
    Session *sessionAt(const QModelIndex &index) const;
    void announceRow(Session *session, int role);
    void takeRow(int row);
    void release(Session *session);

    QList<Session *> m_sessions;
    // Taken out and closed, not yet released.
    QSet<Session *> m_leaving;
    // Pointed to, not owned: a guarded pointer reads null once the session
    // is gone.
    QPointer<Session> m_localSession;
    QPointer<Session> m_whiteboardSession;
};

} // namespace orvel
