#pragma once
// Tiny additive synthesiser: decaying sine partials and noise ticks, enough for
// the program's three short event sounds.
#include <cstdint>
#include <span>
#include <vector>

namespace sound {

struct Partial {
    double onset;          // seconds from the start
    double frequency;      // Hz
    double level;          // peak amplitude
    double decayPerSecond; // exponential decay rate after the attack
    double attackSeconds;  // linear rise, keeps the start free of a click
};

struct Tick {
    double onset;          // seconds
    double level;          // peak amplitude
    double decayPerSecond; // how fast the burst dies
    double brightness;     // 0 dull .. 1 bright (one-pole low-pass)
};

std::vector<double> render(double seconds, std::span<const Partial> partials,
                           std::span<const Tick> ticks, std::uint32_t seed);

// Scales to the given peak and fades the last 30 ms to silence.
void finish(std::vector<double>& samples, double peak);

} // namespace sound
