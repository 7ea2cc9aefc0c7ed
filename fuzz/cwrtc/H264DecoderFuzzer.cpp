// Feeds the FFmpeg H.264 decoder packets cut from the input: each packet is a
// 16-bit big-endian length followed by that many bytes (a short tail is the
// last packet). A fresh decoder per input keeps findings reproducible.

#include "decoder/H264FFmpegDecoderImpl.h"

#include "api/video/encoded_image.h"
#include "api/video/video_frame.h"
#include "modules/video_coding/include/video_codec_interface.h"
#include "modules/video_coding/include/video_error_codes.h"

#include <QtGlobal>

#include <cstdlib>

namespace {

class Sink : public webrtc::DecodedImageCallback
{
public:
    int32_t Decoded(webrtc::VideoFrame &frame) override
    {
        // Touch the picture: a wrong plane pointer or size shows up here.
        const auto i420 = frame.video_frame_buffer()->ToI420();
        volatile uint8_t sum = 0;
        for (int y = 0; y < i420->height(); y += 7)
            sum = sum + i420->DataY()[y * i420->StrideY() + i420->width() - 1];
        return 0;
    }
};

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

// The decoder's pictures take up to tens of megabytes each: the default
// quarantine of freed memory (256 MB) alone would take half the memory limit
// this fuzzer runs under, which is there to catch the decoder holding too much.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=32";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    cwrtc::H264FFmpegDecoderImpl decoder;
    Sink sink;
    webrtc::VideoDecoder::Settings settings;
    settings.set_codec_type(webrtc::kVideoCodecH264);
    settings.set_max_render_resolution({640, 480});
    if (!decoder.Configure(settings))
        std::abort();
    decoder.RegisterDecodeCompleteCallback(&sink);

    size_t offset = 0;
    uint32_t timestamp = 0;
    while (offset < size) {
        size_t length = size - offset;
        if (length >= 2) {
            length = std::min<size_t>((size_t(data[offset]) << 8) | data[offset + 1], size - offset - 2);
            offset += 2;
        }
        webrtc::EncodedImage image;
        image.SetEncodedData(webrtc::EncodedImageBuffer::Create(data + offset, length));
        image.SetTimestamp(timestamp += 3000);
        const int32_t result = decoder.Decode(image, false, 0);
        if (result != WEBRTC_VIDEO_CODEC_OK && result != WEBRTC_VIDEO_CODEC_ERROR
            && result != WEBRTC_VIDEO_CODEC_ERR_PARAMETER)
            std::abort();
        offset += length;
    }
    return 0;
}
