#pragma once

#include <QString>

namespace orvel::client {

// How many participants (other than this client and the receiver) one
// meeting may list. A receiver's answer or a run of "user-connected" could
// otherwise make a session, with its call signalling and timers, for every
// node it names, without end. The bound is the meeting's "maxUsers" where the
// receiver gives one, and never more than kCeiling. A refused participant is
// logged once per meeting; the later ones are only counted. Main thread.
class ParticipantCeiling
{
public:
    static constexpr int kCeiling = 300;

    // The bound for a meeting whose "maxUsers" is maxUsers (0 or less: not
    // given).
    static int boundFor(int maxUsers);

    // A new meeting: the ceiling until the receiver says otherwise, and the
    // refusals counted from nothing.
    void startMeeting();
    // The meeting's "maxUsers" as the receiver announced it.
    void setMaxUsers(int maxUsers);
    int bound() const { return m_bound; }

    // Whether one more participant fits beside the held ones; a refusal is
    // logged (the first of the meeting, with the uid) or counted.
    bool admits(int held, const QString &uid);
    int refused() const { return m_refused; }

private:
    int m_bound = kCeiling;
    int m_refused = 0;
};

} // namespace orvel::client
