#pragma once

// Turns libwebrtc's set-local-description result into Qt signals. Private to
// the media engine. Callbacks and signals come on the libwebrtc signalling
// thread.

#include "api/set_local_description_observer_interface.h"

#include <QObject>
#include <QString>

#include <atomic>

namespace cwrtc {

class SetLocalDescriptionObserver : public QObject, public webrtc::SetLocalDescriptionObserverInterface
{
    Q_OBJECT

public:
    SetLocalDescriptionObserver() = default;

    // Reference counted; deleted with its last reference.
    void AddRef() const override;
    rtc::RefCountReleaseStatus Release() const override;

    void OnSetLocalDescriptionComplete(webrtc::RTCError error) override;

Q_SIGNALS:
    void success();
    void failure(QString error);

protected:
    ~SetLocalDescriptionObserver() override = default;

private:
    mutable std::atomic<int> m_refCount{0};
};

} // namespace cwrtc
