/*
 * Builds the conflict error and writes its body, walking a fixed table of sections and emitting
 * just those flagged as failed.
 */
#include "SetDeviceInfoIqError.h"

#include "IqField.h"

namespace xmpp::iq {

SetDeviceInfoIqError::SetDeviceInfoIqError()
    : LumenorIqError(QDateTime::currentDateTime())
{
    // The three values belong together: 409 is the legacy code of the "conflict" condition, and
    // "cancel" tells the sender not to retry the same request.
    setErrorCode(409);
    setErrorType(QStringLiteral("cancel"));
    setCondition(QStringLiteral("conflict"));
}

void SetDeviceInfoIqError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    // The failed sections, net-interfaces last.
    static const std::array<std::pair<Section, const char *>, SectionCount> written{{
        {Device, "device"},
        {CloudConnections, "cloud-connections"},
        {FileSharing, "file-sharing"},
        {ShareInternet, "share-internet"},
        {Pin, "pin"},
        {Airplay, "airplay"},
        {LockSettings, "lock-settings"},
        {BackgroundImage, "background-image"},
        {Proxy, "proxy"},
        {MediaDevices, "media-devices"},
        {NetInterfaces, "net-interfaces"},
    }};

    writeErrorStart(writer);
    writer->writeStartElement(QStringLiteral("set-device-info"));
    writer->writeStartElement(QStringLiteral("device-info"));
    // Output follows this table, not the enum: NetInterfaces has index 1 but is written last. With
    // Pin and NetInterfaces failed, pin comes first, then net-interfaces.
    for (const auto &[section, element] : written) {
        const Failure &failure = m_sections[section];
        // A reason stored without its flag is dropped here.
        if (!failure.failed)
            continue;
        writer->writeStartElement(QLatin1String(element));
        wire::writeText(writer, QStringLiteral("reason"), failure.reason);
        writer->writeEndElement();
    }
    writer->writeEndElement();
    writer->writeEndElement();
    writeErrorEnd(writer);
}

} // namespace xmpp::iq
