#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdint>
#include <memory>

namespace CastwellTest {

class StandInReceiver;

// The media side of the stand-in receiver: answers the client's "call-up"
// as its script says (StandInReceiver::answerTo), runs each accepted call on
// this process's media engine, answers the offers, trickles its candidates,
// takes the client's data channel, counts the decoded frames and measures
// the sound of every labelled remote track, and sends touch-back records.
// Main thread. One per process (the engine is); destroy it before the
// engine's threads stop at exit.
class StandInReceiverCalls : public QObject
{
    Q_OBJECT

public:
    explicit StandInReceiverCalls(StandInReceiver *receiver, QObject *parent = nullptr);
    ~StandInReceiverCalls() override;

    // Starts the engine with loopback candidates only; false (with the
    // reason) when it does not start.
    static bool startEngine(QString *error);

    // One record on the data channel of the latest call; false (with the
    // reason) while none is open.
    bool sendData(const QByteArray &record, QString *error);
    // The latest call's video track with that label notes when a frame shows
    // a bright (or dark) pixel at (x, y) of a source of that size ("changedAtUs"
    // in its figures); false (with the reason) without such a track.
    bool watch(const QString &label, int x, int y, const QSize &source, bool bright, QString *error);
    // The system-wide monotonic clock the figures' moments are on.
    static int64_t nowMicros();
    // Every call still up hangs up ("hang-up").
    void hangUp();
    // Forgets every call (hanging up those still up).
    void reset();
    // Offers a file to the client on the latest call with an open data
    // channel; false (with the reason) without one.
    bool sendFile(const QString &path, const QUuid &fileId, QString *error);
    // The calls and their tracks' figures (see StandInReceiverProcess.h).
    QJsonArray report() const;
    // The raw-data frames received on every call's data channel, in arrival
    // order, as base64.
    QJsonArray records() const;
    // The files received from the client ("files") and offered to it
    // ("sent"), over every call.
    QJsonObject files() const;

private Q_SLOTS:
    void onMessageReceived(const QJsonObject &message);

private:
    struct CallEntry;

    void acceptCall(const QJsonObject &callUp);
    CallEntry *entryFor(const QJsonObject &message) const;
    void onRemoteTrackAdded(CallEntry *entry, const QString &label);
    void onRemoteTrackRemoved(CallEntry *entry, const QString &label);
    void onSendFile(CallEntry *entry, const QJsonObject &message);
    void connectFiles(CallEntry *entry);
    // The display's picture as a "screen" track to the client of a granted
    // remote-control period, and its end.
    void onRemoteControlGranted(const QString &uid);
    void onRemoteControlEnded(const QString &uid);
    // The display's picture as the presenter's forwarded screen ("screenAD")
    // to a client that views the presenter, and its end.
    void onPresenterViewRequested(const QString &uid, bool view);
    CallEntry *latestCallOf(const QString &uid) const;

    StandInReceiver *m_receiver = nullptr;
    QList<std::shared_ptr<CallEntry>> m_calls;
    QJsonArray m_records;
    // Where received files are written; removed at exit.
    std::unique_ptr<QTemporaryDir> m_downloads;
};

} // namespace CastwellTest
