/*
 * Wraps the analytics library for the rest of the program. One init call configures the library,
 * adds the global contexts and switches reporting on. The set calls then keep one user, one
 * meeting and one stream context, and each tracked event goes out with copies of those that are
 * set. The name functions turn the enumerations into the texts the library is given.
 */
#include "CWAnalyticsController.h"

#include "AnalyticsMeeting.h"
#include "AnalyticsStream.h"
#include "AnalyticsUser.h"
#include "DeviceInfoUtils.h"
#include "DisplayInfoUtils.h"
#include "OsInfoUtils.h"

#include "analytics/Analytics.h"
#include "analytics/AnalyticsConfig.h"
#include "contexts/AppInfo.h"
#include "contexts/KavoraAppInfo.h"
#include "contexts/KavoraUser.h"
#include "contexts/Meeting.h"
#include "contexts/Stream.h"
#include "events/ActionEvent.h"
#include "events/DurationEvent.h"

#include <QStandardPaths>
#include <QtDebug>

#include <exception>
#include <limits>
#include <vector>

namespace orvel::cwanalytics {

namespace {

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

// The library sees the process as foreground for its whole life: its client
// session ends only with the process.
constexpr std::uint64_t sessionNeverTimesOut = std::numeric_limits<std::uint64_t>::max();

// Process exit destroys the library object; nothing may reach it after that.
bool libraryGone = false;

// The destructor's body runs before the member is destroyed, so the flag is already set while the
// library object is being torn down.
struct LibraryHolder
{
    ~LibraryHolder() { libraryGone = true; }
    analytics::Analytics library;
};

} // namespace

CWAnalyticsController *CWAnalyticsController::instance()
{
    static CWAnalyticsController controller;
    return &controller;
}

analytics::Analytics &CWAnalyticsController::analytics()
{
    // Built on first use. When init is reached through instance(), that is after the controller,
    // and since statics are destroyed in reverse order, the library goes first and the controller
    // may still be called afterwards.
    static LibraryHolder holder;
    return holder.library;
}

CWAnalyticsController::~CWAnalyticsController()
{
    m_reporting = false;
}

bool CWAnalyticsController::init(const QString &collectorUrl, CWAnalyticsAppId::CWAppId appId,
                                 CWAnalyticsTrackerName::CWTrackerName tracker, CWAnalyticsFlavour::CWFlavour flavour,
                                 const QString &version)
{
    // The arguments of a later call are ignored; the caller gets the outcome of the first.
    if (m_initialised) {
        qDebug() << "[Analytics] Already initialised; reporting stays" << (m_reporting ? "on" : "off");
        return m_reporting;
    }
    // Set before the attempt, so a failed start is not tried again in this process.
    m_initialised = true;

    const QString database =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/events.db");
    qDebug().noquote() << "database Events file is: " + database;

    analytics::AnalyticsConfig config(utf8(collectorUrl), utf8(appIdName(appId)), utf8(flavourName(flavour)),
                                      utf8(trackerName(tracker)), utf8(database), 0, sessionNeverTimesOut,
                                      sessionNeverTimesOut);
    try {
        // The library object is fetched inside the try, so an exception from building it is caught
        // like one from its init. m_reporting is still false then, which makes every later track a
        // no-op.
        analytics().init(config);
    } catch (const std::exception &error) {
        // The program goes on without usage reporting.
        qWarning().noquote() << "[Analytics] Usage reporting is off: the library did not start:"
                             << QString::fromUtf8(error.what());
        return false;
    }

    analytics::Analytics &library = analytics();
    library.add_global_context(std::make_shared<contexts::OsInfo>(OsInfoUtils().osInfo()));
    library.add_global_context(
        std::make_shared<contexts::AppInfo>(contexts::AppInfo(utf8(flavourName(flavour)), utf8(version), "0")));
    library.add_global_context(std::make_shared<contexts::DisplayInfo>(DisplayInfoUtils().displayInfo()));
    library.add_global_context(std::make_shared<contexts::KavoraAppInfo>(
        contexts::KavoraAppInfo(utf8(appKind(appId)), utf8(appPlatform(appId)))));
    library.add_global_context(std::make_shared<contexts::DeviceInfo>(DeviceInfoUtils().deviceInfo()));
    // Switched on only after the global contexts are in place, so no event goes out through track
    // without them.
    m_reporting = true;
    return true;
}

void CWAnalyticsController::trackAction(CWAnalyticsEvent::CWEvent event)
{
    events::ActionEvent action(utf8(eventName(event)));
    track(action);
}

void CWAnalyticsController::trackDuration(CWAnalyticsEvent::CWEvent event, int minutes)
{
    // The minutes fill the middle of the three numbers and the others stay 0: a meeting of 2
    // minutes passes 0, 2, 0.
    events::DurationEvent duration(utf8(eventName(event)), 0, minutes, 0);
    track(duration);
}

void CWAnalyticsController::track(events::BaseEvent &event)
{
    // Events arriving while reporting is off are dropped, not kept for later. The flag is tested
    // as well because m_reporting stays true when the library is destroyed before the controller.
    if (!m_reporting || libraryGone)
        return;
    // Each context is copied for the event, so a later set or clear cannot change what the library
    // was handed. The stored ones stay in place for the next event.
    std::vector<std::shared_ptr<contexts::BaseContext>> current;
    if (m_user)
        current.push_back(std::make_shared<contexts::KavoraUser>(*m_user));
    if (m_meeting)
        current.push_back(std::make_shared<contexts::Meeting>(*m_meeting));
    if (m_stream)
        current.push_back(std::make_shared<contexts::Stream>(*m_stream));
    if (current.empty())
        analytics().track(event);
    else
        analytics().track(event, current);
}

void CWAnalyticsController::setUser(const AnalyticsUser *user)
{
    // Reads the id and keeps no pointer to the argument, so callers may pass a local object. The
    // pointer must not be null, as it is dereferenced unchecked; the same holds for setMeeting and
    // setStream.
    m_user = std::make_unique<contexts::KavoraUser>(utf8(user->id()));
}

void CWAnalyticsController::setMeeting(const AnalyticsMeeting *meeting)
{
    // The kind is stored as text, "pub" or "sub", so the context does not depend on the
    // enumeration.
    m_meeting = std::make_unique<contexts::Meeting>(utf8(meeting->id()), meeting->lobby(), meeting->local(),
                                                    meeting->moderator(), utf8(AnalyticsMeeting::kindName(meeting->kind())),
                                                    meeting->floatingId());
}

void CWAnalyticsController::setStream(const AnalyticsStream *stream)
{
    m_stream = std::make_unique<contexts::Stream>(utf8(stream->id()), stream->audio(), stream->extraFps(),
                                                  utf8(AnalyticsStream::qualityName(stream->quality())),
                                                  stream->backControl(), stream->muteOnSharing(),
                                                  utf8(AnalyticsStream::protocolName(stream->protocol())));
}

void CWAnalyticsController::clearUser()
{
    // Harmless when no user is set, as are the other two clears for their contexts.
    m_user.reset();
}

void CWAnalyticsController::clearMeeting()
{
    m_meeting.reset();
}

void CWAnalyticsController::clearStream()
{
    m_stream.reset();
}

QString CWAnalyticsController::eventName(CWAnalyticsEvent::CWEvent event)
{
    return CWAnalyticsEvent::eventName(event);
}

QString CWAnalyticsController::trackerName(CWAnalyticsTrackerName::CWTrackerName tracker)
{
    // KavoraDevel shares the final return with values outside the enumeration, so an unexpected
    // tracker is reported as development, not production.
    switch (tracker) {
    case CWAnalyticsTrackerName::KavoraAlpha: return QStringLiteral("kav-alpha");
    case CWAnalyticsTrackerName::KavoraBeta: return QStringLiteral("kav-beta");
    case CWAnalyticsTrackerName::KavoraProduction: return QStringLiteral("kav-prod");
    case CWAnalyticsTrackerName::KavoraDevel: break;
    }
    return QStringLiteral("kav-devel");
}

QString CWAnalyticsController::appIdName(CWAnalyticsAppId::CWAppId appId)
{
    // Unlike trackers and flavours there is no fallback id: a value outside the enumeration gives
    // an empty text, and its kind and platform are then empty too.
    switch (appId) {
    case CWAnalyticsAppId::ReceiverWindows: return QStringLiteral("receiver-windows");
    case CWAnalyticsAppId::ReceiverAndroid: return QStringLiteral("receiver-android");
    case CWAnalyticsAppId::ClientWindows: return QStringLiteral("client-windows");
    case CWAnalyticsAppId::ClientAndroid: return QStringLiteral("client-android");
    case CWAnalyticsAppId::ClientMacos: return QStringLiteral("client-macos");
    case CWAnalyticsAppId::ClientIphone: return QStringLiteral("client-iphone");
    case CWAnalyticsAppId::ClientIpad: return QStringLiteral("client-ipad");
    case CWAnalyticsAppId::ClientLinux: return QStringLiteral("client-linux");
    }
    return QString();
}

QString CWAnalyticsController::flavourName(CWAnalyticsFlavour::CWFlavour flavour)
{
    switch (flavour) {
    case CWAnalyticsFlavour::Marwick: return QStringLiteral("marwick");
    case CWAnalyticsFlavour::Zorvik: return QStringLiteral("zorvik");
    case CWAnalyticsFlavour::Vanilla: break;
    }
    return QStringLiteral("vanilla");
}

QString CWAnalyticsController::appKind(CWAnalyticsAppId::CWAppId appId)
{
    // Derived from the id text, so kind and platform follow it without tables of their own:
    // ClientLinux gives "client" here and "linux" from appPlatform. A new id text needs the same
    // kind-platform shape.
    return appKind(appIdName(appId));
}

QString CWAnalyticsController::appPlatform(CWAnalyticsAppId::CWAppId appId)
{
    return appPlatform(appIdName(appId));
}

QString CWAnalyticsController::appKind(const QString &appIdText)
{
    // Field 0 is the text before the first dash, or the whole text when there is none.
    return appIdText.section(QLatin1Char('-'), 0, 0);
}

QString CWAnalyticsController::appPlatform(const QString &appIdText)
{
    const int dash = appIdText.indexOf(QLatin1Char('-'));
    // Only the first dash splits, so "client-linux" gives "linux" and "a-b-c" would give "b-c".
    return dash < 0 ? appIdText : appIdText.mid(dash + 1);
}

} // namespace orvel::cwanalytics
