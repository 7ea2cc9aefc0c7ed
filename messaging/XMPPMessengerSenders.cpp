// Who really sent an incoming stanza. The uids inside a kavora element are
// whatever its writer put there; the stanza's "from" is stamped by the
// server. So a message is taken as the receiver's only from the receiver's
// account, and as a participant's only from the JID that participant filed
// (its own "connect"). The meeting layer then checks, per subject, whether
// that sender may say it.
#include "XMPPMessenger.h"

#include <QJsonObject>
#include <QXmppUtils.h>
#include <QtDebug>

namespace orvel {

namespace {

bool sameJid(const QString &left, const QString &right)
{
    return !left.isEmpty() && left.compare(right, Qt::CaseInsensitive) == 0;
}

} // namespace

bool XMPPMessenger::isReceiverAccount(const QString &jid) const
{
    return !m_receiverJid.isEmpty()
        && sameJid(QXmppUtils::jidToBareJid(jid), QXmppUtils::jidToBareJid(m_receiverJid));
}

// "admin-receiver", the receiver's JID (its key in a lobby meeting) or a uid
// the receiver's account holds.
bool XMPPMessenger::isReceiverUid(const QString &uid) const
{
    if (uid.isEmpty())
        return false;
    if (uid == QLatin1String(AdminReceiverKey) || sameJid(uid, m_receiverJid))
        return true;
    const QString jid = m_knownClients.value(uid);
    return !jid.isEmpty() && isReceiverAccount(jid);
}

QString XMPPMessenger::uidFiledFor(const QString &jid) const
{
    for (auto entry = m_knownClients.constBegin(); entry != m_knownClients.constEnd(); ++entry) {
        if (sameJid(entry.value(), jid))
            return entry.key();
    }
    return {};
}

// The receiver may file any participant; anyone else only itself, under a
// uid nobody holds yet, and never under the receiver's or this client's.
bool XMPPMessenger::mayFile(const QXmppStanza &stanza, const QString &uid, const QString &clientJid) const
{
    if (uid.isEmpty() || clientJid.isEmpty() || uid == m_ownUid)
        return false;
    if (isReceiverUid(uid))
        return isFromReceiver(stanza) && isReceiverAccount(clientJid);
    if (isFromReceiver(stanza))
        return true;
    if (!sameJid(clientJid, stanza.from()))
        return false;
    const QString bound = m_knownClients.value(uid);
    if (!bound.isEmpty() && !sameJid(bound, clientJid))
        return false;
    const QString filed = uidFiledFor(clientJid);
    return filed.isEmpty() || filed == uid;
}

// The receiver speaks for itself and for the meeting it holds; a
// participant's message gets the uid its JID filed as "from", and is
// dropped when it claims another sender or comes from a JID nobody filed.
bool XMPPMessenger::vouchFor(const QXmppStanza &stanza, QJsonObject &message) const
{
    if (isFromReceiver(stanza))
        return true;
    const QString uid = uidFiledFor(stanza.from());
    const QString claimed = message.value(QLatin1String("from")).toString();
    if (uid.isEmpty() || isReceiverUid(uid) || (!claimed.isEmpty() && claimed != uid)) {
        qWarning().noquote() << "Dropped" << message.value(QLatin1String("subject")).toString() << "from"
                             << stanza.from() << "- not the sender it claims";
        return false;
    }
    message.insert(QStringLiteral("from"), uid);
    return true;
}

void XMPPMessenger::emitFrom(const QXmppStanza &stanza, QJsonObject message)
{
    if (vouchFor(stanza, message))
        emitMessage(message);
}

// Whether a stanza for this "to" lands at the receiver's account: what only
// the receiver may read (the teacher's token) goes nowhere else.
bool XMPPMessenger::goesToReceiver(const QString &to) const
{
    if (to == QLatin1String("all"))
        return !m_receiverJid.isEmpty();
    return isReceiverAccount(m_knownClients.value(to));
}

} // namespace orvel
