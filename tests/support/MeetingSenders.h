#pragma once

#include "SenderTable.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace CastwellTest {

// The meeting's answers to the sender table, for tests of signalling
// objects that run without a Meeting: the given uids are the receiver's,
// members are the receiver and the uids added, teachers the ones named so.
// Registered for its lifetime; the latest one holds.
class MeetingSenders
{
public:
    explicit MeetingSenders(const QStringList &receivers = {QStringLiteral("admin-receiver")},
                            const QStringList &members = {})
        : m_receivers(receivers.begin(), receivers.end())
        , m_members(members.begin(), members.end())
    {
        orvel::client::SenderTable::setMeetingChecks(
            this, {[this](const QString &uid) { return m_receivers.contains(uid); },
                   [this](const QString &uid) { return m_receivers.contains(uid) || m_members.contains(uid); },
                   [this](const QString &uid) { return m_teachers.contains(uid); }});
    }
    ~MeetingSenders() { orvel::client::SenderTable::clearMeetingChecks(this); }

    MeetingSenders(const MeetingSenders &) = delete;
    MeetingSenders &operator=(const MeetingSenders &) = delete;

    void addReceiver(const QString &uid) { m_receivers.insert(uid); }
    void addMember(const QString &uid) { m_members.insert(uid); }
    void addTeacher(const QString &uid) { m_teachers.insert(uid); }

private:
    QSet<QString> m_receivers;
    QSet<QString> m_members;
    QSet<QString> m_teachers;
};

} // namespace CastwellTest
