#pragma once

// Turns libwebrtc's set-remote-description result into Qt signals. Private to
// the media engine. Callbacks and signals come on the libwebrtc signalling
// thread. Reference counted by libwebrtc: make it with
// rtc::make_ref_counted<SetRemoteDescriptionObserver>().

#include "api/set_remote_description_observer_interface.h"

#include <QObject>
#include <QString>

namespace cwrtc {

class SetRemoteDescriptionObserver : public QObject, public webrtc::SetRemoteDescriptionObserverInterface
{
    Q_OBJECT

public:
    void OnSetRemoteDescriptionComplete(webrtc::RTCError error) override;

Q_SIGNALS:
    void success();
    void failure(QString error);

protected:
    SetRemoteDescriptionObserver() = default;
    ~SetRemoteDescriptionObserver() override = default;
};

} // namespace cwrtc
