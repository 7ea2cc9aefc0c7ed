/*
 * Describes the four IQ families as constant records and does their shared payload work from that
 * data. Recognition is strict about namespace and attributes, while reading needs only the payload
 * element, so callers test with recognises() before they rely on what read() delivers.
 */
#include "IqFamily.h"

#include "IqField.h"
#include "IqNamespaces.h"

namespace xmpp::iq {

namespace {

const QString kTs = QStringLiteral("ts");

} // namespace

const IqFamily &IqFamily::media()
{
    // Built on first use and then shared, so the returned reference stays valid. The uid order
    // matters: index 0 is "from" and index 1 is "to" for read() and writeStart().
    static const IqFamily family{QStringLiteral("media"), mediaNamespace(),
                                 {QStringLiteral("from"), QStringLiteral("to")}};
    return family;
}

const IqFamily &IqFamily::commands()
{
    // With no uid attributes, recognition rests on the payload element, its namespace and "ts"
    // alone.
    static const IqFamily family{QStringLiteral("commands"), commandsNamespace(), {}};
    return family;
}

const IqFamily &IqFamily::meetings()
{
    static const IqFamily family{QStringLiteral("meetings"), meetingsNamespace(), {}};
    return family;
}

const IqFamily &IqFamily::signaling()
{
    static const IqFamily family{QStringLiteral("kavora-signaling"), signalingNamespace(),
                                 {QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("source")}};
    return family;
}

QDomElement IqFamily::payloadOf(const QDomElement &iq) const
{
    return iq.firstChildElement(payloadElement);
}

QDomElement IqFamily::ownElementOf(const QDomElement &iq, const QString &name) const
{
    // A missing payload gives a null element, whose child lookup is null again, so no separate
    // check is needed.
    return payloadOf(iq).firstChildElement(name);
}

bool IqFamily::recognises(const QDomElement &iq) const
{
    const QDomElement payload = payloadOf(iq);
    if (payload.isNull() || payload.namespaceURI() != namespaceUri || !payload.hasAttribute(kTs))
        return false;
    for (const QString &uid : uidAttributes) {
        // Presence counts, not content: from="" passes, while a missing "from" fails.
        if (!payload.hasAttribute(uid))
            return false;
    }
    return true;
}

bool IqFamily::read(const QDomElement &iq, QDateTime &ts, const std::vector<QString *> &uids) const
{
    const QDomElement payload = payloadOf(iq);
    if (payload.isNull())
        return false;
    ts = wire::readMilliseconds(payload.attribute(kTs));
    // Stops at the shorter list, so neither index can overrun. A missing attribute sets its uid to
    // empty.
    for (std::size_t i = 0; i < uids.size() && i < uidAttributes.size(); ++i)
        *uids[i] = payload.attribute(uidAttributes[i]);
    return true;
}

void IqFamily::writeStart(QXmlStreamWriter *writer, const QDateTime &ts,
                          const std::vector<const QString *> &uids) const
{
    writer->writeStartElement(payloadElement);
    // Must follow the start element and precede any child, so that the declaration belongs to the
    // payload.
    writer->writeDefaultNamespace(namespaceUri);
    writer->writeAttribute(kTs, wire::millisecondsText(ts));
    // Empty uids are left out, so a sender has to fill each one for recognises() to accept the
    // payload.
    for (std::size_t i = 0; i < uids.size() && i < uidAttributes.size(); ++i)
        wire::writeText(writer, uidAttributes[i], *uids[i]);
}

} // namespace xmpp::iq
