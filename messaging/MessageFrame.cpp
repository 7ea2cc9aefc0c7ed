#include "MessageFrame.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace orvel {

QByteArray MessageFrame::payload(const QJsonValue &message)
{
    if (message.isObject())
        return QJsonDocument(message.toObject()).toJson(QJsonDocument::Compact);
    if (message.isArray())
        return QJsonDocument(message.toArray()).toJson(QJsonDocument::Compact);
    if (message.isString())
        return message.toString().toUtf8();
    return {};
}

bool MessageFrame::read(const QByteArray &payload, QJsonObject *message, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &parseError);
    if (!document.isObject()) {
        *error = parseError.error == QJsonParseError::NoError ? QStringLiteral("no JSON object")
                                                              : parseError.errorString();
        return false;
    }
    *message = document.object();
    return true;
}

} // namespace orvel
