#pragma once

// Turns libwebrtc's create-offer/answer results into Qt signals. Private to
// the media engine. Callbacks and signals come on the libwebrtc signalling
// thread.

#include "api/jsep.h"

#include <QObject>
#include <QString>

#include <atomic>

namespace cwrtc {

class CreateSDPObserver : public QObject, public webrtc::CreateSessionDescriptionObserver
{
    Q_OBJECT

public:
    CreateSDPObserver() = default;

    // Reference counted: libwebrtc keeps a reference while an operation is
    // pending, so the observer outlives a peer that goes first.
    void AddRef() const override;
    rtc::RefCountReleaseStatus Release() const override;

    // Takes ownership of description.
    void OnSuccess(webrtc::SessionDescriptionInterface *description) override;
    void OnFailure(webrtc::RTCError error) override;

Q_SIGNALS:
    void success(QString type, QString sdp);
    void failure(QString error);

protected:
    ~CreateSDPObserver() override = default;

private:
    mutable std::atomic<int> m_refCount{0};
};

} // namespace cwrtc
