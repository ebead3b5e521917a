// Paints the sea of clouds as it is seen from high above: a grey panorama from straight down to 10 degrees up, in which
// mid grey is clear air, white is cloud in the sun and black is cloud in the shade. The sky's shader gives it colour.

#include <cstdio>
#include <stdexcept>

#include "platform/core/random.h"
#include "platform/render/bitmap.h"

namespace velk {
namespace {

constexpr int kWidth = 4096, kHeight = 1024;
constexpr float kLowest = Radians(-90), kHighest = Radians(10);

// Lengths are in cells of the field.
constexpr int kFieldSize = 2048;
constexpr float kEyeHeight = 520;
constexpr float kWorldRadius = 50000; ///< Small, so that the horizon drops and leaves room for the sky.
constexpr float kFarthest = 8000;
constexpr float kHazeDistance = 5200;
constexpr float kSoftness = 22; ///< How deep the eye sees into a cloud.

constexpr float kHorizon = Radians(-7.5f);

/// Numbers over a square that repeats.
class Field {
public:
    float& at(int x, int y) { return cells[Index(x, y)]; }
    float at(int x, int y) const { return cells[Index(x, y)]; }

    float Between(Vec2 point) const {
        const Vec2 corner = glm::floor(point), t = point - corner;
        const int x = int(corner.x), y = int(corner.y);
        return Lerp(Lerp(at(x, y), at(x + 1, y), t.x), Lerp(at(x, y + 1), at(x + 1, y + 1), t.x), t.y);
    }

    Field Blurred(int radius) const { return Smeared(radius).Smeared(radius).Smeared(radius).Smeared(radius); }

private:
    static int Index(int x, int y) { return (y & (kFieldSize - 1)) * kFieldSize + (x & (kFieldSize - 1)); }

    /// Averaged along x, and with its axes exchanged.
    Field Smeared(int radius) const {
        Field result;
        for (int y = 0; y < kFieldSize; ++y) {
            float sum = 0;
            for (int x = -radius; x < radius; ++x) sum += at(x, y);
            for (int x = 0; x < kFieldSize; ++x) {
                sum += at(x + radius, y);
                result.at(y, x) = sum / (2 * radius + 1);
                sum -= at(x - radius, y);
            }
        }
        return result;
    }

    std::vector<float> cells = std::vector<float>(kFieldSize * kFieldSize);
};

void AddPuff(Field& heights, int x, int y, float base, float radius) {
    const int reach = int(radius);
    for (int j = -reach; j <= reach; ++j)
        for (int i = -reach; i <= reach; ++i)
            if (const float rise = radius * radius - i * i - j * j; rise > 0)
                heights.at(x + i, y + j) =
                    std::max(heights.at(x + i, y + j), base + 0.45f * std::sqrt(rise) + 0.25f * rise / radius);
}

/// Puffs on puffs, each generation smaller and half sunk into the one before.
Field HeapClouds() {
    struct Generation {
        int count;
        float radius, sunk;
    };
    Random random(7);
    Field heights;
    for (const auto [count, radius, sunk] :
         {Generation{34, 260, 0.2f}, {330, 110, 0.33f}, {1700, 52, 0.42f}, {6000, 24, 0.5f}}) {
        const Field ground = heights;
        for (int i = 0; i < count; ++i) {
            const int x = random.Range(0, kFieldSize), y = random.Range(0, kFieldSize);
            const float size = radius * random.Range(0.55f, 1.f);
            AddPuff(heights, x, y, ground.at(x, y) - sunk * size, size);
        }
    }
    return heights.Blurred(2);
}

/// From -1 in the hollows to 1 on the crowns that face the sun.
Field LightClouds(const Field& heights) {
    const Vec3 sun = glm::normalize(Vec3(0.45f, 0.85f, 0.2f));
    const Field rounded = heights.Blurred(3), near = heights.Blurred(14), wide = heights.Blurred(70);
    Field light;
    for (int y = 0; y < kFieldSize; ++y) {
        for (int x = 0; x < kFieldSize; ++x) {
            const auto facing = [&](const Field& f) {
                return Dot(glm::normalize(Vec3(f.at(x - 1, y) - f.at(x + 1, y), 2, f.at(x, y - 1) - f.at(x, y + 1))),
                           sun);
            };
            const float height = heights.at(x, y);
            const float openness = 0.02f * (height - near.at(x, y)) + 0.011f * (height - wide.at(x, y));
            light.at(x, y) = std::tanh(0.8f * facing(rounded) + 1.2f * facing(near) + openness - 1.2f);
        }
    }
    return light;
}

/// Thin, high veils between the horizon and the panorama's top, drawn from the same field.
float Veil(const Field& heights, Vec2 direction, float elevation) {
    const float height = InverseLerp(kHorizon, kHighest, elevation);
    const Vec2 point = direction * (620 / (height + 0.16f));
    const float density = heights.Between(point * 0.6f) + 0.45f * heights.Between(point * Vec2(3.1f, 1.7f));
    const float cover = InverseLerp(120, 235, density);
    return 0.75f * cover * cover * (3 - 2 * cover) * std::sin(kPi * height);
}

/// Walks away from the eye, laying each slice of cloud behind what the column already shows.
void PaintColumn(const Field& heights, const Field& light, int column, Bitmap& panorama) {
    const float bearing = 2 * kPi * (column + 0.5f) / kWidth;
    const Vec2 direction(std::sin(bearing), std::cos(bearing));
    std::vector<float> shade(kHeight), clear(kHeight, 1);
    int firstOpen = 0;
    for (float distance = 0.1f, step = 0.5f; distance < kFarthest; distance += step, step = 0.5f + distance / 500) {
        const Vec2 point = direction * distance;
        const float top = heights.Between(point) - kEyeHeight - distance * distance / (2 * kWorldRadius);
        const auto rowOf = [&](float y) {
            return (std::atan2(y, distance) - kLowest) / (kHighest - kLowest) * kHeight;
        };
        const float thin = rowOf(top), dense = rowOf(top - kSoftness);
        const float value = light.Between(point) * std::exp(-distance / kHazeDistance);
        for (int row = firstOpen; row < std::min<float>(thin, kHeight); ++row) {
            const float cover = Clamp01((thin - row) / (thin - dense + 1) * step * 0.3f);
            shade[row] += clear[row] * cover * value;
            clear[row] *= 1 - cover;
        }
        while (firstOpen < kHeight && clear[firstOpen] < 0.002f) ++firstOpen;
    }
    for (int row = 0; row < kHeight; ++row) {
        const float behind = Veil(heights, direction, Lerp(kLowest, kHighest, (row + 0.5f) / kHeight));
        panorama.setPixel(column, row, kWhite.WithAlpha(0.5f + (shade[row] + clear[row] * behind) / 2));
    }
}

} // namespace
} // namespace velk

int main(int argc, char** argv) try {
    using namespace velk;
    if (argc != 2) throw std::invalid_argument("usage: paint-clouds FILE");
    const Field heights = HeapClouds(), light = LightClouds(heights);
    Bitmap panorama(kWidth, kHeight, 1);
    for (int column = 0; column < kWidth; ++column) PaintColumn(heights, light, column, panorama);
    panorama.WritePng(argv[1]);
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}
