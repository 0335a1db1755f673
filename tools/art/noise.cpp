/*
 * Seeded gradient noise in the improved-Perlin style. The constructor shuffles 0..255 with the raw
 * mt19937 output and stores that permutation twice. corner hashes a lattice point through the
 * table to pick one of twelve edge gradients. at blends the eight corners of the containing cell
 * with a quintic fade, and fractal sums octaves of at.
 */
#include "noise.h"

#include <cmath>
#include <numeric>
#include <random>

namespace art {

// A zero-length vector is returned as it is, avoiding a division by zero.
Vec3 normalized(Vec3 v) {
    const double len = std::sqrt(dot(v, v));
    return len > 0 ? v * (1.0 / len) : v;
}

GradientNoise::GradientNoise(std::uint32_t seed) {
    std::array<std::uint8_t, 256> base{};
    std::iota(base.begin(), base.end(), 0);
    // Fisher-Yates on the raw engine output: std's distributions differ between
    // library vendors, the engine itself does not.
    std::mt19937 engine(seed);
    for (int i = 255; i > 0; --i) {
        // j lies in 0..i, so each slot is swapped only with itself or an earlier one.
        const auto j = static_cast<int>(engine() % static_cast<std::uint32_t>(i + 1));
        std::swap(base[static_cast<std::size_t>(i)], base[static_cast<std::size_t>(j)]);
    }
    // The second half repeats the first, so an index such as 255 + 255 = 510 still lands on the
    // permutation.
    for (std::size_t i = 0; i < perm_.size(); ++i) {
        perm_[i] = base[i & 255U];
    }
}

namespace {

constexpr std::array<Vec3, 12> kGradients{{{1, 1, 0},
                                           {-1, 1, 0},
                                           {1, -1, 0},
                                           {-1, -1, 0},
                                           {1, 0, 1},
                                           {-1, 0, 1},
                                           {1, 0, -1},
                                           {-1, 0, -1},
                                           {0, 1, 1},
                                           {0, -1, 1},
                                           {0, 1, -1},
                                           {0, -1, -1}}};

// 6t⁵ − 15t⁴ + 10t³ runs from 0 at t=0 to 1 at t=1 with flat first and second derivatives there,
// so neighbouring cells join smoothly; t=0.5 gives 0.5.
double fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}
double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace

// The lookups chain as perm[ix + perm[iy + perm[iz]]]. Masking with 255 wraps negative coordinates
// as well (two's complement: -1 gives 255), and h % 12 picks the gradient.
double GradientNoise::corner(int ix, int iy, int iz, Vec3 offset) const {
    const auto idx = [this](int v, std::size_t prev) {
        return perm_[(static_cast<std::size_t>(v & 255) + prev) & 511U];
    };
    const std::size_t h = idx(ix, idx(iy, idx(iz, 0)));
    return dot(kGradients[h % kGradients.size()], offset);
}

double GradientNoise::at(Vec3 p) const {
    // floor rather than truncation puts negative coordinates in the cell below: x = -0.25 gives ix
    // = -1 and f.x = 0.75.
    const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    const Vec3 f{p.x - fx, p.y - fy, p.z - fz};
    const double u = fade(f.x), v = fade(f.y), w = fade(f.z);
    // Corners are blended along x within each row, then the rows along y, then the two z layers.
    double layer[2];
    for (int dz = 0; dz < 2; ++dz) {
        double rows[2];
        for (int dy = 0; dy < 2; ++dy) {
            const double a = corner(ix, iy + dy, iz + dz, {f.x, f.y - dy, f.z - dz});
            const double b = corner(ix + 1, iy + dy, iz + dz, {f.x - 1, f.y - dy, f.z - dz});
            rows[dy] = lerp(a, b, u);
        }
        layer[dz] = lerp(rows[0], rows[1], v);
    }
    return lerp(layer[0], layer[1], w);
}

double GradientNoise::fractal(Vec3 p, int octaves) const {
    double sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += at(p) * weight;
        total += weight;
        weight *= 0.5;
        // A fixed odd shift per octave keeps the lattices of successive octaves
        // from lining up into visible grid artefacts.
        p = p * 2.0 + Vec3{17.3, -9.1, 5.7};
    }
    // Dividing by the total weight (1.875 for four octaves) keeps the result independent of the
    // octave count. octaves must be at least 1; at 0 both sum and total stay zero.
    return sum / total * 1.6;
}

} // namespace art
