#pragma once

// Turns libwebrtc's set-remote-description result into Qt signals. Private to
// the media engine. Callbacks and signals come on the libwebrtc signalling
// thread.

#include "api/set_remote_description_observer_interface.h"

#include <QObject>
#include <QString>

#include <atomic>

namespace cwrtc {

class SetRemoteDescriptionObserver : public QObject, public webrtc::SetRemoteDescriptionObserverInterface
{
    Q_OBJECT

public:
    SetRemoteDescriptionObserver() = default;

    // Reference counted; deleted with its last reference.
    void AddRef() const override;
    rtc::RefCountReleaseStatus Release() const override;

    void OnSetRemoteDescriptionComplete(webrtc::RTCError error) override;

Q_SIGNALS:
    void success();
    void failure(QString error);

protected:
    ~SetRemoteDescriptionObserver() override = default;

private:
    mutable std::atomic<int> m_refCount{0};
};

} // namespace cwrtc
