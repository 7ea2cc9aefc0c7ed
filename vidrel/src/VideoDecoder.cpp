/*
 * Gives the two destructors one out-of-line definition each in this translation unit.
 */
#include "vidrel/VideoDecoder.h"
#include "vidrel/VideoDecoderClient.h"

namespace vidrel {

VideoDecoder::~VideoDecoder() = default;

VideoDecoderClient::~VideoDecoderClient() = default;

} // namespace vidrel
