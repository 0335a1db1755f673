#include "wavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sound {
namespace {

// RIFF is little-endian whatever the machine: write byte by byte.
void putLE(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFU));
    }
}

} // namespace

bool writeWav(const std::string& path, const std::vector<double>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    constexpr std::uint32_t bytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size()) * bytesPerSample;
    out.write("RIFF", 4);
    putLE(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLE(out, 16, 4);                           // format chunk size
    putLE(out, 1, 2);                            // PCM
    putLE(out, 1, 2);                            // mono
    putLE(out, kSampleRate, 4);                  // frames per second
    putLE(out, kSampleRate * bytesPerSample, 4); // bytes per second
    putLE(out, bytesPerSample, 2);               // block align
    putLE(out, 16, 2);                           // bits per sample
    out.write("data", 4);
    putLE(out, dataBytes, 4);
    for (const double s : samples) {
        const auto level = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        putLE(out, static_cast<std::uint16_t>(level), 2);
    }
    return static_cast<bool>(out.flush());
}

} // namespace sound
