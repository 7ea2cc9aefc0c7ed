/*
 * Moves frames between the data channel and the application through one worker. A received message
 * goes from the observer through onMessage to receive, which parses it and emits a signal or
 * passes a file chunk on. An outgoing frame goes through send, which waits for buffer space,
 * checks the channel and ends in sendNow. m_channelMutex guards the channel pointer and is not
 * recursive, so code that holds it must not call isOpen, isClosed or bufferedAmount.
 */
#include "DataChannelManager.h"

#include <cwrtc/Call.h>

#include "DataChannelEvent.h"
#include "DataChannelObserver.h"
#include "WorkerExecutor.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QStandardPaths>

#include <chrono>
#include <thread>

namespace cwrtc {

namespace {

constexpr auto kBufferPollInterval = std::chrono::milliseconds(100);

const char *stateName(webrtc::DataChannelInterface::DataState state)
{
    switch (state) {
    case webrtc::DataChannelInterface::kConnecting:
        return "DataChannel state: Connecting";
    case webrtc::DataChannelInterface::kOpen:
        return "DataChannel state: Open";
    case webrtc::DataChannelInterface::kClosing:
        return "DataChannel state: Closing";
    case webrtc::DataChannelInterface::kClosed:
        return "DataChannel state: Closed";
    }
    return "DataChannel state: unknown";
}

} // namespace

DataChannelManager::DataChannelManager(QObject *parent)
    : QObject(parent)
    // Joinable: the destructor waits for the task that is running, so no
    // task ever uses a destroyed manager.
    , m_worker(WorkerExecutor::create(true))
    , m_downloadPath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
    , m_queuedFileBytes(std::make_shared<std::atomic<qint64>>(0))
{
    m_observer = new DataChannelObserver(this);
    connect(m_observer, &DataChannelObserver::message, this, &DataChannelManager::onMessage);
    connect(m_observer, &DataChannelObserver::stateChanged, this, &DataChannelManager::onStateChanged);
    connect(m_observer, &DataChannelObserver::bufferedAmountChanged, this,
            &DataChannelManager::onBufferedAmountChanged);
    // The download folder is made when the first received file is written
    // into it, not for every call.
}

// The order matters. Readers post to the worker, so they must have ended before it is destroyed,
// and the worker writes the received files, so their map is cleared only after that. The observer
// can be deleted because SetDataChannel has unregistered it from the channel by then.
DataChannelManager::~DataChannelManager()
{
    // Reading threads stop at their next chunk; detaching the channel ends a
    // send task that waits for buffer space.
    cancelSending(QUuid());
    SetDataChannel(nullptr);
    waitForReadingThreads();
    if (m_worker) {
        m_worker->flush();
        WorkerExecutor::destroy(m_worker);
        m_worker = nullptr;
    }
    {
        QMutexLocker locker(&m_receiveFilesMutex);
        for (ReceiveFile &record : m_receiveFiles) {
            if (record.file) {
                record.file->close();
                delete record.file;
            }
        }
        m_receiveFiles.clear();
    }
    m_observer->disconnect();
    delete m_observer;
    m_observer = nullptr;
}

void DataChannelManager::SetDataChannel(rtc::scoped_refptr<webrtc::DataChannelInterface> channel)
{
    QMutexLocker locker(&m_channelMutex);
    // Setting the same channel again, or null twice, leaves the observer registered and the queued
    // frames in place.
    if (channel == m_channel) {
        qDebug() << "[SetDataChannel] DataChannel is already established. Returning";
        return;
    }
    if (m_worker) {
        qDebug() << "Flusing WorkerExecutor";
        m_worker->flush();
    }
    // The observer leaves the old channel before the pointer changes, since this reference may be
    // the last one that keeps that channel alive.
    if (m_channel) {
        qDebug() << "[SetDataChannel] Unregistering observer to previous datachannel" << m_channel.get();
        m_channel->UnregisterObserver();
    }
    m_channel = channel;
    if (m_channel) {
        qDebug() << "[SetDataChannel] Registering observer to new datachannel" << m_channel.get();
        m_channel->RegisterObserver(m_observer);
    }
}

int DataChannelManager::lastError() const
{
    return m_lastError;
}

bool DataChannelManager::isClosed() const
{
    QMutexLocker locker(&m_channelMutex);
    // No channel counts as closed. A connecting channel is neither closed nor open, so isClosed
    // and isOpen can both be false.
    if (!m_channel)
        return true;
    const auto state = m_channel->state();
    return state == webrtc::DataChannelInterface::kClosing || state == webrtc::DataChannelInterface::kClosed;
}

bool DataChannelManager::isOpen() const
{
    QMutexLocker locker(&m_channelMutex);
    return m_channel && m_channel->state() == webrtc::DataChannelInterface::kOpen;
}

quint64 DataChannelManager::bufferedAmount() const
{
    QMutexLocker locker(&m_channelMutex);
    if (!m_channel) {
        qWarning() << "DataChannel is NULL.";
        return 0;
    }
    return m_channel->buffered_amount();
}

QString DataChannelManager::downloadPath() const
{
    return m_downloadPath;
}

void DataChannelManager::onStateChanged()
{
    {
        // This lock must end before isClosed takes the same mutex, or the thread would block on
        // itself.
        QMutexLocker locker(&m_channelMutex);
        if (m_channel)
            qDebug() << stateName(m_channel->state());
    }
    if (isClosed() && m_worker) {
        qDebug() << "Flushing WorkerExecutor because the DataChannel is Closed or Closing";
        m_worker->flush();
    }
}

void DataChannelManager::onMessage(QByteArray data)
{
    if (!m_worker) {
        qWarning() << "DataChannelManager WokerExecutor is NULL";
        return;
    }
    m_worker->post([this, data] { receive(data); });
}

void DataChannelManager::onBufferedAmountChanged(qulonglong previous_amount)
{
    Q_UNUSED(previous_amount)
}

void DataChannelManager::receive(const QByteArray &frame)
{
    if (isClosed()) {
        qWarning() << "The DataChannel is closed";
        return;
    }
    // A frame under four bytes has no type and is dropped silently, as is one of an unknown type.
    // Empty texts and records are logged but not signalled.
    const std::optional<qint32> type = dataChannelFrameType(frame);
    if (!type)
        return;
    switch (*type) {
    case FileChunk:
        receiveFileFrame(frame);
        return;
    case Text: {
        const std::optional<QByteArray> text = DataChannelTextEvent::parse(frame);
        if (!text)
            qWarning() << "Dropping a text frame shorter than its declared size";
        else if (text->isEmpty())
            qWarning() << "Text size is 0.";
        else
            Q_EMIT message(QString::fromUtf8(*text));
        return;
    }
    case RawData: {
        const std::optional<QByteArray> record = DataChannelRawDataEvent::parse(frame);
        if (!record)
            qWarning() << "Dropping a raw-data frame shorter than its declared size";
        else if (record->isEmpty())
            qWarning() << "EventData size is 0.";
        else
            Q_EMIT rawData(*record);
        return;
    }
    default:
        return;
    }
}

void DataChannelManager::sendRawData(const QByteArray &data)
{
    send(DataChannelRawDataEvent::serialize(data));
}

void DataChannelManager::send(QByteArray frame)
{
    if (!m_worker) {
        qWarning() << "DataChannelManager WokerExecutor is NULL or DataBuffer is NULL.";
        return;
    }
    // Buffer space and state are checked when the task runs, not when send is called, because the
    // channel can close while the frame waits. The lambda is mutable since sendFileFrame may
    // change the captured frame.
    m_worker->post([this, frame]() mutable {
        waitForBufferSpace();
        if (isClosed()) {
            qDebug() << "DataChannel is closed";
            setError(Call::SendDataError);
            return;
        }
        if (frame.isEmpty()) {
            qDebug() << "The message is empty.";
            setError(Call::SendDataError);
            return;
        }
        // A frame without a readable type becomes 0, which matches no known type and so ends in
        // the default branch.
        switch (dataChannelFrameType(frame).value_or(0)) {
        case FileChunk:
            sendFileFrame(frame);
            return;
        case Text:
        case RawData:
            sendNow(frame);
            return;
        default:
            setError(Call::SendDataError);
            return;
        }
    });
}

void DataChannelManager::waitForBufferSpace()
{
    quint64 amount = 0;
    // Looks every 100 ms until less than 2 MiB is buffered: 2097152 bytes keep it waiting, 2097151
    // let it go on. A channel that is missing or not open ends the wait at once. The mutex is free
    // during this sleep, so other threads can reach the channel.
    for (;;) {
        {
            QMutexLocker locker(&m_channelMutex);
            if (!m_channel) {
                qWarning() << "DataChannel is NULL.";
                break;
            }
            if (m_channel->state() != webrtc::DataChannelInterface::kOpen)
                break;
            amount = m_channel->buffered_amount();
        }
        if (amount < kMaxBufferedAmount)
            break;
        std::this_thread::sleep_for(kBufferPollInterval);
    }
    if (isOpen())
        std::this_thread::sleep_for(std::chrono::milliseconds(10) * (amount / kMaxBufferedAmount));
}

void DataChannelManager::sendNow(QByteArray &frame)
{
    // The second argument marks the message as binary, for text frames too, since every frame
    // begins with binary numbers.
    const webrtc::DataBuffer buffer(rtc::CopyOnWriteBuffer(frame.constData(), size_t(frame.size())), true);
    QMutexLocker locker(&m_channelMutex);
    if (m_channel)
        m_channel->Send(buffer);
}

void DataChannelManager::setError(int code)
{
    qDebug() << "Error: " << code;
    // Stored before the signal, so that a slot connected directly reads the new code from
    // lastError.
    m_lastError = code;
    Q_EMIT error();
}

} // namespace cwrtc
