#include "voices.h"

#include "synth.h"

#include <array>

namespace sound {

std::vector<double> latchClick() {
    // Two clicks, a spring-loaded bolt being pushed and then catching: each a
    // burst of noise over a short metal ring and a low knock of the body.
    constexpr std::array<Partial, 5> partials{{
        {0.000, 1850, 0.30, 70, 0.0005},
        {0.000, 170, 0.55, 38, 0.001},
        {0.062, 3150, 0.35, 95, 0.0003},
        {0.062, 2240, 0.18, 80, 0.0003},
        {0.062, 210, 0.45, 45, 0.001},
    }};
    constexpr std::array<Tick, 2> ticks{{
        {0.000, 0.7, 260, 0.35},
        {0.062, 0.9, 380, 0.65},
    }};
    auto samples = render(0.20, partials, ticks, 7);
    finish(samples, 0.70);
    return samples;
}

std::vector<double> bellTing() {
    // A small struck bell: inharmonic partials, the higher ones dying first.
    constexpr double a6 = 1760;
    constexpr std::array<Partial, 6> partials{{
        {0, a6 * 1.00, 1.00, 7.5, 0.002},
        {0, a6 * 2.00, 0.30, 8.0, 0.002},
        {0, a6 * 2.76, 0.45, 10.0, 0.001},
        {0, a6 * 5.40, 0.22, 18.0, 0.001},
        {0, a6 * 8.93, 0.10, 30.0, 0.001},
        {0, a6 * 0.50, 0.08, 8.0, 0.004},
    }};
    constexpr std::array<Tick, 1> ticks{{{0, 0.25, 600, 0.9}}};
    auto samples = render(0.55, partials, ticks, 11);
    finish(samples, 0.60);
    return samples;
}

std::vector<double> softChime() {
    // Two soft notes rising a fifth, with a slow attack and a few harmonics.
    constexpr double c6 = 1046.5, g6 = 1568.0;
    constexpr std::array<Partial, 6> partials{{
        {0.00, c6, 1.00, 8.5, 0.012},
        {0.00, c6 * 2, 0.18, 9.0, 0.010},
        {0.00, c6 * 3, 0.05, 14.0, 0.010},
        {0.13, g6, 0.90, 8.0, 0.012},
        {0.13, g6 * 2, 0.15, 9.0, 0.010},
        {0.13, g6 * 3, 0.04, 14.0, 0.010},
    }};
    auto samples = render(0.60, partials, {}, 13);
    finish(samples, 0.45);
    return samples;
}

} // namespace sound
