#pragma once

#include "vidrel/VidrelExport.h"

#include <QMetaType>

#include <memory>

namespace vidrel {

// Base of every frame the library hands around. Frames are immutable apart
// from what a subclass says otherwise and travel as std::shared_ptr, so one
// frame can be queued, rendered and decoded on different threads at once.
class VIDREL_EXPORT AVDataFrame
{
public:
    virtual ~AVDataFrame();

    AVDataFrame(const AVDataFrame &) = delete;
    AVDataFrame &operator=(const AVDataFrame &) = delete;

protected:
    AVDataFrame() = default;
};

} // namespace vidrel

Q_DECLARE_METATYPE(std::shared_ptr<vidrel::AVDataFrame>)
