/*
 * Discovers screens and windows on its own thread, polling about once a second, and gives each a
 * capturer that feeds a thumbnail. A new source makes a round trip: the discovery thread adds the
 * capturer and emits createVideoSink, the manager's own thread builds the VideoSource and queues
 * an event, and the discovery thread then joins the two and announces the source. Sources that
 * vanish are stopped and announced as removed. A mutex guards the event queue and the excluded
 * windows, and the wake event cuts the polling wait short.
 */
#include <cwrtc/CaptureSourcesManager.h>

#include <cwrtc/VideoDevice.h>
#include <cwrtc/VideoSource.h>

#include "CaptureConstants.h"
#include "CaptureSourcesManagerEvent.h"
#include "CapturerOptions.h"
#include "CapturerTrackSource.h"
#include "Sink.h"
#include "WebRTCCore.h"

#include "modules/desktop_capture/desktop_capturer.h"
#include "rtc_base/event.h"

#include <QDebug>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>

namespace cwrtc {

namespace {

constexpr int kPollIntervalMs = 1000;
constexpr unsigned long kEndingWaitMs = 10000;

struct FoundSource
{
    QString title;
    CaptureSource::SourceType type = CaptureSource::UNKNOWN;
};

// The screens first, then the windows: a window with a screen's id wins.
QMap<int, FoundSource> enumerateSources(const webrtc::DesktopCaptureOptions &options, const QSet<qint64> &excluded)
{
    QMap<int, FoundSource> found;
    webrtc::DesktopCapturer::SourceList screens;
    if (auto capturer = webrtc::DesktopCapturer::CreateScreenCapturer(options))
        capturer->GetSourceList(&screens);
    // Titles count from 1 in list order while the key is the system's id, so the first screen is
    // "Screen 1" whatever its id.
    for (size_t i = 0; i < screens.size(); ++i)
        found.insert(int(screens[i].id), {QStringLiteral("Screen %1").arg(i + 1), CaptureSource::SCREEN});

    webrtc::DesktopCapturer::SourceList windows;
    if (auto capturer = webrtc::DesktopCapturer::CreateWindowCapturer(options))
        capturer->GetSourceList(&windows);
    for (const webrtc::DesktopCapturer::Source &window : windows) {
        if (excluded.contains(qint64(window.id)))
            continue;
        found.insert(int(window.id), {QString::fromStdString(window.title), CaptureSource::WINDOW});
    }
    return found;
}

// Describes the source as a device for the capturer: the id is appended to the prefix for its
// kind, and the format is capped at the core's preview size and frame rate to keep thumbnails
// small.
VideoDevice thumbnailDevice(int id, CaptureSource::SourceType type)
{
    const bool window = type == CaptureSource::WINDOW;
    VideoDevice device(window ? capture::kWindowDeviceName : capture::kDesktopDeviceName,
                       (window ? capture::kWindowDeviceId : capture::kDesktopDeviceId) + QString::number(id), {});
    if (window)
        device.setWindowId(id);
    else
        device.setScreenId(id);
    const WebRTCCore *core = WebRTCCore::instance();
    Capability capability;
    capability.setWidth(core->maxPreviewSize().width());
    capability.setHeight(core->maxPreviewSize().height());
    capability.setMaxFps(core->maxPreviewFps());
    device.setCapability(capability);
    return device;
}

} // namespace

struct CaptureSourcesManager::Private
{
    // Guards events and excludedWindows, the only state other threads share
    // with the discovery.
    QMutex mutex;
    QList<QSharedPointer<CaptureSourcesManagerEvent>> events;
    QSet<qint64> excludedWindows;
    // Resets itself after one wait and starts unset. A Set() made while the thread is busy is
    // kept, so the next wait returns at once.
    rtc::Event wakeEvent{false, false};

    // The discovery thread's own.
    QMap<int, rtc::scoped_refptr<CapturerTrackSource>> capturers;
    QMap<int, QSharedPointer<CaptureSource>> sources;
    // Last title seen for each source, compared on this thread so that polling need not read the
    // title from an object living on another thread.
    QMap<int, QString> titles;
};

CaptureSourcesManager::CaptureSourcesManager(QObject *parent)
    : QThread(parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("CaptureSources"));
    // Queued signals can carry the shared pointer only once its type is registered under this
    // name.
    if (!QMetaType::isRegistered(QMetaType::type(capture::kCaptureSourceTypeName)))
        qRegisterMetaType<QSharedPointer<CaptureSource>>(capture::kCaptureSourceTypeName);
    // The signal is emitted from run() but the receiver lives in the manager's own thread, so the
    // automatic connection queues the call there.
    connect(this, &CaptureSourcesManager::createVideoSink, this, &CaptureSourcesManager::onCreateVideoSink);
}

CaptureSourcesManager::~CaptureSourcesManager()
{
    requestInterruption();
    d->wakeEvent.Set();
    disconnect(this, &CaptureSourcesManager::createVideoSink, this, &CaptureSourcesManager::onCreateVideoSink);
    // The thread uses the private data until run() returns, so the destructor has to wait before
    // its members go.
    wait();
}

void CaptureSourcesManager::start()
{
    if (isRunning()) {
        if (!isInterruptionRequested())
            return;
        // Still ending after a stop: let it finish, then begin afresh.
        d->wakeEvent.Set();
        wait(kEndingWaitMs);
    }
    QThread::start(QThread::InheritPriority);
}

// Only asks the thread to end and returns at once; start() deals with a thread that is still
// ending.
void CaptureSourcesManager::stop()
{
    requestInterruption();
    d->wakeEvent.Set();
}

