/*
 * Gives a Vidrel frame for a libwebrtc frame, choosing the cheapest way its buffer type allows:
 * hand on the wrapped frame, copy I420 planes, or convert to I420 first and then copy.
 */
#include "VidrelFrameConversion.h"

#include "VideoBufferVidrel.h"

namespace cwrtc {

namespace {

std::shared_ptr<vidrel::VideoDataFrame> copyI420(const webrtc::I420BufferInterface &buffer,
                                                 const webrtc::VideoFrame &frame)
{
    auto copy = std::make_shared<vidrel::VideoDataFrame>(buffer.DataY(), buffer.DataU(), buffer.DataV(),
                                                         buffer.StrideY(), buffer.StrideU(), buffer.StrideV(),
                                                         buffer.width(), buffer.height(), vidrel::ColorFormat::I420,
                                                         frame.timestamp_us(), true);
    // The pixels are copied unrotated; the rotation travels with the frame as a number.
    copy->setRotation(rotationDegrees(frame.rotation()));
    return copy;
}

} // namespace

int rotationDegrees(webrtc::VideoRotation rotation)
{
    // The enum's values are the degrees themselves, so kVideoRotation_90 is 90.
    return int(rotation);
}

std::shared_ptr<vidrel::VideoDataFrame> toVidrelFrame(const webrtc::VideoFrame &frame)
{
    const rtc::scoped_refptr<webrtc::VideoFrameBuffer> buffer = frame.video_frame_buffer();
    if (!buffer)
        return nullptr;
    const int type = int(buffer->type());
    // The type code is what justifies the static_cast, so no other buffer class may report it. The
    // frame is shared here, and its rotation is left as it is.
    if (type == VideoBufferVidrel::kVidrelType)
        return static_cast<VideoBufferVidrel *>(buffer.get())->frame();
    if (buffer->type() == webrtc::VideoFrameBuffer::Type::kI420)
        return copyI420(*buffer->GetI420(), frame);
    if (buffer->type() == webrtc::VideoFrameBuffer::Type::kNative) {
        const rtc::scoped_refptr<webrtc::I420BufferInterface> converted = buffer->ToI420();
        // A native buffer may fail to convert; the result is then empty instead of a null being
        // dereferenced.
        return converted ? copyI420(*converted, frame) : nullptr;
    }
    return nullptr;
}

} // namespace cwrtc
