#pragma once

#include <QDateTime>
#include <QDomElement>
#include <QString>
#include <QXmlStreamWriter>

#include <vector>

namespace xmpp::iq {

// What distinguishes one IQ family on the wire: its payload element, its
// namespace and the uid attributes that follow "ts". The family bases keep
// their members and hand them to these functions, so the four bases share one
// reader, one writer and one recognition test.
struct IqFamily
{
    QString payloadElement;
    QString namespaceUri;
    std::vector<QString> uidAttributes;

    static const IqFamily &media();
    static const IqFamily &commands();
    static const IqFamily &meetings();
    static const IqFamily &signaling();

    // The first child of the "iq" element named like the payload element.
    QDomElement payloadOf(const QDomElement &iq) const;
    // The payload element's first child of the given name (null when absent).
    QDomElement ownElementOf(const QDomElement &iq, const QString &name) const;

    // The family test: payload element present, in the family namespace, with
    // "ts" and every uid attribute present.
    bool recognises(const QDomElement &iq) const;

    // The open reader: ts and the uids (in uidAttributes order); false and
    // nothing changed when there is no payload element.
    bool read(const QDomElement &iq, QDateTime &ts, const std::vector<QString *> &uids) const;

    // The open writer: starts the payload element, writes ts and the non-empty
    // uids; the element stays open.
    void writeStart(QXmlStreamWriter *writer, const QDateTime &ts,
                    const std::vector<const QString *> &uids) const;
};

} // namespace xmpp::iq
