#pragma once

#include "vidrel/VidrelExport.h"

#include <memory>

namespace vidrel {

class VideoDataFrame;

// What a VideoDecoder reports back to its user. Both calls may come on a
// thread of the decoder's own; implementations must not block it.
class VIDREL_EXPORT VideoDecoderClient
{
public:
    virtual ~VideoDecoderClient();

    // One decoded picture.
    virtual void onDecodedFrame(const std::shared_ptr<VideoDataFrame> &frame) = 0;
    // A decoding error the decoder met outside a decode() call, with its result code.
    virtual void onDecoderError(int result) = 0;
};

} // namespace vidrel
