/*
 * Builds a packet field by field and hands it over as a data-channel record. The text and points
 * setters replace the whole payload, while insertPayloadByte adds in front of what is there, so
 * the order of these calls decides the bytes sent.
 */
#include "RemoteControlPacket.h"

#include <QtEndian>

namespace orvel::remotecontrol {

RemoteControlPacket::RemoteControlPacket(int type)
    : m_type(type)
{
}

void RemoteControlPacket::setSize(const QSizeF &size)
{
    m_size = size;
}

void RemoteControlPacket::setKeyCode(int keyCode)
{
    m_keyCode = keyCode;
}

void RemoteControlPacket::setReleased(bool released)
{
    m_released = released;
}

void RemoteControlPacket::setTextPayload(const QString &text)
{
    m_payload = text.toUtf8();
}

void RemoteControlPacket::setPointsPayload(const QList<quint64> &values)
{
    m_payload.clear();
    m_payload.reserve(values.size() * int(sizeof(quint64)));
    for (const quint64 value : values) {
        char bytes[sizeof(quint64)];
        // 258 becomes 02 01 followed by six zero bytes on any host; the explicit length in the
        // append keeps those zeros.
        qToLittleEndian(value, bytes);
        m_payload.append(bytes, int(sizeof(bytes)));
    }
}

void RemoteControlPacket::insertPayloadByte(char byte)
{
    m_payload.prepend(byte);
}

QString RemoteControlPacket::textPayload() const
{
    return QString::fromUtf8(m_payload);
}

DataChannelMessage::RemoteControl RemoteControlPacket::record() const
{
    DataChannelMessage::RemoteControl record;
    record.packetType = m_type;
    record.size = m_size;
    record.keyCode = m_keyCode;
    record.released = m_released;
    record.payload = m_payload;
    return record;
}

bool RemoteControlPacket::operator==(const RemoteControlPacket &other) const
{
    // QSizeF compares its sides with Qt's fuzzy comparison; the other fields must match exactly.
    return m_type == other.m_type && m_size == other.m_size && m_keyCode == other.m_keyCode
        && m_released == other.m_released && m_payload == other.m_payload;
}

} // namespace orvel::remotecontrol
