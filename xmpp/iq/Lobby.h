#pragma once

#include <QDomElement>
#include <QXmlStreamWriter>

namespace xmpp::iq {

// The lobby of a meeting as the meetings service reports it; size 0 means no
// lobby.
class Lobby
{
public:
    Lobby(int size = 0)
        : m_size(size)
    {
    }

    int size() const { return m_size; }

    // Reads "lobby"/"size" below the IQ's own element; keeps the size when
    // there is no "size".
    void parse(const QDomElement &ownElement);
    // Writes nothing for size 0.
    void toXml(QXmlStreamWriter *writer) const;

private:
    int m_size = 0;
};

} // namespace xmpp::iq
