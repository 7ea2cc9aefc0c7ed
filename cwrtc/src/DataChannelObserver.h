#pragma once

// Private to the media engine (includes libwebrtc).

#include "api/data_channel_interface.h"

#include <QByteArray>
#include <QObject>

namespace cwrtc {

// Turns libwebrtc's data-channel callbacks, which come on its signalling
// thread, into Qt signals; it does nothing else there.
class DataChannelObserver : public QObject, public webrtc::DataChannelObserver
{
    Q_OBJECT

public:
    explicit DataChannelObserver(QObject *parent = nullptr);

    void OnStateChange() override;
    void OnMessage(const webrtc::DataBuffer &buffer) override;
    void OnBufferedAmountChange(uint64_t previousAmount) override;

Q_SIGNALS:
    void stateChanged();
    void message(QByteArray message);
    void bufferedAmountChanged(qulonglong previous_amount);
};

} // namespace cwrtc
