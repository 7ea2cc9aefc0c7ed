#pragma once

#include <QObject>

namespace orvel::cwanalytics {

// The tracker namespaces, one per release channel.
class CWAnalyticsTrackerName
{
    Q_GADGET

public:
    enum CWTrackerName { KavoraDevel = 0, KavoraAlpha = 1, KavoraBeta = 2, KavoraProduction = 3 };
    Q_ENUM(CWTrackerName)
};

} // namespace orvel::cwanalytics
