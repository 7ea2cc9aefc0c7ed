#pragma once

// Every IQ class and every IQ manager of xmpp/iq, for tests and fuzzers that
// must cover them all. Keep the lists complete when a class is added.

#include "AcceptCallManager.h"
#include "AcceptFileManager.h"
#include "ActiveDisplayCameraStatusManager.h"
#include "AirplayRotateManager.h"
#include "BecomeActiveDisplayManager.h"
#include "BecomeActiveDisplayResponseManager.h"
#include "BeginRemoteControlResponseManager.h"
#include "CallUpManager.h"
#include "CameraActivatedManager.h"
#include "CancelReceiveFileManager.h"
#include "CancelSendFileManager.h"
#include "ClearDrawingsManager.h"
#include "ConnectToKavoraNotificationManager.h"
#include "ConnectToMeetingManager.h"
#include "ConnectedToMeetingManager.h"
#include "ConnectionRefusedManager.h"
#include "DisconnectFromMeetingManager.h"
#include "EnableFileSharingManager.h"
#include "EndRemoteControlResponseManager.h"
#include "HangUpManager.h"
#include "MediaStreamLabelManager.h"
#include "MuteMicManager.h"
#include "MuteScreenManager.h"
#include "PresentationManager.h"
#include "PresentationModeManager.h"
#include "RejectFileManager.h"
#include "RemoteControlFinishedManager.h"
#include "ResultCapabilitiesManager.h"
#include "SendFileManager.h"
#include "SetConnectionStatusManager.h"
#include "SetScreenSizeManager.h"
#include "SetTeacherManager.h"
#include "ShareFileCancelManager.h"
#include "ShareFileDownloadedManager.h"
#include "ShareFileManager.h"
#include "ShareFileResponseManager.h"
#include "ShowActiveDisplayManager.h"
#include "TrackUuidManager.h"
#include "WebrtcNegotiationManager.h"
#include "BeginRemoteControlIq.h"
#include "ClientInfoIq.h"
#include "EndRemoteControlIq.h"
#include "GetCapabilitiesIq.h"

#include <memory>
#include <vector>

