/*
 * Passes the outcome of setting a remote description on as one signal: success, or failure with
 * libwebrtc's message as text.
 */
#include "SetRemoteDescriptionObserver.h"

#include <QDebug>

namespace cwrtc {

void SetRemoteDescriptionObserver::OnSetRemoteDescriptionComplete(webrtc::RTCError error)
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
