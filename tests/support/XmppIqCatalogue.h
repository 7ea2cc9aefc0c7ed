/*
 * Lets a test reach the IQ code in two ways: createAllIqManagers builds the managers as objects,
 * and forEachIqClass walks the IQ classes as types at compile time. The two lists are written by
 * hand and nothing here compares them, so a class left out of one still compiles and just goes
 * untested. A class with a manager belongs in both, while one without, such as JoinLobbyIq,
 * appears only in AllIqClasses. As the lists stand, that makes 69 managers and 80 classes.
 */
#pragma once

// Every IQ class and every IQ manager of xmpp/iq, for tests and fuzzers that
// must cover them all. Keep the lists complete when a class is added.

#include "AcceptCallManager.h"
#include "AcceptFileManager.h"
#include "ActiveDisplayCameraStatusManager.h"
#include "AddDeviceConfirmationManager.h"
#include "AddDeviceRequestManager.h"
#include "AddMediaManager.h"
#include "AirplayRotateManager.h"
#include "BackMediaManager.h"
#include "BecomeActiveDisplayManager.h"
#include "BecomeActiveDisplayResponseManager.h"
#include "BeginRemoteControlResponseManager.h"
#include "CallUpManager.h"
#include "CameraActivatedManager.h"
#include "CancelDownloadManager.h"
#include "CancelMediaManager.h"
#include "CancelReceiveFileManager.h"
#include "CancelSendFileManager.h"
#include "ClearDrawingsManager.h"
#include "ConnectToKavoraNotificationManager.h"
#include "ConnectToMeetingManager.h"
#include "ConnectedToMeetingManager.h"
#include "ConnectionRefusedManager.h"
#include "CreateMeetingManager.h"
#include "DisconnectFromMeetingManager.h"
#include "DownloadMediaManager.h"
#include "DroppedFromLobbyManager.h"
#include "EnableFileSharingManager.h"
#include "EndRemoteControlResponseManager.h"
#include "ForwardMediaManager.h"
#include "GetDeviceInfoRequestManager.h"
#include "HangUpManager.h"
#include "LobbyExitedManager.h"
#include "LobbyJoinedManager.h"
#include "MediaAddedManager.h"
#include "MediaErrorManager.h"
#include "MediaListManager.h"
#include "MediaStreamLabelManager.h"
#include "MeetingCreatedManager.h"
#include "MeetingErrorManager.h"
#include "MeetingTerminatedManager.h"
#include "MuteMediaManager.h"
#include "MuteMicManager.h"
#include "MuteScreenManager.h"
#include "PauseMediaManager.h"
#include "PlayMediaManager.h"
#include "PresentationManager.h"
#include "PresentationModeManager.h"
#include "RebootManager.h"
#include "ReceiverJidManager.h"
#include "RejectFileManager.h"
#include "RemoteControlFinishedManager.h"
#include "RemoveMediaManager.h"
#include "RequestReceiverJidManager.h"
#include "ResultCapabilitiesManager.h"
#include "SendFileManager.h"
#include "SetConnectionStatusManager.h"
#include "SetDeviceInfoRequestManager.h"
#include "SetScreenSizeManager.h"
#include "SetTeacherManager.h"
#include "ShareFileCancelManager.h"
#include "ShareFileDownloadedManager.h"
#include "ShareFileManager.h"
#include "ShareFileResponseManager.h"
#include "ShowActiveDisplayManager.h"
#include "StopMediaManager.h"
#include "TerminateMeetingManager.h"
#include "TrackUuidManager.h"
#include "UpdateManager.h"
#include "WebrtcNegotiationManager.h"
#include "AddDeviceConfirmationIqResult.h"
#include "AddDeviceRequestIqResult.h"
#include "BeginRemoteControlIq.h"
#include "ClientInfoIq.h"
#include "EndRemoteControlIq.h"
#include "ExitLobbyIq.h"
#include "GetCapabilitiesIq.h"
#include "JoinLobbyIq.h"
#include "SetDeviceInfoIqError.h"
#include "UpdateIqError.h"
#include "UpdateIqResult.h"

#include <memory>
#include <vector>

