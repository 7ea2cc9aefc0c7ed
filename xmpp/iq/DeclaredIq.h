#pragma once

#include "IqField.h"

#include <QXmppIq.h>

namespace xmpp::iq {

// The pattern shared by every concrete IQ class. A class derives from
// DeclaredIq<Itself, FamilyBase> and declares
//   - kElement: the name of its own element inside the payload element,
//   - kType (optional, default set): the IQ type of a fresh object,
//   - fields() (optional): its attributes in write order,
// and, where the wire form needs more than attributes, the hooks
//   - recogniseContent(own) (static): further recognition conditions,
//   - readContent(own) / writeContent(writer): children and special rules.
// Recognition, reading and writing all follow from these declarations.
template <typename Derived, typename Family>
class DeclaredIq : public Family
{
public:
    static constexpr QXmppIq::Type kType = QXmppIq::Set;

    DeclaredIq()
        : Family(Derived::kType, QDateTime::currentDateTime())
    {
    }

    // The recognition test: family test, own element, required attributes.
    static bool recognise(const QDomElement &iq)
    {
        if (!Family::recognisesFamily(iq))
            return false;
        const QDomElement own = ownElement(iq);
        return !own.isNull() && hasRequiredAttributes(own, Derived::fields()) && Derived::recogniseContent(own);
    }

    // The object a receiving manager fills with the stanza.
    static Derived forReceipt() { return Derived(); }

    static QString elementName() { return QLatin1String(Derived::kElement); }

protected:
    static const IqFields<Derived> &fields()
    {
        static const IqFields<Derived> none;
        return none;
    }
    static bool recogniseContent(const QDomElement &) { return true; }
    void readContent(const QDomElement &) {}
    void writeContent(QXmlStreamWriter *) const {}

    static QDomElement ownElement(const QDomElement &iq)
    {
        return Family::family().ownElementOf(iq, elementName());
    }

    void parseElementFromChild(const QDomElement &iq) override
    {
        if (!this->parseFamilyElement(iq))
            return;
        const QDomElement own = ownElement(iq);
        if (own.isNull())
            return;
        readAttributes(own, self(), Derived::fields());
        self().readContent(own);
    }

    void toXmlElementFromChild(QXmlStreamWriter *writer) const override
    {
        this->writeFamilyElementStart(writer);
        writer->writeStartElement(elementName());
        writeOwnElement(writer);
        writer->writeEndElement();
        this->writeFamilyElementEnd(writer);
    }

    // Attributes and content of the own element, for classes that place the
    // element elsewhere (the error forms).
    void writeOwnElement(QXmlStreamWriter *writer) const
    {
        writeAttributes(writer, self(), Derived::fields());
        self().writeContent(writer);
    }

private:
    Derived &self() { return static_cast<Derived &>(*this); }
    const Derived &self() const { return static_cast<const Derived &>(*this); }
};

} // namespace xmpp::iq
