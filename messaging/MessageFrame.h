#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace orvel {

// The payload of the binary WebSocket frames the direct connection carries:
// one compact JSON document per frame. Frames come from the network; reading
// one never trusts its content.
class MessageFrame
{
public:
    // The payload that carries `message`: an object or an array as compact
    // JSON, a string as its UTF-8 bytes; anything else gives an empty payload.
    static QByteArray payload(const QJsonValue &message);

    // Reads a received payload. Only a JSON object is a message: false for
    // anything else, with Qt's parse error (or "no JSON object") in `error`,
    // and for a document in which an object names a key twice.
    static bool read(const QByteArray &payload, QJsonObject *message, QString *error);
};

} // namespace orvel
