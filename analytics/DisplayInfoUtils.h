#pragma once

#include "contexts/DisplayInfo.h"

#include <QObject>
#include <QString>

class QScreen;

namespace orvel::cwanalytics {

// The analytics display context: the primary screen's size in device pixels.
// Qt main thread only.
class DisplayInfoUtils : public QObject
{
    Q_OBJECT

public:
    DisplayInfoUtils() = default;

    contexts::DisplayInfo displayInfo() const;
    // "<width>x<height>" of `screen` in device pixels; "0x0" without one.
    static QString windowSize(const QScreen *screen);
};

} // namespace orvel::cwanalytics
