#pragma once

#include "vidrel/AVDataFrame.h"
#include "vidrel/VidrelExport.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vidrel {

// One compressed video frame handed to a VideoDecoder. copyData true copies
// the bytes; false borrows them, and they must outlive the frame (the decoder
// consumes a borrowed frame before decode() returns).
class VIDREL_EXPORT EncodedVideoFrame : public AVDataFrame
{
public:
    EncodedVideoFrame(const uint8_t *data, std::size_t size, int64_t timestampUs,
                      int width, int height, bool copyData);
    ~EncodedVideoFrame() override;

    const uint8_t *data() const { return m_data; }
    std::size_t size() const { return m_size; }
    int64_t timestamp() const { return m_timestampUs; } // microseconds
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool ownsData() const { return m_ownedData != nullptr; }

private:
    const uint8_t *m_data = nullptr;
    std::size_t m_size = 0;
    int64_t m_timestampUs = 0;
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<uint8_t[]> m_ownedData;
};

} // namespace vidrel
