#pragma once

#include <QObject>

namespace orvel::cwanalytics {

// The application ids the collector knows. This program reports ClientLinux.
class CWAnalyticsAppId
{
    Q_GADGET

public:
    enum CWAppId { ReceiverWindows = 0, ReceiverAndroid = 1, ClientWindows = 2, ClientAndroid = 3, ClientMacos = 4, ClientIphone = 5, ClientIpad = 6, ClientLinux = 7 };
    Q_ENUM(CWAppId)
};

} // namespace orvel::cwanalytics
