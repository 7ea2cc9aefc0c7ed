#pragma once

// Encodes test pictures with libwebrtc's own H.264 encoder (OpenH264), for
// tests of the decoders.

#include "api/video/encoded_image.h"

#include <vector>

namespace CastwellTest {

struct H264StreamOptions
{
    int width = 320;
    int height = 240;
    int frames = 10;
    // A key frame every keyFrameInterval frames (the first is always one).
    int keyFrameInterval = 0;
    // Luma of the flat test picture.
    int luma = 180;
};

// One encoded image per input frame, with RTP timestamps 3000 apart.
std::vector<webrtc::EncodedImage> encodeH264(const H264StreamOptions &options);

// The NAL units of an Annex B stream, each with its start code.
std::vector<std::vector<uint8_t>> splitNalUnits(const webrtc::EncodedImage &image);

webrtc::EncodedImage encodedImage(const std::vector<uint8_t> &bytes, uint32_t rtpTimestamp = 0);

} // namespace CastwellTest
