#pragma once

// Turns libwebrtc's set-local-description result into Qt signals. Private to
// the media engine. Callbacks and signals come on the libwebrtc signalling
// thread. Reference counted by libwebrtc: make it with
// rtc::make_ref_counted<SetLocalDescriptionObserver>().

#include "api/set_local_description_observer_interface.h"

#include <QObject>
#include <QString>

namespace cwrtc {

class SetLocalDescriptionObserver : public QObject, public webrtc::SetLocalDescriptionObserverInterface
{
    Q_OBJECT

public:
    void OnSetLocalDescriptionComplete(webrtc::RTCError error) override;

Q_SIGNALS:
    void success();
    void failure(QString error);

protected:
    SetLocalDescriptionObserver() = default;
    ~SetLocalDescriptionObserver() override = default;
};

} // namespace cwrtc
