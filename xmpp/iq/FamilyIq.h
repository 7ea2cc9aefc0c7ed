#pragma once

#include "IqFamily.h"

#include <QXmppIq.h>

#include <array>

namespace xmpp::iq {

// The shared half of the four family bases: the time stamp "ts", the family's
// uid attributes and the open reader and writer of the payload element.
// Family() names the family; UidCount is the number of uid attributes.
template <const IqFamily &(*Family)(), std::size_t UidCount>
class FamilyIq : public QXmppIq
{
public:
    FamilyIq(QXmppIq::Type type, const QDateTime &ts)
        : QXmppIq(type)
        , m_ts(ts)
    {
    }

    QDateTime ts() const { return m_ts; }

    static const IqFamily &family() { return Family(); }
    static bool recognisesFamily(const QDomElement &iq) { return Family().recognises(iq); }

protected:
    QString uid(std::size_t index) const { return m_uids[index]; }
    void setUid(std::size_t index, const QString &value) { m_uids[index] = value; }

    // Stanza ids from the constructor are sequential; a builder that needs a
    // new one for a copied IQ asks for it here.
    void generateFreshId() { generateAndSetNextId(); }

    bool parseFamilyElement(const QDomElement &iq)
    {
        std::vector<QString *> uids;
        for (QString &uid : m_uids)
            uids.push_back(&uid);
        return Family().read(iq, m_ts, uids);
    }

    void writeFamilyElementStart(QXmlStreamWriter *writer) const
    {
        std::vector<const QString *> uids;
        for (const QString &uid : m_uids)
            uids.push_back(&uid);
        Family().writeStart(writer, m_ts, uids);
    }

    void writeFamilyElementEnd(QXmlStreamWriter *writer) const { writer->writeEndElement(); }

    void parseElementFromChild(const QDomElement &iq) override { parseFamilyElement(iq); }

    void toXmlElementFromChild(QXmlStreamWriter *writer) const override
    {
        writeFamilyElementStart(writer);
        writeFamilyElementEnd(writer);
    }

private:
    QDateTime m_ts;
    std::array<QString, UidCount> m_uids;
};

} // namespace xmpp::iq
