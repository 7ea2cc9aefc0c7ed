/*
 * Hands the parent to QObject, which then owns the object.
 */
#include <cwrtc/SignalingInterface.h>

namespace cwrtc {

SignalingInterface::SignalingInterface(QObject *parent)
    : QObject(parent)
{
}

} // namespace cwrtc