namespace CastwellTest {

// One fresh instance of every IQ manager.
inline std::vector<std::unique_ptr<QXmppClientExtension>> createAllIqManagers()
{
    std::vector<std::unique_ptr<QXmppClientExtension>> managers;
    managers.push_back(std::make_unique<xmpp::iq::AcceptCallManager>());
    managers.push_back(std::make_unique<xmpp::iq::AcceptFileManager>());
    managers.push_back(std::make_unique<xmpp::iq::ActiveDisplayCameraStatusManager>());
    managers.push_back(std::make_unique<xmpp::iq::AirplayRotateManager>());
    managers.push_back(std::make_unique<xmpp::iq::BecomeActiveDisplayManager>());
    managers.push_back(std::make_unique<xmpp::iq::BecomeActiveDisplayResponseManager>());
    managers.push_back(std::make_unique<xmpp::iq::BeginRemoteControlResponseManager>());
    managers.push_back(std::make_unique<xmpp::iq::CallUpManager>());
    managers.push_back(std::make_unique<xmpp::iq::CameraActivatedManager>());
    managers.push_back(std::make_unique<xmpp::iq::CancelReceiveFileManager>());
    managers.push_back(std::make_unique<xmpp::iq::CancelSendFileManager>());
    managers.push_back(std::make_unique<xmpp::iq::ClearDrawingsManager>());
    managers.push_back(std::make_unique<xmpp::iq::ConnectToKavoraNotificationManager>());
    managers.push_back(std::make_unique<xmpp::iq::ConnectToMeetingManager>());
    managers.push_back(std::make_unique<xmpp::iq::ConnectedToMeetingManager>());
    managers.push_back(std::make_unique<xmpp::iq::ConnectionRefusedManager>());
    managers.push_back(std::make_unique<xmpp::iq::DisconnectFromMeetingManager>());
    managers.push_back(std::make_unique<xmpp::iq::EnableFileSharingManager>());
    managers.push_back(std::make_unique<xmpp::iq::EndRemoteControlResponseManager>());
    managers.push_back(std::make_unique<xmpp::iq::HangUpManager>());
    managers.push_back(std::make_unique<xmpp::iq::MediaStreamLabelManager>());
    managers.push_back(std::make_unique<xmpp::iq::MuteMicManager>());
    managers.push_back(std::make_unique<xmpp::iq::MuteScreenManager>());
    managers.push_back(std::make_unique<xmpp::iq::PresentationManager>());
    managers.push_back(std::make_unique<xmpp::iq::PresentationModeManager>());
    managers.push_back(std::make_unique<xmpp::iq::RejectFileManager>());
    managers.push_back(std::make_unique<xmpp::iq::RemoteControlFinishedManager>());
    managers.push_back(std::make_unique<xmpp::iq::ResultCapabilitiesManager>());
    managers.push_back(std::make_unique<xmpp::iq::SendFileManager>());
    managers.push_back(std::make_unique<xmpp::iq::SetConnectionStatusManager>());
    managers.push_back(std::make_unique<xmpp::iq::SetScreenSizeManager>());
    managers.push_back(std::make_unique<xmpp::iq::SetTeacherManager>());
    managers.push_back(std::make_unique<xmpp::iq::ShareFileCancelManager>());
    managers.push_back(std::make_unique<xmpp::iq::ShareFileDownloadedManager>());
    managers.push_back(std::make_unique<xmpp::iq::ShareFileManager>());
    managers.push_back(std::make_unique<xmpp::iq::ShareFileResponseManager>());
    managers.push_back(std::make_unique<xmpp::iq::ShowActiveDisplayManager>());
    managers.push_back(std::make_unique<xmpp::iq::TrackUuidManager>());
    managers.push_back(std::make_unique<xmpp::iq::WebrtcNegotiationManager>());
    return managers;
}

template <typename... Iqs>
struct IqTypeList
{
};

// Every IQ class, received or only sent.
using AllIqClasses = IqTypeList<
    xmpp::iq::AcceptCallIq,
    xmpp::iq::AcceptFileIq,
    xmpp::iq::ActiveDisplayCameraStatusIq,
    xmpp::iq::AirplayRotateIq,
    xmpp::iq::BecomeActiveDisplayIq,
    xmpp::iq::BecomeActiveDisplayResponseIq,
    xmpp::iq::BeginRemoteControlIq,
    xmpp::iq::BeginRemoteControlResponseIq,
    xmpp::iq::CallUpIq,
    xmpp::iq::CameraActivatedIq,
    xmpp::iq::CancelReceiveFileIq,
    xmpp::iq::CancelSendFileIq,
    xmpp::iq::ClearDrawingsIq,
    xmpp::iq::ClientInfoIq,
    xmpp::iq::ConnectToKavoraNotificationIq,
    xmpp::iq::ConnectToMeetingIq,
    xmpp::iq::ConnectedToMeetingIq,
    xmpp::iq::ConnectionRefusedIq,
    xmpp::iq::DisconnectFromMeetingIq,
    xmpp::iq::EnableFileSharingIq,
    xmpp::iq::EndRemoteControlIq,
    xmpp::iq::EndRemoteControlResponseIq,
    xmpp::iq::GetCapabilitiesIq,
    xmpp::iq::HangUpIq,
    xmpp::iq::MediaStreamLabelIq,
    xmpp::iq::MuteMicIq,
    xmpp::iq::MuteScreenIq,
    xmpp::iq::PresentationIq,
    xmpp::iq::PresentationModeIq,
    xmpp::iq::RejectFileIq,
    xmpp::iq::RemoteControlFinishedIq,
    xmpp::iq::ResultCapabilitiesIq,
    xmpp::iq::SendFileIq,
    xmpp::iq::SetConnectionStatusIq,
    xmpp::iq::SetScreenSizeIq,
    xmpp::iq::SetTeacherIq,
    xmpp::iq::ShareFileCancelIq,
    xmpp::iq::ShareFileDownloadedIq,
    xmpp::iq::ShareFileIq,
    xmpp::iq::ShareFileResponseIq,
    xmpp::iq::ShowActiveDisplayIq,
    xmpp::iq::TrackUuidIq,
    xmpp::iq::WebrtcNegotiationIq>;

// Calls visit(static_cast<Iq *>(nullptr)) once per IQ class.
template <typename Visitor, typename... Iqs>
void forEachIqClass(Visitor &&visit, IqTypeList<Iqs...> = AllIqClasses{})
{
    (visit(static_cast<Iqs *>(nullptr)), ...);
}

} // namespace CastwellTest
