/*
 * Forwards a capture module's failure and size reports as Qt signals; the source id goes only to
 * the log, since capturerError carries no argument.
 */
#include "VideoCapturerListenerImpl.h"

#include <QDebug>

namespace cwrtc {

VideoCapturerListenerImpl::VideoCapturerListenerImpl(QObject *parent)
    : QObject(parent)
{
}

void VideoCapturerListenerImpl::onCaptureFailed(const int &sourceId)
{
    qWarning() << Q_FUNC_INFO << "Capturer reported permanent failure" << sourceId;
    Q_EMIT capturerError();
}

void VideoCapturerListenerImpl::onResolutionChanged(const int &width, const int &height)
{
    Q_EMIT resolutionChanged(QSize(width, height));
}

} // namespace cwrtc
