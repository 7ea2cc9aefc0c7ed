#pragma once

#include "CWAnalyticsAppId.h"
#include "CWAnalyticsEvent.h"
#include "CWAnalyticsFlavour.h"
#include "CWAnalyticsTrackerName.h"

#include <QObject>
#include <QString>

#include <memory>

namespace analytics {
class Analytics;
}
namespace contexts {
class KavoraUser;
class Meeting;
class Stream;
} // namespace contexts
namespace events {
class BaseEvent;
}

namespace orvel::cwanalytics {

class AnalyticsMeeting;
class AnalyticsStream;
class AnalyticsUser;

// Owns the process's analytics library object: sets it up once with the
// configuration and the five global contexts, and sends each event with the
// user, meeting and stream contexts current at that moment.
//
// Reporting is on only after a successful init: before it, after a failed one
// (the failure is logged, never thrown) and once the library is gone at exit,
// every track is a no-op. Qt main thread only.
class CWAnalyticsController : public QObject
{
public:
    static CWAnalyticsController *instance();
    static analytics::Analytics &analytics();

    ~CWAnalyticsController() override;

    // The first call sets reporting up and says whether it is on; later calls
    // change nothing (the library's tracker exists once per process).
    bool init(const QString &collectorUrl, CWAnalyticsAppId::CWAppId appId, CWAnalyticsTrackerName::CWTrackerName tracker,
              CWAnalyticsFlavour::CWFlavour flavour, const QString &version);
    bool isReporting() const { return m_reporting; }

    void trackAction(CWAnalyticsEvent::CWEvent event);
    void trackDuration(CWAnalyticsEvent::CWEvent event, int minutes);
    void track(events::BaseEvent &event);

    // Each replaces the stored context (callers clear first).
    void setUser(const AnalyticsUser *user);
    void setMeeting(const AnalyticsMeeting *meeting);
    void setStream(const AnalyticsStream *stream);
    void clearUser();
    void clearMeeting();
    void clearStream();

    static QString eventName(CWAnalyticsEvent::CWEvent event);
    static QString trackerName(CWAnalyticsTrackerName::CWTrackerName tracker);
    static QString appIdName(CWAnalyticsAppId::CWAppId appId);
    static QString flavourName(CWAnalyticsFlavour::CWFlavour flavour);
    // The app id text before / after its first "-" (the whole text without one).
    static QString appKind(CWAnalyticsAppId::CWAppId appId);
    static QString appPlatform(CWAnalyticsAppId::CWAppId appId);
    static QString appKind(const QString &appIdText);
    static QString appPlatform(const QString &appIdText);

private:
    CWAnalyticsController() = default;

    std::unique_ptr<contexts::KavoraUser> m_user;
    std::unique_ptr<contexts::Meeting> m_meeting;
    std::unique_ptr<contexts::Stream> m_stream;
    bool m_initialised = false;
    bool m_reporting = false;
};

} // namespace orvel::cwanalytics
