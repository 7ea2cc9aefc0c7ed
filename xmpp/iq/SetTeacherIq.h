/*
 * Pairs a participant with a numeric role code and maps both to wire names in fields().
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

#include <QDebug>

namespace xmpp::iq {

// Changes the teacher role code of the participant "target".
class SetTeacherIq : public DeclaredIq<SetTeacherIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "set-teacher";

    static bool isSetTeacherIq(const QDomElement &iq) { return recognise(iq); }

    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    // An int, not a bool: compare it with a specific code, since a plain truth test would treat 1
    // and 2 alike.
    int teacher() const { return m_teacher; }
    void setTeacher(int teacher) { m_teacher = teacher; }

private:
    friend DeclaredIq;
    static const IqFields<SetTeacherIq> &fields()
    {
        static const IqFields<SetTeacherIq> list{
            {"target", &SetTeacherIq::m_target, Need::Required},
            {"teacher", &SetTeacherIq::m_teacher, Need::Required},
        };
        return list;
    }

    QString m_target;
    // A new object starts with code 1, so any other role has to be set before sending.
    int m_teacher = 1;
};

QDebug operator<<(QDebug debug, const SetTeacherIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::SetTeacherIq)
