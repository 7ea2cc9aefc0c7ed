#pragma once

#include "DataChannelMessage.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QSizeF>
#include <QString>

namespace orvel::remotecontrol {

// One remote-control event for the receiver: a RemoteControlEventType, the
// resolution of the controlled video (stamped when the packet is sent), the
// Android key code and release flag of a key packet, and the payload. A
// value type, copied through the manager's remoteControlPacket signal; the
// WebRTC session sends it as one kind-7 data-channel record (record()).
class RemoteControlPacket
{
    Q_GADGET

public:
    // Needed by the meta-type system; type 0 is no packet.
    RemoteControlPacket() = default;
    explicit RemoteControlPacket(int type);

    int type() const { return m_type; }
    QSizeF size() const { return m_size; }
    int keyCode() const { return m_keyCode; }
    bool released() const { return m_released; }
    QByteArray payload() const { return m_payload; }

    void setSize(const QSizeF &size);
    void setKeyCode(int keyCode);
    void setReleased(bool released);
    // payload := the UTF-8 bytes of text.
    void setTextPayload(const QString &text);
    // payload := each value as 8 bytes little-endian, in order. A point goes
    // as its x then its y, each truncated to an unsigned integer.
    void setPointsPayload(const QList<quint64> &values);
    // Inserts one byte at the front of the payload.
    void insertPayloadByte(char byte);
    // The payload decoded as UTF-8.
    QString textPayload() const;

    // The record fields of the data channel's kind 7.
    DataChannelMessage::RemoteControl record() const;

    bool operator==(const RemoteControlPacket &other) const;
    bool operator!=(const RemoteControlPacket &other) const { return !(*this == other); }

private:
    int m_type = 0;
    QSizeF m_size{0, 0};
    int m_keyCode = 0;
    bool m_released = false;
    QByteArray m_payload;
};

} // namespace orvel::remotecontrol

Q_DECLARE_METATYPE(orvel::remotecontrol::RemoteControlPacket)
