#include "planetPainter.h"

#include "noise.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace art {
namespace {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb operator*(Rgb a, double s) {
    return {a.r * s, a.g * s, a.b * s};
}
Rgb operator*(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
Rgb mix(Rgb a, Rgb b, double t) {
    return a * (1 - t) + b * t;
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
double smoothstep(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Palette in linear light.
constexpr Rgb kDeepSea{0.004, 0.018, 0.075};
constexpr Rgb kShallowSea{0.012, 0.10, 0.19};
constexpr Rgb kForest{0.030, 0.075, 0.022};
constexpr Rgb kGrass{0.085, 0.13, 0.035};
constexpr Rgb kDesert{0.40, 0.26, 0.12};
constexpr Rgb kRock{0.17, 0.13, 0.10};
constexpr Rgb kSnow{0.80, 0.84, 0.90};
constexpr Rgb kCloud{0.92, 0.93, 0.96};
constexpr Rgb kSunlight{1.0, 0.97, 0.92};
constexpr Rgb kDusk{1.0, 0.45, 0.18};
constexpr Rgb kSky{0.20, 0.45, 1.0};
constexpr Rgb kNightGlow{0.0008, 0.0016, 0.0045};

constexpr double kSeaLevel = 0.06;
constexpr std::uint32_t kSeed = 20240611U;

// Light from the upper left, a little in front of the planet.
const Vec3 kLight = normalized({-0.70, 0.45, 0.48});
const Vec3 kHalfway = normalized(kLight + Vec3{0, 0, 1});

// The planet's axis is tilted towards the viewer's upper right, and it is
// turned so that the larger land masses face the light.
Vec3 toPlanetFrame(Vec3 n) {
    constexpr double tilt = 0.38, turn = 2.2;
    const Vec3 t{n.x * std::cos(tilt) - n.y * std::sin(tilt),
                 n.x * std::sin(tilt) + n.y * std::cos(tilt), n.z};
    return {t.x * std::cos(turn) + t.z * std::sin(turn), t.y,
            -t.x * std::sin(turn) + t.z * std::cos(turn)};
}

const Vec3 kSunward = toPlanetFrame(kLight);

struct Surface {
    Rgb albedo;
    double water = 0;  // 1 over open sea: carries the sun's glint
    double clouds = 0; // cloud cover, 0..1
};

class World {
public:
    World() : terrain_(kSeed), climate_(kSeed + 1), weather_(kSeed + 2) {}

    Surface at(Vec3 p) const {
        const double height = elevation(p);
        const double latitude = std::abs(p.y);
        Surface s;
        s.water = 1 - smoothstep(kSeaLevel - 0.004, kSeaLevel + 0.004, height);
        const Rgb sea = mix(kDeepSea, kShallowSea, smoothstep(kSeaLevel - 0.35, kSeaLevel, height));
        const Rgb ground = land(p, height, latitude) * (s.water < 1 ? relief(p, height) : 1.0);
        s.albedo = mix(ground, sea, s.water);
        const double ice = smoothstep(0.80, 0.88, latitude + 0.07 * terrain_.at(p * 9.0));
        s.albedo = mix(s.albedo, kSnow, ice);
        s.water *= 1 - ice;
        s.clouds = cloudCover(p);
        return s;
    }

private:
    double elevation(Vec3 p) const {
        const Vec3 q = p * 1.25;
        const Vec3 warp{terrain_.fractal(q + Vec3{3.1, 0, 0}, 4),
                        terrain_.fractal(q + Vec3{0, 7.7, 0}, 4),
                        terrain_.fractal(q + Vec3{0, 0, 1.9}, 4)};
        return terrain_.fractal(q + warp * 0.7, 8);
    }

    // Slopes facing the sun are lit a little more, those turned away a little
    // less: enough to raise the mountains off the map.
    double relief(Vec3 p, double height) const {
        constexpr double step = 0.004;
        const double rise = (elevation(p + kSunward * step) - height) / step;
        return std::clamp(1 + rise * 0.03, 0.7, 1.3);
    }

    Rgb land(Vec3 p, double height, double latitude) const {
        const double moisture = climate_.fractal(p * 2.0, 5);
        const double above = height - kSeaLevel;
        // Deserts gather in the dry belts either side of the equator.
        const double dryBelt = 1 - smoothstep(0.12, 0.28, std::abs(latitude - 0.3));
        const double dryness = clamp01(smoothstep(0.0, -0.35, moisture) * 0.5 + dryBelt * 0.45 -
                                       smoothstep(-0.1, 0.2, moisture) * 0.6);
        Rgb ground = mix(kForest, kGrass, smoothstep(-0.2, 0.3, moisture + latitude * 0.4));
        ground = mix(ground, kDesert, dryness);
        ground = mix(ground, kRock, smoothstep(0.22, 0.42, above));
        ground = mix(ground, kSnow, smoothstep(0.42, 0.52, above + latitude * 0.25));
        const double grain = 0.82 + 0.3 * climate_.fractal(p * 24.0, 3);
        return ground * grain;
    }

    double cloudCover(Vec3 p) const {
        // Stretching along the equator lays the clouds out in streaks; the warp
        // curls them into storms.
        const Vec3 stretched{p.x * 2.4, p.y * 6.0, p.z * 2.4};
        const Vec3 curl{weather_.fractal(p * 3.0 + Vec3{5, 1, 9}, 5),
                        weather_.fractal(p * 3.0 + Vec3{-4, 8, 2}, 5), 0};
        const double c = weather_.fractal(stretched + curl * 0.9, 8);
        const double wisps = weather_.fractal(stretched * 3.0 + curl * 2.0, 5);
        return smoothstep(0.12, 0.55, c + wisps * 0.18) * 0.92;
    }

    GradientNoise terrain_;
    GradientNoise climate_;
    GradientNoise weather_;
};

Rgb shadeDisc(const World& world, Vec3 n) {
    const Surface s = world.at(toPlanetFrame(n));
    const double facing = dot(n, kLight);
    const double lambert = std::max(0.0, facing);
    // A soft terminator: the light fades out over a band instead of a hard edge.
    const double dayside = smoothstep(-0.12, 0.22, facing);
    const double duskBand = smoothstep(-0.10, 0.03, facing) * (1 - smoothstep(0.03, 0.22, facing));
    const Rgb light = mix(kSunlight, kDusk, duskBand * 0.7) * (lambert * 0.9 + dayside * 0.12);

    Rgb colour = mix(s.albedo, kCloud, s.clouds) * light + kNightGlow;
    const double towardsHalfway = std::max(0.0, dot(n, kHalfway));
    const double glint = std::pow(towardsHalfway, 1400) * 0.6 + std::pow(towardsHalfway, 90) * 0.04;
    colour = colour + kSunlight * (glint * s.water * (1 - s.clouds) * dayside);

    // Looking through more air towards the limb: the surface fades into blue haze.
    const double limb = std::pow(1 - n.z, 3.0);
    const double skyLight = smoothstep(-0.3, 0.6, facing);
    return mix(colour, kSky * (0.8 * skyLight), clamp01(limb * 0.75) * skyLight) +
           kSky * (0.03 * skyLight * (1 - n.z));
}

struct Glow {
    Rgb colour;
    double alpha = 0;
};

// The thin air seen edge-on beyond the disc, bright where the sun grazes it.
Glow shadeHalo(double distance, double extent, double dx, double dy) {
    const double t = clamp01((distance - 1) / (extent - 1));
    const double falloff =
        (std::exp(-t * 4.5) * 0.8 + std::exp(-t * 18) * 0.35) * (1 - t) * (1 - t);
    const Vec3 radial{dx / distance, dy / distance, 0};
    const double lit = smoothstep(-0.45, 0.55, dot(radial, kLight));
    return {kSky * 1.4 + Rgb{0.3, 0.3, 0.3} * (1 - t), clamp01(falloff * lit * 0.95)};
}

int encode(double linear) {
    const double toned = 1 - std::exp(-linear * 2.2); // gentle roll-off of highlights
    return static_cast<int>(std::lround(std::pow(clamp01(toned), 1 / 2.2) * 255));
}

QRgb pixelAt(const World& world, int sizePx, int x, int y) {
    const double radius = sizePx * 0.455;
    const double extent = (sizePx * 0.5 - 0.5) / radius;
    const double dx = (x + 0.5 - sizePx * 0.5) / radius;
    const double dy = (sizePx * 0.5 - (y + 0.5)) / radius;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance >= extent) {
        return qRgba(0, 0, 0, 0);
    }
    // Coverage of the disc by this pixel, for an anti-aliased rim.
    const double coverage = clamp01((1 - distance) * radius + 0.5);
    Glow halo = distance > 0.995 ? shadeHalo(std::max(distance, 1.0), extent, dx, dy) : Glow{};
    Rgb premultiplied = halo.colour * (halo.alpha * (1 - coverage));
    double alpha = halo.alpha * (1 - coverage);
    if (coverage > 0) {
        const double inside = std::min(distance, 0.9999);
        const double scale = distance > 0 ? inside / distance : 0;
        const Vec3 n{dx * scale, dy * scale, std::sqrt(1 - inside * inside)};
        premultiplied = premultiplied + shadeDisc(world, n) * coverage;
        alpha += coverage;
    }
    if (alpha <= 0) {
        return qRgba(0, 0, 0, 0);
    }
    const Rgb straight = premultiplied * (1 / alpha);
    return qRgba(encode(straight.r), encode(straight.g), encode(straight.b),
                 static_cast<int>(std::lround(clamp01(alpha) * 255)));
}

} // namespace

QImage paintPlanet(int sizePx) {
    // Small planets are drawn twice as large and reduced, or the finer coasts
    // and clouds would shimmer into noise.
    const int drawn = sizePx < 600 ? sizePx * 2 : sizePx;
    QImage image(drawn, drawn, QImage::Format_ARGB32);
    const World world;
    // Rows are shared out between the cores; each pixel depends on nothing but
    // its own position, so the result is the same however they are split. The
    // pixel buffer is taken once here: QImage's accessors are not thread-safe.
    uchar* const pixels = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int workers = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::vector<std::thread> crew;
    for (int first = 0; first < workers; ++first) {
        crew.emplace_back([pixels, stride, &world, drawn, first, workers] {
            for (int y = first; y < drawn; y += workers) {
                auto* line = reinterpret_cast<QRgb*>(pixels + y * stride);
                for (int x = 0; x < drawn; ++x) {
                    line[x] = pixelAt(world, drawn, x, y);
                }
            }
        });
    }
    for (std::thread& worker : crew) {
        worker.join();
    }
    if (drawn == sizePx) {
        return image;
    }
    // Averaging straight-alpha pixels would darken the rim: reduce premultiplied.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(sizePx, sizePx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace art
