#pragma once

#include "CWAnalyticsEvent.h"
#include "CWAnalyticsFlavour.h"
#include "CWAnalyticsTrackerName.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace orvel::client {

// The program's usage reporting: the meeting, stream and user the events are
// about, the once-per-meeting draw events, and the events themselves, handed
// to the analytics controller (which sends nothing when reporting is off).
//
// One object for the process, also the QML singleton "Analytics"; it lives
// until the process ends, so the QML engine must not own it. Qt main thread only.
class AnalyticsManager : public QObject
{
    Q_OBJECT

public:
    // The one manager; the first call creates it and starts reporting with the
    // program's configuration. The engines (QML singleton provider) are unused.
    static AnalyticsManager *instance(QQmlEngine *engine = nullptr, QJSEngine *scriptEngine = nullptr);

    // The tracker namespace a release channel ("app/channel") reports to, and
    // the flavour of a release ("app/release").
    static cwanalytics::CWAnalyticsTrackerName::CWTrackerName trackerForChannel(const QString &channel);
    static cwanalytics::CWAnalyticsFlavour::CWFlavour flavourForRelease(const QString &release);
    // Whole minutes of a meeting that lasted `elapsedMs`.
    static int durationMinutes(qint64 elapsedMs);

    // Reports no failure to the caller.
    Q_INVOKABLE void sendEvent(orvel::cwanalytics::CWAnalyticsEvent::CWEvent event);
    Q_INVOKABLE void homeSettingsPressed();
    Q_INVOKABLE void screenSharePausePressed();

    // connectionType: the session signalling's connection type (1 = the direct WebSocket).
    void trackMeeting(const QString &id, bool lobby, bool moderator, int connectionType);
    void untrackMeeting();
    // quality: 0 = 720p, 1 = 1080p; sessionType: the local session's type.
    void markStream(const QString &id, bool audio, bool extraFps, int quality, bool backControl, bool muteOnSharing,
                    int sessionType);
    void unmarkStream();
    void trackUser(const QString &id);
    void untrackUser();

Q_SIGNALS:
    // An event was handed in (whether or not it reaches the collector).
    void eventSent(orvel::cwanalytics::CWAnalyticsEvent::CWEvent event);

private:
    AnalyticsManager();
    void start();

    QElapsedTimer m_meetingTimer;
    bool m_drawStreamSent = false;
    bool m_drawWhiteboardSent = false;
    bool m_meetingTracked = false;
    bool m_streamMarked = false;
    bool m_userTracked = false;
};

} // namespace orvel::client
