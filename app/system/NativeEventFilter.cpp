/*
 * Supplies the Linux implementation behind the abstract device filter; the caller owns what
 * create() returns.
 */
#include "NativeEventFilter.h"

#include "NativeEventFilterLinux.h"

namespace orvel {

NativeEventFilter *NativeEventFilter::create()
{
    return new NativeEventFilterLinux;
}

NativeEventFilter::NativeEventFilter(QObject *parent)
    : QObject(parent)
{
}

NativeEventFilter::~NativeEventFilter() = default;

} // namespace orvel
