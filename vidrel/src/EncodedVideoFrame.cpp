/*
 * Holds compressed bytes as a copy or a borrowed pointer, with data() reading the same either way.
 */
#include "vidrel/EncodedVideoFrame.h"

#include <cstring>

namespace vidrel {

EncodedVideoFrame::EncodedVideoFrame(const uint8_t *data, std::size_t size, int64_t timestampUs,
                                     int width, int height, bool copyData)
    : m_timestampUs(timestampUs)
    , m_width(width)
    , m_height(height)
{
    // Null or empty input leaves data() null and size() 0, but keeps the other values.
    if (!data || size == 0)
        return;
    m_size = size;
    if (copyData) {
        m_ownedData.reset(new uint8_t[size]);
        std::memcpy(m_ownedData.get(), data, size);
        m_data = m_ownedData.get();
    } else {
        m_data = data;
    }
}

EncodedVideoFrame::~EncodedVideoFrame() = default;

} // namespace vidrel
