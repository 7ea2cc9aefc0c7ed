#pragma once

#include <QObject>
#include <QString>

namespace orvel::cwanalytics {

// The usage events this program reports, and the name each carries.
class CWAnalyticsEvent
{
    Q_GADGET

public:
    enum CWEvent {
        JoinMeeting = 0,
        ReceiverMeetingDuration = 1,
        ClientMeetingDuration = 2,
        ClientShareScreen = 3,
        EnableGridView = 4,
        UserSession = 5,
        TeacherInviteAttendee = 6,
        ClientShareScreenPause = 7,
        ClientDrawWhiteboard = 8,
        ClientDrawStream = 9,
        ReceiverInviteToPresent = 10,
        ClientAcceptInvitationToPresent = 11,
        RoomNameChanged = 12,
        LanguageChanged = 13,
        UpdateButtonPressed = 14,
        HomeConfigButtonPressed = 15,
        CreateNewSessionButtonPressed = 16,
        SetFloatingIdOn = 17,
        ReceiverReceiveStream = 18,
    };
    Q_ENUM(CWEvent)

    // The event's name ("update-button-pressed"); empty for a value outside the enumeration.
    static QString eventName(CWEvent event);
};

} // namespace orvel::cwanalytics
