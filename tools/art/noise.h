#pragma once
// Seeded 3-D gradient noise. The same seed gives the same field on every
// machine, so the generated pictures are reproducible byte for byte.
#include <array>
#include <cstdint>

namespace art {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator*(Vec3 a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 normalized(Vec3 v);

class GradientNoise {
public:
    explicit GradientNoise(std::uint32_t seed);

    // Smooth noise in roughly [-1, 1].
    double at(Vec3 p) const;
    // Sum of octaves, each twice the frequency and half the weight of the last;
    // normalised back to roughly [-1, 1].
    double fractal(Vec3 p, int octaves) const;

private:
    double corner(int ix, int iy, int iz, Vec3 offset) const;
    std::array<std::uint8_t, 512> perm_{};
};

} // namespace art
