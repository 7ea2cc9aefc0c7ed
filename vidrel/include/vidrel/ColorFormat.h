#pragma once

namespace vidrel {

// Pixel layouts of a VideoDataFrame. Planes are always given in memory order
// of the layout, so a YV12 frame's second plane is V. Values other than the
// ones named here can reach the library (they come in as numbers from other
// components); a frame of such a format carries no pixels.
enum class ColorFormat : int {
    Unknown = 0,
    IYUV = 2, // three planes Y, U, V; the same layout as I420
    YV12 = 3, // three planes Y, V, U
    I420 = 4, // three planes Y, U, V
    NV12 = 6, // two planes: Y, then interleaved U and V
};

} // namespace vidrel
