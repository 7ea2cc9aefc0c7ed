/*
 * Re-emits data-channel callbacks as Qt signals, dropping empty messages.
 */
#include "DataChannelObserver.h"

#include <QDebug>

namespace cwrtc {

DataChannelObserver::DataChannelObserver(QObject *parent)
    : QObject(parent)
{
}

void DataChannelObserver::OnStateChange()
{
    Q_EMIT stateChanged();
}

void DataChannelObserver::OnMessage(const webrtc::DataBuffer &buffer)
{
    if (buffer.size() == 0) {
        qDebug() << "The DataBuffer is empty";
        return;
    }
    // The bytes are copied here because libwebrtc's buffer need not outlive the callback; whether
    // the message was text or binary is not passed on.
    Q_EMIT message(QByteArray(buffer.data.data<char>(), int(buffer.size())));
}

void DataChannelObserver::OnBufferedAmountChange(uint64_t previousAmount)
{
    Q_EMIT bufferedAmountChanged(qulonglong(previousAmount));
}

} // namespace cwrtc
