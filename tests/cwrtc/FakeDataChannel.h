#pragma once

// A data channel without a network, for tests of what rides on one. Two
// channels can be joined: what one sends arrives at the other's observer.
// Its state and buffered amount are set by the test.

#include "api/data_channel_interface.h"
#include "api/make_ref_counted.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace CastwellTest {

class FakeDataChannel : public webrtc::DataChannelInterface
{
public:
    static void join(FakeDataChannel *a, FakeDataChannel *b)
    {
        a->m_other = b;
        b->m_other = a;
    }
    static void separate(FakeDataChannel *a, FakeDataChannel *b)
    {
        a->m_other = nullptr;
        b->m_other = nullptr;
    }

    void RegisterObserver(webrtc::DataChannelObserver *observer) override
    {
        QMutexLocker locker(&m_mutex);
        m_observer = observer;
    }
    void UnregisterObserver() override
    {
        QMutexLocker locker(&m_mutex);
        m_observer = nullptr;
    }
    std::string label() const override { return "dataChannel"; }
    bool reliable() const override { return true; }
    int id() const override { return 1; }
    DataState state() const override { return m_state; }
    uint32_t messages_sent() const override { return 0; }
    uint64_t bytes_sent() const override { return 0; }
    uint32_t messages_received() const override { return 0; }
    uint64_t bytes_received() const override { return 0; }
    uint64_t buffered_amount() const override { return m_buffered; }
    void Close() override { setState(kClosed); }

    bool Send(const webrtc::DataBuffer &buffer) override
    {
        const QByteArray bytes(buffer.data.data<char>(), int(buffer.size()));
        {
            QMutexLocker locker(&m_mutex);
            m_sent.append(bytes);
        }
        if (FakeDataChannel *other = m_other)
            other->receive(bytes);
        if (++m_sends == m_holdAfter)
            m_buffered = kFull;
        return true;
    }

    // As libwebrtc would: the observer hears of it.
    void setState(DataState state)
    {
        m_state = state;
        QMutexLocker locker(&m_mutex);
        if (m_observer)
            m_observer->OnStateChange();
    }
    void setBufferedAmount(uint64_t amount) { m_buffered = amount; }
    // After that many more frames the send buffer reads as full, so that
    // later frames wait until setBufferedAmount lowers it.
    void holdAfter(int sends) { m_holdAfter = m_sends + sends; }
    static constexpr uint64_t kFull = 3 * 1024 * 1024;

    void receive(const QByteArray &bytes)
    {
        QMutexLocker locker(&m_mutex);
        if (m_observer)
            m_observer->OnMessage(webrtc::DataBuffer(rtc::CopyOnWriteBuffer(bytes.constData(), bytes.size()), true));
    }

    QList<QByteArray> sent() const
    {
        QMutexLocker locker(&m_mutex);
        return m_sent;
    }

private:
    mutable QMutex m_mutex;
    webrtc::DataChannelObserver *m_observer = nullptr;
    std::atomic<DataState> m_state{kOpen};
    std::atomic<uint64_t> m_buffered{0};
    std::atomic<FakeDataChannel *> m_other{nullptr};
    std::atomic<int> m_sends{0};
    std::atomic<int> m_holdAfter{-1};
    QList<QByteArray> m_sent;
};

} // namespace CastwellTest