// Takes effect at the next poll. A window already listed then drops out of the found set and is
// removed like a closed one.
void CaptureSourcesManager::setExcludedWindows(const QSet<qint64> &windowIds)
{
    QMutexLocker locker(&d->mutex);
    d->excludedWindows = windowIds;
}

void CaptureSourcesManager::run()
{
    const webrtc::DesktopCaptureOptions options = createCapturerOptions();
    while (!isInterruptionRequested()) {
        pollOnce(options);
        handleEvents();
        d->wakeEvent.Wait(webrtc::TimeDelta::Millis(kPollIntervalMs));
    }
    // removeCapturer() looks in both the source and capturer maps, so they are cleared only after
    // this loop.
    for (const int id : d->sources.keys())
        removeCapturer(id);
    d->sources.clear();
    d->titles.clear();
    d->capturers.clear();
    QMutexLocker locker(&d->mutex);
    // Sinks still in the queue were never handed to a source and have no other owner here.
    for (const auto &event : qAsConst(d->events))
        dropSink(event->sink);
    d->events.clear();
}

void CaptureSourcesManager::pollOnce(const webrtc::DesktopCaptureOptions &options)
{
    QSet<qint64> excluded;
    {
        // Copied so that the lock is not held during the enumeration, which would block
        // setExcludedWindows() and onCreateVideoSink().
        QMutexLocker locker(&d->mutex);
        excluded = d->excludedWindows;
    }
    const QMap<int, FoundSource> found = enumerateSources(options, excluded);
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const int id = it.key();
        if (const auto known = d->sources.constFind(id); known != d->sources.constEnd()) {
            if (d->titles.value(id) == it->title)
                continue;
            d->titles.insert(id, it->title);
            const QSharedPointer<CaptureSource> source = *known;
            // The source lives on the GUI thread; so does its title. The
            // update arrives there before updateTitle does.
            QMetaObject::invokeMethod(
                source.data(), [source, title = it->title] { source->setTitle(title); }, Qt::QueuedConnection);
            Q_EMIT updateTitle(source);
            continue;
        }
        QSharedPointer<CaptureSource> source(new CaptureSource, &QObject::deleteLater);
        source->setId(id);
        source->setTitle(it->title);
        source->setSourceType(it->type);
        // Moved after its fields are set, since an object can be pushed to another thread only
        // from the one it lives in. Its later deleteLater() then runs in the manager's thread.
        source->moveToThread(thread());
        d->sources.insert(id, source);
        d->titles.insert(id, it->title);
        addCapturer(id, it->type);
    }
    // keys() returns a copy, so entries can be removed from the map inside the loop.
    for (const int id : d->sources.keys()) {
        if (found.contains(id))
            continue;
        removeCapturer(id);
        d->sources.remove(id);
        d->titles.remove(id);
    }
}

void CaptureSourcesManager::addCapturer(int id, CaptureSource::SourceType type)
{
    if (id == -1)
        return;
    const VideoDevice device = thumbnailDevice(id, type);
    rtc::scoped_refptr<CapturerTrackSource> capturer = type == CaptureSource::WINDOW
        ? CapturerTrackSource::CreateWindow(device)
        : CapturerTrackSource::CreateDesktop(device);
    // On failure no capturer is stored, and sinkReady() will drop the sink requested below.
    if (capturer)
        d->capturers.insert(id, capturer);
    else
        d->capturers.remove(id);
    Q_EMIT createVideoSink(id);
}

void CaptureSourcesManager::onCreateVideoSink(int id)
{
    auto event = QSharedPointer<CaptureSourcesManagerEvent>::create();
    event->type = CaptureSourcesManagerEvent::SinkReady;
    event->sink = new VideoSource;
    event->id = id;
    {
        QMutexLocker locker(&d->mutex);
        d->events.append(event);
    }
    d->wakeEvent.Set();
}

void CaptureSourcesManager::handleEvents()
{
    for (;;) {
        QSharedPointer<CaptureSourcesManagerEvent> event;
        {
            // The lock covers taking one event and not handling it, so new events can be queued
            // meanwhile.
            QMutexLocker locker(&d->mutex);
            if (d->events.isEmpty())
                return;
            event = d->events.takeFirst();
        }
        if (event->type == CaptureSourcesManagerEvent::SinkReady)
            sinkReady(event->id, event->sink);
    }
}

void CaptureSourcesManager::sinkReady(const int id, VideoSource *sink)
{
    const auto capturer = d->capturers.constFind(id);
    const QSharedPointer<CaptureSource> source = d->sources.value(id);
    // The source may have vanished while its sink was being made; the sink is then discarded.
    if (!source || capturer == d->capturers.constEnd()) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot find capturer with id" << id;
        dropSink(sink);
        return;
    }
    source->setSnapshot(sink);
    (*capturer)->AddOrUpdateSink(sink->sink(), rtc::VideoSinkWants());
    // Announced only now, so listeners first see a source with its thumbnail in place.
    Q_EMIT sourceChanged(source, true);
}

void CaptureSourcesManager::removeCapturer(const int id)
{
    const auto capturer = d->capturers.constFind(id);
    const QSharedPointer<CaptureSource> source = d->sources.value(id);
    if (!source || capturer == d->capturers.constEnd()) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot find capturer with id" << id;
        return;
    }
    (*capturer)->Stop();
    // The snapshot is null when the source goes away before its sink has arrived.
    if (VideoSource *snapshot = source->snapshot())
        (*capturer)->RemoveSink(snapshot->sink());
    d->capturers.remove(id);
    Q_EMIT sourceChanged(source, false);
}

void CaptureSourcesManager::dropSink(VideoSource *sink)
{
    if (sink)
        sink->deleteLater();
}

} // namespace cwrtc
