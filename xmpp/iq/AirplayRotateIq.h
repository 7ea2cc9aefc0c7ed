/*
 * Carries a single integer, the rotation angle, in an airplay-rotate IQ; the field table ties its
 * wire name to the member.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// The rotation of a picture mirrored with AirPlay.
class AirplayRotateIq : public DeclaredIq<AirplayRotateIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "airplay-rotate";

    static bool isAirplayRotateIq(const QDomElement &iq) { return recognise(iq); }

    int angle() const { return m_angle; }
    void setAngle(int angle) { m_angle = angle; }

private:
    friend DeclaredIq;
    static const IqFields<AirplayRotateIq> &fields()
    {
        // Built on the first call and shared by all objects of the class, so the returned
        // reference stays valid.
        static const IqFields<AirplayRotateIq> list{
            {"angle", &AirplayRotateIq::m_angle, Need::Required},
        };
        return list;
    }

    int m_angle = 0;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::AirplayRotateIq)
