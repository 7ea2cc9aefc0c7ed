#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>

class QSocketNotifier;

namespace CastwellTest {

class StandInReceiver;
class StandInReceiverCalls;

// The stand-in receiver's control interface: one JSON command per line on
// the standard input, one JSON reply per line on the standard output, with
// the command's "id". The commands are listed in StandInReceiverProcess.h.
// Main thread.
class StandInReceiverControl : public QObject
{
    Q_OBJECT

public:
    StandInReceiverControl(StandInReceiver *receiver, StandInReceiverCalls *calls, QObject *parent = nullptr);

    // Starts reading the standard input; writes the ready line first.
    void start(const QJsonObject &ready);
    // One command, its reply (without the id). Public for the program's tests.
    QJsonObject handle(const QJsonObject &command);

    // The touch-back record of a "touchback" command, in the layout the
    // display sends; empty for an unknown kind.
    static QByteArray touchbackRecord(const QJsonObject &command);
    static QByteArray penRecord(const QJsonObject &command);

Q_SIGNALS:
    // "quit", or the standard input closed.
    void quitRequested();

private Q_SLOTS:
    void onReadable();

private:
    void writeLine(const QJsonObject &object);

    StandInReceiver *m_receiver = nullptr;
    StandInReceiverCalls *m_calls = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_input;
    // The standard output as it was at start(), for the replies alone.
    int m_replies = 1;
};

} // namespace CastwellTest
