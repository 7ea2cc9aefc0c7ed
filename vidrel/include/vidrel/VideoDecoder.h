#pragma once

#include "vidrel/VidrelExport.h"

#include <memory>

namespace vidrel {

class EncodedVideoFrame;
class VideoDecoderClient;

enum class VideoCodec : int {
    H264 = 2,
    VP8 = 4,
    VP9 = 5,
};

// A hardware video decoder, made by DecoderFactory. Call initialize once, then
// decode frame after frame, and stop before deleting it.
class VIDREL_EXPORT VideoDecoder
{
public:
    struct Config
    {
        VideoCodec codec = VideoCodec::H264;
        int width = 0;
        int height = 0;
        int configValue = 0;
        int reservedValue = 0;
        bool reservedFlag = false;
    };

    // Results of initialize and decode. Ok, OkNoPicture and OkPictureLater all
    // mean the frame was accepted; TryAgain asks for the same frame again;
    // any other value is a failure.
    enum Result : int {
        Ok = 0,
        Failed = 1,
        TryAgain = 268,
        OkNoPicture = 269,
        OkPictureLater = 270,
    };

    virtual ~VideoDecoder();

    virtual int initialize(const Config &config, VideoDecoderClient *client) = 0;
    virtual int decode(const std::shared_ptr<EncodedVideoFrame> &frame) = 0;
    // Ends decoding; no client call follows once it returns.
    virtual void stop() = 0;
};

} // namespace vidrel
