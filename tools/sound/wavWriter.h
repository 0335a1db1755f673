#pragma once
// Writes 16-bit PCM mono WAV files at the one rate the program's sounds use.
#include <string>
#include <vector>

namespace sound {

constexpr int kSampleRate = 44100;

// Samples in [-1, 1]; anything outside is clipped. Returns false when the file
// cannot be written.
bool writeWav(const std::string& path, const std::vector<double>& samples);

} // namespace sound
