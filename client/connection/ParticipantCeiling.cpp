/*
 * Compares the number of participants held with a bound that startMeeting() resets, so
 * setMaxUsers() has to come after it.
 */
#include "ParticipantCeiling.h"

#include <QtDebug>

namespace orvel::client {

int ParticipantCeiling::boundFor(int maxUsers)
{
    // With kCeiling at 300, 50 gives 50, while 1000 and 0 both give 300.
    return maxUsers > 0 ? qMin(maxUsers, kCeiling) : kCeiling;
}

void ParticipantCeiling::startMeeting()
{
    m_bound = kCeiling;
    m_refused = 0;
}

void ParticipantCeiling::setMaxUsers(int maxUsers)
{
    m_bound = boundFor(maxUsers);
}

bool ParticipantCeiling::admits(int held, const QString &uid)
{
    if (held < m_bound)
        return true;
    if (m_refused == 0) {
        qWarning().noquote() << Q_FUNC_INFO << "The meeting holds" << m_bound
                             << "participants already; refusing" << uid
                             << "and every further participant of this meeting";
    }
    ++m_refused;
    return false;
}

} // namespace orvel::client
