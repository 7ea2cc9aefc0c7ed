#pragma once

#include "FamilyIq.h"

#include <QDebug>
#include <QPair>
#include <QVector>

namespace xmpp::iq {

// Base of the signalling family: payload "kavora-signaling" with "ts",
// "from", "to" and "source" (client uids, not the stanza's XMPP addresses).
class KavoraSignalingIq : public FamilyIq<&IqFamily::signaling, 3>
{
public:
    using FamilyIq::FamilyIq;

    QString fromUuid() const { return uid(0); }
    void setFromUuid(const QString &fromUuid) { setUid(0, fromUuid); }
    QString toUuid() const { return uid(1); }
    void setToUuid(const QString &toUuid) { setUid(1, toUuid); }
    QString sourceUuid() const { return uid(2); }
    void setSourceUuid(const QString &sourceUuid) { setUid(2, sourceUuid); }

    static bool isKavoraSignalingIq(const QDomElement &iq) { return recognisesFamily(iq); }

    // The IQ type as log lines print it; "Undefined" outside the four types.
    static QString typeName(QXmppIq::Type type);

    // The debug form of a signalling IQ: the header line, the envelope and
    // family lines, then the class's own label/value lines.
    QDebug writeDebug(QDebug debug, const char *header, const QVector<QPair<QString, QString>> &ownLines) const;
};

} // namespace xmpp::iq
