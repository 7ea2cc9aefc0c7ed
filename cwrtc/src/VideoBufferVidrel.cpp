/*
 * Wraps a shared Vidrel frame as a libwebrtc buffer, so the frame can be handed on as it is
 * through frame(). ToI420 makes a real pixel copy for consumers that need one.
 */
#include "VideoBufferVidrel.h"

#include "api/video/i420_buffer.h"
#include "libyuv/convert.h"

namespace cwrtc {

// A null frame is accepted and gives size 0 by 0. The sizes are read from m_frame, which is
// initialised first, because the parameter has been moved from by then.
VideoBufferVidrel::VideoBufferVidrel(std::shared_ptr<vidrel::VideoDataFrame> frame)
    : m_frame(std::move(frame))
    , m_width(m_frame ? m_frame->width() : 0)
    , m_height(m_frame ? m_frame->height() : 0)
{
}

webrtc::VideoFrameBuffer::Type VideoBufferVidrel::type() const
{
    // The value is none of the enum's named ones, so code that looks for it compares the type as
    // an int.
    return static_cast<Type>(kVidrelType);
}

int VideoBufferVidrel::width() const
{
    return m_width;
}

int VideoBufferVidrel::height() const
{
    return m_height;
}

rtc::scoped_refptr<webrtc::I420BufferInterface> VideoBufferVidrel::ToI420()
{
    if (!m_frame || !m_frame->hasPixels())
        return nullptr;
    const vidrel::VideoDataFrame &f = *m_frame;
    switch (f.colorFormat()) {
    case vidrel::ColorFormat::I420:
    case vidrel::ColorFormat::IYUV:
        return webrtc::I420Buffer::Copy(m_width, m_height, f.plane(0), f.stride(0), f.plane(1), f.stride(1),
                                        f.plane(2), f.stride(2));
    // YV12 stores V before U, so planes 2 and 1 are passed in swapped order.
    case vidrel::ColorFormat::YV12:
        return webrtc::I420Buffer::Copy(m_width, m_height, f.plane(0), f.stride(0), f.plane(2), f.stride(2),
                                        f.plane(1), f.stride(1));
    // NV12 interleaves U and V in plane 1, so the chroma has to be split into two planes and not
    // just copied.
    case vidrel::ColorFormat::NV12: {
        rtc::scoped_refptr<webrtc::I420Buffer> buffer = webrtc::I420Buffer::Create(m_width, m_height);
        libyuv::NV12ToI420(f.plane(0), f.stride(0), f.plane(1), f.stride(1), buffer->MutableDataY(),
                           buffer->StrideY(), buffer->MutableDataU(), buffer->StrideU(), buffer->MutableDataV(),
                           buffer->StrideV(), m_width, m_height);
        return buffer;
    }
    default:
        return nullptr;
    }
}

std::shared_ptr<vidrel::VideoDataFrame> VideoBufferVidrel::frame() const
{
    return m_frame;
}

} // namespace cwrtc
