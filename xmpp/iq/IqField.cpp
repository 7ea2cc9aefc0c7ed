/*
 * Converts single attribute values between their C++ types and their wire text.
 */
#include "IqField.h"

#include <QXmppUtils.h>

namespace xmpp::iq::wire {

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool readBool(const QString &text)
{
    // Only the exact text "true" counts; "1", "TRUE" and an absent attribute read as false.
    return text == QLatin1String("true");
}

QDateTime readMilliseconds(const QString &text)
{
    // "1500" gives 1.5 seconds after the epoch.
    return QDateTime::fromMSecsSinceEpoch(text.toLongLong());
}

QString millisecondsText(const QDateTime &value)
{
    return QString::number(value.toMSecsSinceEpoch());
}

void writeText(QXmlStreamWriter *writer, const QString &name, const QString &value)
{
    helperToXmlAddAttribute(writer, name, value);
}

} // namespace xmpp::iq::wire
