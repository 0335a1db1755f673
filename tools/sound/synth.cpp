/*
 * Renders short mono sounds: render sums every decaying sine partial at each sample time, then
 * mixes in noise ticks from one seeded generator; finish, run afterwards, scales the mix to a peak
 * and fades its end.
 */
#include "synth.h"

#include "wavWriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

double partialAt(const Partial& p, double t) {
    const double local = t - p.onset;
    if (local < 0) {
        return 0;
    }
    // With no attack the partial starts at full level; an attack of 0.0005 s reaches half level at
    // 0.00025 s.
    const double rise = p.attackSeconds > 0 ? std::min(1.0, local / p.attackSeconds) : 1.0;
    return p.level * rise * std::exp(-p.decayPerSecond * local) *
           std::sin(2 * std::numbers::pi * p.frequency * local);
}

// A fixed linear congruential generator: the same noise on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next() {
        state_ = state_ * 1664525U + 1013904223U;
        // The top 24 bits divided by 2^23 lie in [0, 2), shifted to [-1, 1).
        return static_cast<double>(state_ >> 8) / static_cast<double>(1U << 23) - 1.0;
    }

private:
    std::uint32_t state_;
};

void addTick(std::vector<double>& out, const Tick& tick, Noise& noise) {
    const auto first = static_cast<std::size_t>(tick.onset * kSampleRate);
    double smoothed = 0;
    for (std::size_t i = first; i < out.size(); ++i) {
        const double local = static_cast<double>(i - first) / kSampleRate;
        const double envelope = tick.level * std::exp(-tick.decayPerSecond * local);
        if (envelope < 1e-5) {
            break;
        }
        // One-pole low-pass: brightness 1 passes raw noise, smaller values move only part way
        // toward each new value.
        smoothed += (noise.next() - smoothed) * tick.brightness;
        out[i] += envelope * smoothed;
    }
}

} // namespace

std::vector<double> render(double seconds, std::span<const Partial> partials,
                           std::span<const Tick> ticks, std::uint32_t seed) {
    std::vector<double> out(static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        for (const Partial& p : partials) {
            out[i] += partialAt(p, t);
        }
    }
    // One generator serves all ticks in order, so a given seed repeats the same noise.
    Noise noise(seed);
    for (const Tick& tick : ticks) {
        addTick(out, tick, noise);
    }
    return out;
}

void finish(std::vector<double>& samples, double peak) {
    double loudest = 0;
    for (const double s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent buffer is left as is, avoiding a division by zero.
    if (loudest <= 0) {
        return;
    }
    const auto fade = std::min<std::size_t>(samples.size(), kSampleRate * 3 / 100);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t fromEnd = samples.size() - i;
        // The fade spans 1323 samples, so the last sample (fromEnd 1) is scaled by 1/1323.
        const double tail = fromEnd < fade ? static_cast<double>(fromEnd) / fade : 1.0;
        samples[i] *= peak / loudest * tail;
    }
}

} // namespace sound
