/*
 * Hands the result of creating a session description on as a Qt signal, with the type and SDP text
 * or the error message, and deletes itself when its last reference is released.
 */
#include "CreateSDPObserver.h"

#include "SdpRules.h"

#include <QDebug>

#include <memory>

namespace cwrtc {

void CreateSDPObserver::AddRef() const
{
    m_refCount.fetch_add(1);
}

rtc::RefCountReleaseStatus CreateSDPObserver::Release() const
{
    // fetch_sub returns the count before the subtraction, so 2 leaves one holder and 1 means this
    // was the last. No member may be touched after the delete.
    if (m_refCount.fetch_sub(1) > 1)
        return rtc::RefCountReleaseStatus::kOtherRefsRemained;
    delete this;
    return rtc::RefCountReleaseStatus::kDroppedLastRef;
}

void CreateSDPObserver::OnSuccess(webrtc::SessionDescriptionInterface *description)
{
    const std::unique_ptr<webrtc::SessionDescriptionInterface> owned(description);
    if (!owned) {
        qDebug() << "The SessionDescription is NULL";
        return;
    }
    std::string text;
    owned->ToString(&text);
    const QString type = QString::fromStdString(webrtc::SdpTypeToString(owned->GetType()));
    const QString sdp = QString::fromStdString(text);
    qDebug() << type << ":" << SdpRules::redacted(sdp);
    Q_EMIT success(type, sdp);
}

void CreateSDPObserver::OnFailure(webrtc::RTCError error)
{
    const QString message = QString::fromUtf8(error.message());
    qDebug() << Q_FUNC_INFO << message;
    Q_EMIT failure(message);
}

} // namespace cwrtc
