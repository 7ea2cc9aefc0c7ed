/*
 * Stores the meeting's values unchanged and turns its kind into the reported text.
 */
#include "AnalyticsMeeting.h"

namespace orvel::cwanalytics {

AnalyticsMeeting::AnalyticsMeeting(const QString &id, bool lobby, bool local, bool moderator, MeetingKind kind,
                                   bool floatingId, QObject *parent)
    : QObject(parent), m_id(id), m_lobby(lobby), m_local(local), m_moderator(moderator), m_kind(kind),
      m_floatingId(floatingId)
{
}

QString AnalyticsMeeting::kindName(MeetingKind kind)
{
    // Any value other than Pub reads as "sub".
    return kind == Pub ? QStringLiteral("pub") : QStringLiteral("sub");
}

} // namespace orvel::cwanalytics
