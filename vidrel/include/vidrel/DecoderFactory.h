#pragma once

#include "vidrel/VideoDecoder.h"
#include "vidrel/VidrelExport.h"

#include <memory>

namespace vidrel {

class VideoDecoderClient;

// Makes hardware video decoders. This library drives no decoding hardware,
// so it makes none: createVideoDecoder answers null for every codec and the
// caller takes its software path. The caller owns a decoder it is given.
class VIDREL_EXPORT DecoderFactory
{
public:
    static std::unique_ptr<VideoDecoder> createVideoDecoder(const VideoDecoder::Config &config,
                                                            VideoDecoderClient *client);

    DecoderFactory() = delete;
};

} // namespace vidrel
