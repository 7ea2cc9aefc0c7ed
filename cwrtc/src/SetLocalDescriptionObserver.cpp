/*
 * Passes the outcome of setting a local description on as a success or failure signal, and deletes
 * itself when its last reference goes.
 */
#include "SetLocalDescriptionObserver.h"

#include <QDebug>

namespace cwrtc {

void SetLocalDescriptionObserver::AddRef() const
{
    m_refCount.fetch_add(1);
}

rtc::RefCountReleaseStatus SetLocalDescriptionObserver::Release() const
{
    // fetch_sub returns the count before the decrement, so 1 means this call dropped the last
    // reference.
    if (m_refCount.fetch_sub(1) > 1)
        return rtc::RefCountReleaseStatus::kOtherRefsRemained;
    delete this;
    return rtc::RefCountReleaseStatus::kDroppedLastRef;
}

void SetLocalDescriptionObserver::OnSetLocalDescriptionComplete(webrtc::RTCError error)
{
    if (!error.ok()) {
        const QString message = QString::fromUtf8(error.message());
        qWarning() << Q_FUNC_INFO << message;
        Q_EMIT failure(message);
        return;
    }
    Q_EMIT success();
}

} // namespace cwrtc
