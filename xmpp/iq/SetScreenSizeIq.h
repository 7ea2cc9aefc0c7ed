/*
 * Carries a width and a height as two independent integers, mapped to their wire names by
 * fields().
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// The client's screen size.
class SetScreenSizeIq : public DeclaredIq<SetScreenSizeIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "set-screen-size";

    static bool isSetScreenSizeIq(const QDomElement &iq) { return recognise(iq); }

    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }

private:
    friend DeclaredIq;
    static const IqFields<SetScreenSizeIq> &fields()
    {
        // Both are marked Required, since one dimension alone gives no size.
        static const IqFields<SetScreenSizeIq> list{
            {"width", &SetScreenSizeIq::m_width, Need::Required},
            {"height", &SetScreenSizeIq::m_height, Need::Required},
        };
        return list;
    }

    // -1 means not set yet. The setters accept any int, so check for values above 0 before scaling
    // or dividing by them.
    int m_width = -1;
    int m_height = -1;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::SetScreenSizeIq)
