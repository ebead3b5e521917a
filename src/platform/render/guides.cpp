/*
 * Gathers lines in one list, which empties itself at the first access in a new frame, whether that
 * adds or reads.
 */
#include "platform/render/guides.h"

#include <utility>

#include "platform/scene/time.h"

namespace velk {
namespace {

std::vector<Guides::Stroke>& Strokes() {
    static std::vector<Guides::Stroke> strokes;
    static int frame = 0;
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) strokes.clear();
    return strokes;
}

} // namespace

void Guides::Line(Vec3 from, Vec3 to, Color color) {
    Strokes().push_back({from, to, color});
}

void Guides::WireBox(Vec3 center, Vec3 size, Color color, const Mat4& space) {
    // Bits 0, 1 and 2 choose the side in x, y and z: 5 gives (0.5, -0.5, 0.5) times the size.
    const auto corner = [&](int bits) {
        return TransformPoint(space, center + size * (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f));
    };
    // Going only from a clear bit to a set one draws each of the 12 edges once.
    for (int bits = 0; bits < 8; ++bits)
        for (const int axis : {1, 2, 4})
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color);
}

const std::vector<Guides::Stroke>& Guides::OfThisFrame() {
    return Strokes();
}

} // namespace velk
