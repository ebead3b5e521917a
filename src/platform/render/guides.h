#pragma once

#include <vector>

#include "platform/core/color.h"

namespace velk {

/// Lines for authors, over everything that the cameras see. They last for the frame in which they are added.
class Guides {
public:
    struct Stroke {
        Vec3 from, to;
        Color color;
    };

    static void Line(Vec3 from, Vec3 to, Color color);
    /// `space` takes the box into the world.
    static void WireBox(Vec3 center, Vec3 size, Color color, const Mat4& space = Mat4());
    static const std::vector<Stroke>& OfThisFrame();
};

} // namespace velk
