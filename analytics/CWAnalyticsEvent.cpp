/*
 * Maps each usage event to the text it is reported under. CWAnalyticsController asks for that text
 * whenever it builds an action or duration event.
 */
#include "CWAnalyticsEvent.h"

namespace orvel::cwanalytics {

QString CWAnalyticsEvent::eventName(CWEvent event)
{
    // The names are written out, not derived from the enumerators, so renaming an enumerator
    // leaves the reported text unchanged. Without a default label, compilers can warn about an
    // event that has no case here.
    switch (event) {
    case JoinMeeting: return QStringLiteral("join-meeting");
    case ReceiverMeetingDuration: return QStringLiteral("receiver-meeting-duration");
    // Sent with a number of minutes through trackDuration when a tracked meeting ends.
    case ClientMeetingDuration: return QStringLiteral("client-meeting-duration");
    case ClientShareScreen: return QStringLiteral("client-share-screen");
    case EnableGridView: return QStringLiteral("enable-grid-view");
    case UserSession: return QStringLiteral("user-session");
    case TeacherInviteAttendee: return QStringLiteral("teacher-invite-attendee");
    case ClientShareScreenPause: return QStringLiteral("client-share-screen-pause");
    case ClientDrawWhiteboard: return QStringLiteral("client-draw-whiteboard");
    case ClientDrawStream: return QStringLiteral("client-draw-stream");
    case ReceiverInviteToPresent: return QStringLiteral("receiver-invite-to-present");
    case ClientAcceptInvitationToPresent: return QStringLiteral("client-accept-invitation-to-present");
    case RoomNameChanged: return QStringLiteral("room-name-changed");
    case LanguageChanged: return QStringLiteral("language-changed");
    case UpdateButtonPressed: return QStringLiteral("update-button-pressed");
    // The event behind AnalyticsManager::homeSettingsPressed.
    case HomeConfigButtonPressed: return QStringLiteral("home-config-button-pressed");
    case CreateNewSessionButtonPressed: return QStringLiteral("create-new-session-button-pressed");
    case SetFloatingIdOn: return QStringLiteral("set-floating-id-on");
    case ReceiverReceiveStream: return QStringLiteral("receiver-receive-stream");
    }
    return QString();
}

} // namespace orvel::cwanalytics
