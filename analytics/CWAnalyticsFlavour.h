#pragma once

#include <QObject>

namespace orvel::cwanalytics {

// The editions of the program the collector tells apart.
class CWAnalyticsFlavour
{
    Q_GADGET

public:
    enum CWFlavour { Vanilla = 0, Marwick = 1, Zorvik = 2 };
    Q_ENUM(CWFlavour)
};

} // namespace orvel::cwanalytics
