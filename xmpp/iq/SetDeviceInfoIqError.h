/*
 * Collects the outcome of a change request section by section before the error is sent. Each
 * section has a failed flag and a reason, set by separate calls in either order, and
 * toXmlElementFromChild() later reads both. The enum value of a section is its index in the shared
 * array.
 */
#pragma once

#include "LumenorIqError.h"

#include <array>

namespace xmpp::iq {

// Refuses a change request (409, "cancel", "conflict") and lists the sections
// that could not be applied, each with its reason.
class SetDeviceInfoIqError : public LumenorIqError
{
public:
    SetDeviceInfoIqError();

    // Clearing a flag keeps the stored reason, which shows up again if the flag is set later.
    void setAirplayError(bool failed) { m_sections[Airplay].failed = failed; }
    void setBackgroundImageError(bool failed) { m_sections[BackgroundImage].failed = failed; }
    void setCloudConnectionsError(bool failed) { m_sections[CloudConnections].failed = failed; }
    void setLockSettingsError(bool failed) { m_sections[LockSettings].failed = failed; }
    void setMediaDevicesError(bool failed) { m_sections[MediaDevices].failed = failed; }
    void setNetInterfacesError(bool failed) { m_sections[NetInterfaces].failed = failed; }
    void setPinError(bool failed) { m_sections[Pin].failed = failed; }
    void setProxyError(bool failed) { m_sections[Proxy].failed = failed; }
    // Setting a reason does not mark the section as failed; call setAirplayError(true) as well or
    // the section is left out.
    void setAirplayErrorReason(const QString &reason) { m_sections[Airplay].reason = reason; }
    void setBackgroundImageErrorReason(const QString &reason) { m_sections[BackgroundImage].reason = reason; }
    void setCloudConnectionsErrorReason(const QString &reason) { m_sections[CloudConnections].reason = reason; }
    void setLockSettingsErrorReason(const QString &reason) { m_sections[LockSettings].reason = reason; }
    void setMediaDevicesErrorReason(const QString &reason) { m_sections[MediaDevices].reason = reason; }
    void setNetInterfacesErrorReason(const QString &reason) { m_sections[NetInterfaces].reason = reason; }
    void setPinErrorReason(const QString &reason) { m_sections[Pin].reason = reason; }
    void setProxyErrorReason(const QString &reason) { m_sections[Proxy].reason = reason; }

protected:
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    // In the order of the document's flags.
    enum Section {
        Device,
        NetInterfaces,
        CloudConnections,
        FileSharing,
        ShareInternet,
        Pin,
        Airplay,
        LockSettings,
        BackgroundImage,
        Proxy,
        MediaDevices,
        // Must stay last: counting from Device at 0 it equals 11, the size of both m_sections and
        // the table in the writer. A new section also needs a row in that table, or the unfilled
        // row becomes Device with a null name.
        SectionCount
    };
    struct Failure
    {
        // Nothing counts as failed until a setter says so.
        bool failed = false;
        QString reason;
    };

    std::array<Failure, SectionCount> m_sections;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::SetDeviceInfoIqError)
