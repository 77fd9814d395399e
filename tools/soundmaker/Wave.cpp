/*
 * Packs samples into a WAV file in memory: a 44-byte header, then one 16-bit integer per sample.
 * Numbers are written byte by byte, lowest first, so the result doesn't depend on the host's byte
 * order.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace soundmaker {
namespace {

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

}

std::string EncodeWave(std::span<const double> samples, int sampleRate)
{
    constexpr int sampleSize = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * sampleSize);
    const auto rate = static_cast<std::uint32_t>(sampleRate);

    std::string bytes = "RIFF";
    // The 36 is 4 bytes of "WAVE", 24 of format chunk and 8 of data chunk header.
    AppendLittleEndian(bytes, 36 + dataSize, 4);  // All that follows.
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // Size of the format chunk.
    AppendLittleEndian(bytes, 1, 2);   // PCM.
    AppendLittleEndian(bytes, 1, 2);   // Channels.
    AppendLittleEndian(bytes, rate, 4);
    AppendLittleEndian(bytes, rate * sampleSize, 4);
    AppendLittleEndian(bytes, sampleSize, 2);
    AppendLittleEndian(bytes, 8 * sampleSize, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const double sample : samples) {
        const long level = std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX);
        // The cast wraps negative levels modulo 2^32, which keeps their low two bytes in two's
        // complement: -1.0 becomes -32767, stored as 01 80.
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(level), sampleSize);
    }
    return bytes;
}

}
