/*
 * Encodes bytes by cutting each group of three into four 6-bit indexes into the alphabet, then
 * handles the one or two bytes left over.
 */
#include "tracker/Base64.h"

#include <cstdint>

namespace snowplow {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
} // namespace

std::string base64UrlEncode(const std::string &bytes)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes reserve 8 characters, though only 6 are used.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The cast to an unsigned byte keeps values above 127 from being sign-extended over their
        // neighbours.
        const std::uint32_t triple = (std::uint32_t(std::uint8_t(bytes[i])) << 16)
            | (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8) | std::uint32_t(std::uint8_t(bytes[i + 2]));
        out += kAlphabet[(triple >> 18) & 0x3f];
        out += kAlphabet[(triple >> 12) & 0x3f];
        out += kAlphabet[(triple >> 6) & 0x3f];
        out += kAlphabet[triple & 0x3f];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left gives two characters and two give three, with the missing low bits zero: "M"
    // (0x4D) yields indexes 19 and 16, "TQ".
    if (rest > 0) {
        std::uint32_t triple = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (rest == 2)
            triple |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[(triple >> 18) & 0x3f];
        out += kAlphabet[(triple >> 12) & 0x3f];
        if (rest == 2)
            out += kAlphabet[(triple >> 6) & 0x3f];
    }
    return out;
}

} // namespace snowplow
