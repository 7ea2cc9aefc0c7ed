#pragma once

#include <QObject>
#include <QTimer>

namespace orvel::client {

// Bounds the waits of a join that no other timer bounds: the receiver's
// answer to the first message (or the meetings service's answer to the
// look-up), and the call to the receiver from "call-up" until it connects.
// One wait runs at a time; starting one replaces the other. The answer to
// "connect" has the session signalling's own timer. Qt main thread only.
class JoinDeadline : public QObject
{
    Q_OBJECT

public:
    enum Wait {
        None = 0,
        Answer = 1,
        Call = 2,
    };
    Q_ENUM(Wait)

    // As long as the signalling's "connect" timer: a receiver that answers
    // at all answers well within it.
    static constexpr int kAnswerMs = 10000;
    // The call's ICE and DTLS set-up on a busy network with relays takes a
    // few seconds; four times that is a receiver that will not answer.
    static constexpr int kCallMs = 20000;

    explicit JoinDeadline(QObject *parent = nullptr);

    // (Re)starts the bound of wait; None stops.
    void start(Wait wait);
    void stop();
    Wait running() const { return m_running; }
    int bound(Wait wait) const;
    // Tests shorten the bounds.
    void setBounds(int answerMs, int callMs);

Q_SIGNALS:
    // The wait ran out of time; nothing runs any more.
    void expired(orvel::client::JoinDeadline::Wait wait);

private Q_SLOTS:
    void onTimeout();

private:
    QTimer m_timer;
    Wait m_running = None;
    int m_answerMs = kAnswerMs;
    int m_callMs = kCallMs;
};

} // namespace orvel::client