namespace CastwellTest {

// One fresh instance of every IQ manager.
inline std::vector<std::unique_ptr<QXmppClientExtension>> createAllIqManagers()
{
    // The base class pointer lets managers of different types share one vector. It also owns them,
    // so a manager dies with the vector unless the caller releases it. QXmppClient::addExtension
    // takes ownership of what it is given, so hand it the result of release() and not of get(),
    // which leaves one side to delete the object.
    std::vector<std::unique_ptr<QXmppClientExtension>> managers;
    // The entries keep the order of the manager includes above, so the two can be compared line by
    // line when a class is added. None of the managers is attached to a client at this point.
    managers.push_back(std::make_unique<xmpp::iq::AcceptCallManager>());
    managers.push_back(std::make_unique<xmpp::iq::AcceptFileManager>());
    managers.push_back(std::make_unique<xmpp::iq::ActiveDisplayCameraStatusManager>());
    // Adding a device has a manager for the confirmation and one for the request. The matching
    // IqResult classes have none and appear only in AllIqClasses.
    managers.push_back(std::make_unique<xmpp::iq::AddDeviceConfirmationManager>());
    managers.push_back(std::make_unique<xmpp::iq::AddDeviceRequestManager>());
    managers.push_back(std::make_unique<xmpp::iq::AddMediaManager>());
    managers.push_back(std::make_unique<xmpp::iq::AirplayRotateManager>());
    managers.push_back(std::make_unique<xmpp::iq::BackMediaManager>());
    // The display request and its response are separate IQ classes with a manager each, so both
    // lines are needed to cover the exchange.
    managers.push_back(std::make_unique<xmpp::iq::BecomeActiveDisplayManager>());
    managers.push_back(std::make_unique<xmpp::iq::BecomeActiveDisplayResponseManager>());
    // Only the response has a manager; BeginRemoteControlIq is reached through forEachIqClass
    // alone. The same split applies to EndRemoteControlResponseManager and EndRemoteControlIq.
    managers.push_back(std::make_unique<xmpp::iq::BeginRemoteControlResponseManager>());
    managers.push_back(std::make_unique<xmpp::iq::CallUpManager>());
    managers.push_back(std::make_unique<xmpp::iq::CameraActivatedManager>());
    managers.push_back(std::make_unique<xmpp::iq::CancelDownloadManager>());
    managers.push_back(std::make_unique<xmpp::iq::CancelMediaManager>());
    managers.push_back(std::make_unique<xmpp::iq::CancelReceiveFileManager>());
    managers.push_back(std::make_unique<xmpp::iq::CancelSendFileManager>());
    managers.push_back(std::make_unique<xmpp::iq::ClearDrawingsManager>());
    managers.push_back(std::make_unique<xmpp::iq::ConnectToKavoraNotificationManager>());
    // ConnectToMeetingManager and ConnectedToMeetingManager differ by two letters but are separate
    // classes, so neither line is a duplicate.
    managers.push_back(std::make_unique<xmpp::iq::ConnectToMeetingManager>());
    managers.push_back(std::make_unique<xmpp::iq::ConnectedToMeetingManager>());
    managers.push_back(std::make_unique<xmpp::iq::ConnectionRefusedManager>());
    managers.push_back(std::make_unique<xmpp::iq::CreateMeetingManager>());
    managers.push_back(std::make_unique<xmpp::iq::DisconnectFromMeetingManager>());
    managers.push_back(std::make_unique<xmpp::iq::DownloadMediaManager>());
    managers.push_back(std::make_unique<xmpp::iq::DroppedFromLobbyManager>());
    managers.push_back(std::make_unique<xmpp::iq::EnableFileSharingManager>());
    managers.push_back(std::make_unique<xmpp::iq::EndRemoteControlResponseManager>());
    managers.push_back(std::make_unique<xmpp::iq::ForwardMediaManager>());
    managers.push_back(std::make_unique<xmpp::iq::GetDeviceInfoRequestManager>());
    managers.push_back(std::make_unique<xmpp::iq::HangUpManager>());
    // LobbyExitedIq and LobbyJoinedIq have managers, while ExitLobbyIq and JoinLobbyIq are in the
    // class list only. A test that goes through the managers alone does not cover those two.
    managers.push_back(std::make_unique<xmpp::iq::LobbyExitedManager>());
    managers.push_back(std::make_unique<xmpp::iq::LobbyJoinedManager>());
    managers.push_back(std::make_unique<xmpp::iq::MediaAddedManager>());
    managers.push_back(std::make_unique<xmpp::iq::MediaErrorManager>());
    managers.push_back(std::make_unique<xmpp::iq::MediaListManager>());
    managers.push_back(std::make_unique<xmpp::iq::MediaStreamLabelManager>());
    managers.push_back(std::make_unique<xmpp::iq::MeetingCreatedManager>());
    managers.push_back(std::make_unique<xmpp::iq::MeetingErrorManager>());
    managers.push_back(std::make_unique<xmpp::iq::MeetingTerminatedManager>());
    managers.push_back(std::make_unique<xmpp::iq::MuteMediaManager>());
    managers.push_back(std::make_unique<xmpp::iq::MuteMicManager>());
    managers.push_back(std::make_unique<xmpp::iq::MuteScreenManager>());
    managers.push_back(std::make_unique<xmpp::iq::PauseMediaManager>());
    managers.push_back(std::make_unique<xmpp::iq::PlayMediaManager>());
    managers.push_back(std::make_unique<xmpp::iq::PresentationManager>());
    managers.push_back(std::make_unique<xmpp::iq::PresentationModeManager>());
    managers.push_back(std::make_unique<xmpp::iq::RebootManager>());
    managers.push_back(std::make_unique<xmpp::iq::ReceiverJidManager>());
    managers.push_back(std::make_unique<xmpp::iq::RejectFileManager>());
    managers.push_back(std::make_unique<xmpp::iq::RemoteControlFinishedManager>());
    managers.push_back(std::make_unique<xmpp::iq::RemoveMediaManager>());
    managers.push_back(std::make_unique<xmpp::iq::RequestReceiverJidManager>());
    // ResultCapabilitiesIq has a manager and GetCapabilitiesIq has none, so the latter is covered
    // by the class list only.
    managers.push_back(std::make_unique<xmpp::iq::ResultCapabilitiesManager>());
    managers.push_back(std::make_unique<xmpp::iq::SendFileManager>());
    managers.push_back(std::make_unique<xmpp::iq::SetConnectionStatusManager>());
    // SetDeviceInfoIqError has no manager of its own and is visited only as a class.
    managers.push_back(std::make_unique<xmpp::iq::SetDeviceInfoRequestManager>());
    managers.push_back(std::make_unique<xmpp::iq::SetScreenSizeManager>());
    managers.push_back(std::make_unique<xmpp::iq::SetTeacherManager>());
    managers.push_back(std::make_unique<xmpp::iq::ShareFileCancelManager>());
    managers.push_back(std::make_unique<xmpp::iq::ShareFileDownloadedManager>());
    managers.push_back(std::make_unique<xmpp::iq::ShareFileManager>());
    managers.push_back(std::make_unique<xmpp::iq::ShareFileResponseManager>());
    managers.push_back(std::make_unique<xmpp::iq::ShowActiveDisplayManager>());
    managers.push_back(std::make_unique<xmpp::iq::StopMediaManager>());
    managers.push_back(std::make_unique<xmpp::iq::TerminateMeetingManager>());
    managers.push_back(std::make_unique<xmpp::iq::TrackUuidManager>());
    // The update IQ comes as three classes, but only UpdateIq has a manager; UpdateIqResult and
    // UpdateIqError are visited as types only.
    managers.push_back(std::make_unique<xmpp::iq::UpdateManager>());
    managers.push_back(std::make_unique<xmpp::iq::WebrtcNegotiationManager>());
    // A vector of unique_ptr cannot be copied, so the caller becomes the sole owner, and a second
    // call builds an independent set.
    return managers;
}

// Carries a list of types and no data. An empty object of it is enough to hand the list to a
// function template, which deduces the pack from the argument's type: IqTypeList<A, B>{} yields A
// and B. No IQ object is constructed by this.
template <typename... Iqs>
struct IqTypeList
{
};

// Every IQ class, received or only sent (LumenorIqError is only a base).
using AllIqClasses = IqTypeList<
    xmpp::iq::AcceptCallIq,
    xmpp::iq::AcceptFileIq,
    xmpp::iq::ActiveDisplayCameraStatusIq,
    xmpp::iq::AddDeviceConfirmationIq,
    xmpp::iq::AddDeviceConfirmationIqResult,
    xmpp::iq::AddDeviceRequestIq,
    xmpp::iq::AddDeviceRequestIqResult,
    xmpp::iq::AddMediaIq,
    xmpp::iq::AirplayRotateIq,
    xmpp::iq::BackMediaIq,
    xmpp::iq::BecomeActiveDisplayIq,
    xmpp::iq::BecomeActiveDisplayResponseIq,
    xmpp::iq::BeginRemoteControlIq,
    xmpp::iq::BeginRemoteControlResponseIq,
    xmpp::iq::CallUpIq,
    xmpp::iq::CameraActivatedIq,
    xmpp::iq::CancelDownloadIq,
    xmpp::iq::CancelMediaIq,
    xmpp::iq::CancelReceiveFileIq,
    xmpp::iq::CancelSendFileIq,
    xmpp::iq::ClearDrawingsIq,
    xmpp::iq::ClientInfoIq,
    xmpp::iq::ConnectToKavoraNotificationIq,
    xmpp::iq::ConnectToMeetingIq,
    xmpp::iq::ConnectedToMeetingIq,
    xmpp::iq::ConnectionRefusedIq,
    xmpp::iq::CreateMeetingIq,
    xmpp::iq::DisconnectFromMeetingIq,
    xmpp::iq::DownloadMediaIq,
    xmpp::iq::DroppedFromLobbyIq,
    xmpp::iq::EnableFileSharingIq,
    xmpp::iq::EndRemoteControlIq,
    xmpp::iq::EndRemoteControlResponseIq,
    xmpp::iq::ExitLobbyIq,
    xmpp::iq::ForwardMediaIq,
    xmpp::iq::GetCapabilitiesIq,
    xmpp::iq::GetDeviceInfoRequestIq,
    xmpp::iq::HangUpIq,
    xmpp::iq::JoinLobbyIq,
    xmpp::iq::LobbyExitedIq,
    xmpp::iq::LobbyJoinedIq,
    xmpp::iq::MediaAddedIq,
    xmpp::iq::MediaErrorIq,
    xmpp::iq::MediaListIq,
    xmpp::iq::MediaStreamLabelIq,
    xmpp::iq::MeetingCreatedIq,
    xmpp::iq::MeetingErrorIq,
    xmpp::iq::MeetingTerminatedIq,
    xmpp::iq::MuteMediaIq,
    xmpp::iq::MuteMicIq,
    xmpp::iq::MuteScreenIq,
    xmpp::iq::PauseMediaIq,
    xmpp::iq::PlayMediaIq,
    xmpp::iq::PresentationIq,
    xmpp::iq::PresentationModeIq,
    xmpp::iq::RebootIq,
    xmpp::iq::ReceiverJidIq,
    xmpp::iq::RejectFileIq,
    xmpp::iq::RemoteControlFinishedIq,
    xmpp::iq::RemoveMediaIq,
    xmpp::iq::RequestReceiverJidIq,
    xmpp::iq::ResultCapabilitiesIq,
    xmpp::iq::SendFileIq,
    xmpp::iq::SetConnectionStatusIq,
    xmpp::iq::SetDeviceInfoIqError,
    xmpp::iq::SetDeviceInfoRequestIq,
    xmpp::iq::SetScreenSizeIq,
    xmpp::iq::SetTeacherIq,
    xmpp::iq::ShareFileCancelIq,
    xmpp::iq::ShareFileDownloadedIq,
    xmpp::iq::ShareFileIq,
    xmpp::iq::ShareFileResponseIq,
    xmpp::iq::ShowActiveDisplayIq,
    xmpp::iq::StopMediaIq,
    xmpp::iq::TerminateMeetingIq,
    xmpp::iq::TrackUuidIq,
    xmpp::iq::UpdateIq,
    xmpp::iq::UpdateIqError,
    xmpp::iq::UpdateIqResult,
    xmpp::iq::WebrtcNegotiationIq>;

// Expands the pack into one call per type, joined by the comma operator, which fixes the order:
// for IqTypeList<A, B> visit gets a null A pointer first, then a null B pointer. The pointer is
// only a tag for the type. A visitor must not dereference it, but can take the class from it, for
// example with std::remove_pointer_t in a lambda with an auto parameter. The visitor has to
// compile for every class in the list, and an empty list makes no call.
template <typename Visitor, typename... Iqs>
void forEachIqClassIn(Visitor &&visit, IqTypeList<Iqs...>)
{
    (visit(static_cast<Iqs *>(nullptr)), ...);
}

// Calls visit(static_cast<Iq *>(nullptr)) once per IQ class.
template <typename Visitor>
void forEachIqClass(Visitor &&visit)
{
    // visit is passed on as an lvalue, so one visitor object serves all the calls and whatever it
    // holds adds up over them: one that counts its calls ends at 80 with the list above.
    forEachIqClassIn(visit, AllIqClasses{});
}

} // namespace CastwellTest
