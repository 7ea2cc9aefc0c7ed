#pragma once

#include "DeclaredIq.h"
#include "LumenorIq.h"

namespace xmpp::iq {

// Shape of the device commands that run either at once ("immediate") or at a
// moment "when" (milliseconds since the epoch).
template <typename Derived>
class TimedCommandIq : public DeclaredIq<Derived, LumenorIq>
{
public:
    bool immediate() const { return m_immediate; }
    void setImmediate(bool immediate) { m_immediate = immediate; }
    qint64 when() const { return m_when; }
    void setWhen(qint64 when) { m_when = when; }

protected:
    friend class DeclaredIq<Derived, LumenorIq>;

    // "when" is needed unless the command is immediate.
    static bool recogniseContent(const QDomElement &own)
    {
        if (!own.hasAttribute(kImmediate()))
            return false;
        return own.attribute(kImmediate()) == QLatin1String("true") || own.hasAttribute(kWhen());
    }

    // Only an explicit "false" makes a timed command.
    void readContent(const QDomElement &own)
    {
        m_immediate = own.attribute(kImmediate()) != QLatin1String("false");
        if (!m_immediate)
            m_when = own.attribute(kWhen()).toLongLong();
    }

    // An answer (type result) is the bare element.
    void writeContent(QXmlStreamWriter *writer) const
    {
        if (this->type() == QXmppIq::Result)
            return;
        writer->writeAttribute(kImmediate(), wire::boolText(m_immediate));
        if (!m_immediate)
            writer->writeAttribute(kWhen(), QString::number(m_when));
    }

private:
    static QString kImmediate() { return QStringLiteral("immediate"); }
    static QString kWhen() { return QStringLiteral("when"); }

    bool m_immediate = false;
    qint64 m_when = 0;
};

} // namespace xmpp::iq
