#include "vidrel/DecoderFactory.h"

#include <QLoggingCategory>

namespace vidrel {

namespace {
Q_LOGGING_CATEGORY(decoderLog, "vidrel.decoder")
}

std::unique_ptr<VideoDecoder> DecoderFactory::createVideoDecoder(const VideoDecoder::Config &config,
                                                                 VideoDecoderClient *client)
{
    Q_UNUSED(client)
    // There is no video decoding hardware to drive; answering null sends the
    // caller to its software decoder, which is the contract for "none can be made".
    qCDebug(decoderLog) << "No hardware video decoder for codec" << int(config.codec) << "at"
                        << config.width << "x" << config.height;
    return nullptr;
}

} // namespace vidrel
