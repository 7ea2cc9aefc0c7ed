/*
 * Gives the frame base class's virtual destructor its one definition.
 */
#include "vidrel/AVDataFrame.h"

namespace vidrel {

AVDataFrame::~AVDataFrame() = default;

} // namespace vidrel
