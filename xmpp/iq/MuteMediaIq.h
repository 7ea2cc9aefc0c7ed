/*
 * Carries the mute state of one shared item, with true for mute and false for unmute.
 */
#pragma once

#include "MediaIdIq.h"

namespace xmpp::iq {

// Mutes or unmutes the shared item. The message key is "muted", the
// attribute "mute".
class MuteMediaIq : public MediaIdIq<MuteMediaIq>
{
public:
    static constexpr const char *kElement = "muteMedia";

    static bool isMuteMediaIq(const QDomElement &iq) { return recognise(iq); }

    bool mute() const { return m_mute; }
    void setMute(bool mute) { m_mute = mute; }

private:
    friend DeclaredIq;
    friend MediaCommandIq;
    static const IqFields<MuteMediaIq> &fields()
    {
        // Hides the table of MediaIdIq, hence the repeated "mediaId".
        static const IqFields<MuteMediaIq> list{
            {"mediaId", &MuteMediaIq::m_mediaId, Need::Required},
            {"mute", &MuteMediaIq::m_mute, Need::Required},
        };
        return list;
    }
    void readJsonPayload(const QJsonObject &message)
    {
        // Reads "mediaId", which this override would otherwise skip.
        MediaIdIq::readJsonPayload(message);
        // A missing key or a value that is not a JSON boolean, such as 1, gives false and so
        // unmutes.
        m_mute = message.value(QLatin1String("muted")).toBool();
    }

    bool m_mute = false;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MuteMediaIq)
