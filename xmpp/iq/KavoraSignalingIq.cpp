/*
 * Renders a signalling IQ as readable log lines, one label and value per line, with the shared
 * envelope ahead of the lines a class adds itself.
 */
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

QString KavoraSignalingIq::typeName(QXmppIq::Type type)
{
    switch (type) {
    case QXmppIq::Error:
        return QStringLiteral("error");
    case QXmppIq::Get:
        return QStringLiteral("get");
    case QXmppIq::Set:
        return QStringLiteral("set");
    case QXmppIq::Result:
        return QStringLiteral("result");
    }
    // Reached only by a value outside the enumerators, such as one produced by a cast.
    return QStringLiteral("Undefined");
}

QDebug KavoraSignalingIq::writeDebug(QDebug debug, const char *header,
                                     const QVector<QPair<QString, QString>> &ownLines) const
{
    // Restores the caller's quoting and spacing on return, since the next line changes both on the
    // shared stream.
    const QDebugStateSaver saver(debug);
    debug.noquote().nospace() << header << '\n';
    const QVector<QPair<QString, QString>> envelope{
        {QStringLiteral("type:"), typeName(type())},
        {QStringLiteral("id:"), id()},
        {QStringLiteral("from:"), from()},
        {QStringLiteral("to:"), to()},
        {QStringLiteral("ts:"), ts().toString(Qt::ISODateWithMs)},
        {QStringLiteral("fromUUID:"), fromUuid()},
        {QStringLiteral("toUUID:"), toUuid()},
        {QStringLiteral("sourceUUID:"), sourceUuid()},
    };
    for (const auto &line : envelope + ownLines)
        debug << line.first << ' ' << line.second << '\n';
    return debug;
}

} // namespace xmpp::iq
