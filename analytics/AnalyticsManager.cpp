/*
 * Turns the program's meetings, streams, sign-ins and button presses into calls on
 * CWAnalyticsController, keeping only a timer and a few flags of its own. Creating the single
 * manager also initialises the controller from the program's configuration. After that, the track
 * and mark calls set a context, their counterparts clear it, and events go out under whatever
 * contexts are set at that moment. Ending a meeting also ends its stream and allows the draw
 * events again, while the user context is independent of both.
 */
#include "AnalyticsManager.h"

#include "AnalyticsMeeting.h"
#include "AnalyticsStream.h"
#include "AnalyticsUser.h"
#include "CWAnalyticsController.h"

#include "AppConfigurationManager.h"
#include "AppVersion.h"
#include "AnalyticsBuildSettings.h"

#include <QtDebug>

namespace orvel::client {

using cwanalytics::CWAnalyticsController;
using cwanalytics::CWAnalyticsEvent;
using cwanalytics::CWAnalyticsFlavour;
using cwanalytics::CWAnalyticsTrackerName;

namespace {

// The session signalling's direct WebSocket connection type.
constexpr int webSocketConnection = 1;
// Session types that are not WebRTC streams.
constexpr int airplaySession = 3;
constexpr int drellanSession = 6;
constexpr int googleCastSession = 7;

// Session type 6 becomes Miracast, for example, and a number with no case of its own is reported
// as Webrtc.
cwanalytics::AnalyticsStream::StreamProtocol protocolForSession(int sessionType)
{
    switch (sessionType) {
    case airplaySession: return cwanalytics::AnalyticsStream::Airplay;
    case drellanSession: return cwanalytics::AnalyticsStream::Miracast;
    case googleCastSession: return cwanalytics::AnalyticsStream::Googlecast;
    default: return cwanalytics::AnalyticsStream::Webrtc;
    }
}

} // namespace

AnalyticsManager *AnalyticsManager::instance(QQmlEngine *, QJSEngine *)
{
    // Only the pointer is static. The object lives on the heap, so static destruction at exit does
    // not delete it.
    static AnalyticsManager *manager = nullptr;
    if (!manager) {
        // Stored before starting, so whatever start reaches sees the one manager.
        manager = new AnalyticsManager;
        manager->start();
    }
    return manager;
}

AnalyticsManager::AnalyticsManager() : QObject(nullptr)
{
    // Registered so that eventSent can carry the enumeration through queued connections.
    qRegisterMetaType<CWAnalyticsEvent::CWEvent>();
}

void AnalyticsManager::start()
{
    const AppConfigurationManager *configuration = AppConfigurationManager::instance();
    // The version manager's current version is this program's version; it is
    // read here directly so that starting reporting does not start update checks.
    CWAnalyticsController::instance()->init(QString::fromUtf8(castwell::build::kAnalyticsCollectorUrl),
                                            cwanalytics::CWAnalyticsAppId::ClientLinux,
                                            trackerForChannel(configuration->releaseChannel()),
                                            flavourForRelease(configuration->releaseFlavour()),
                                            QString::fromLatin1(castwell::version::kVersion));
}

CWAnalyticsTrackerName::CWTrackerName AnalyticsManager::trackerForChannel(const QString &channel)
{
    // The match is exact and case-sensitive: "beta" gives KavoraBeta, but "Beta" falls through to
    // KavoraDevel.
    if (channel == QLatin1String("released"))
        return CWAnalyticsTrackerName::KavoraProduction;
    if (channel == QLatin1String("beta"))
        return CWAnalyticsTrackerName::KavoraBeta;
    if (channel == QLatin1String("alpha"))
        return CWAnalyticsTrackerName::KavoraAlpha;
    return CWAnalyticsTrackerName::KavoraDevel;
}

CWAnalyticsFlavour::CWFlavour AnalyticsManager::flavourForRelease(const QString &release)
{
    return release == QLatin1String("zorvik") ? CWAnalyticsFlavour::Zorvik : CWAnalyticsFlavour::Vanilla;
}

int AnalyticsManager::durationMinutes(qint64 elapsedMs)
{
    // The division drops the remainder: 59999 ms gives 0 and 150000 ms gives 2. It is done in 64
    // bits before the cast, because milliseconds alone would overflow an int after about 24 days.
    return int(elapsedMs / 60000);
}

void AnalyticsManager::sendEvent(CWAnalyticsEvent::CWEvent event)
{
    // A repeated draw event returns before both the controller call and the signal. The two flags
    // are independent and are reset when untrackMeeting ends a tracked meeting.
    if (event == CWAnalyticsEvent::ClientDrawStream) {
        if (m_drawStreamSent)
            return;
        m_drawStreamSent = true;
    } else if (event == CWAnalyticsEvent::ClientDrawWhiteboard) {
        if (m_drawWhiteboardSent)
            return;
        m_drawWhiteboardSent = true;
    }
    CWAnalyticsController::instance()->trackAction(event);
    Q_EMIT eventSent(event);
}

void AnalyticsManager::homeSettingsPressed()
{
    // Goes straight to the controller, so unlike sendEvent it emits no eventSent.
    CWAnalyticsController::instance()->trackAction(CWAnalyticsEvent::HomeConfigButtonPressed);
}

void AnalyticsManager::screenSharePausePressed()
{
    CWAnalyticsController::instance()->trackAction(CWAnalyticsEvent::ClientShareScreenPause);
}

void AnalyticsManager::trackMeeting(const QString &id, bool lobby, bool moderator, int connectionType)
{
    if (m_meetingTracked) {
        qDebug() << "Meeting already being tracked";
        // Ends the earlier meeting in full, so its duration is sent under its own context before
        // the new one replaces it.
        untrackMeeting();
    }
    const cwanalytics::AnalyticsMeeting meeting(id, lobby, connectionType == webSocketConnection, moderator,
                                                cwanalytics::AnalyticsMeeting::Sub, false);
    // The local object is only read during this call; the controller builds its own context from
    // the fields.
    CWAnalyticsController::instance()->setMeeting(&meeting);
    m_meetingTimer.start();
    m_meetingTracked = true;
}

void AnalyticsManager::untrackMeeting()
{
    if (!m_meetingTracked)
        return;
    // The stream goes first, so the duration event below carries the meeting but no stream.
    unmarkStream();
    CWAnalyticsController *controller = CWAnalyticsController::instance();
    // Must come before clearMeeting, because the controller attaches the contexts it holds at the
    // moment of sending, and before the timer is invalidated, because elapsed needs a running
    // timer.
    controller->trackDuration(CWAnalyticsEvent::ClientMeetingDuration, durationMinutes(m_meetingTimer.elapsed()));
    controller->clearMeeting();
    m_meetingTimer.invalidate();
    m_drawStreamSent = false;
    m_drawWhiteboardSent = false;
    m_meetingTracked = false;
}

void AnalyticsManager::markStream(const QString &id, bool audio, bool extraFps, int quality, bool backControl,
                                  bool muteOnSharing, int sessionType)
{
    if (m_streamMarked) {
        qDebug() << "Stream already being marked";
        unmarkStream();
    }
    // Only 0 counts as Low. Any other number, such as 2, becomes High, so no value outside the
    // enumeration reaches the stream.
    const auto streamQuality =
        quality == cwanalytics::AnalyticsStream::Low ? cwanalytics::AnalyticsStream::Low : cwanalytics::AnalyticsStream::High;
    const cwanalytics::AnalyticsStream stream(id, audio, extraFps, streamQuality, backControl, muteOnSharing,
                                              protocolForSession(sessionType));
    CWAnalyticsController::instance()->setStream(&stream);
    m_streamMarked = true;
}

void AnalyticsManager::unmarkStream()
{
    // An ordinary case, not an error: untrackMeeting calls this whether or not a stream was
    // shared.
    if (!m_streamMarked) {
        qDebug() << "No stream is being tracked";
        return;
    }
    CWAnalyticsController::instance()->clearStream();
    m_streamMarked = false;
}

void AnalyticsManager::trackUser(const QString &id)
{
    // A new user replaces the old one without touching the meeting or its timer.
    if (m_userTracked) {
        qDebug() << "User already being tracked";
        CWAnalyticsController::instance()->clearUser();
        m_userTracked = false;
    }
    const cwanalytics::AnalyticsUser user(id);
    CWAnalyticsController::instance()->setUser(&user);
    m_userTracked = true;
}

void AnalyticsManager::untrackUser()
{
    if (!m_userTracked) {
        qDebug() << "No user is being tracked";
        return;
    }
    CWAnalyticsController::instance()->clearUser();
    m_userTracked = false;
}

} // namespace orvel::client
