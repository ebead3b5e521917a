/*
 * Captures a camera's matrix, axes and pixel scale for one drawing, and answers what is visible
 * and how large it shows. The frustum is built from the same matrix, so the two agree.
 */
#include "platform/render/view.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <limits>

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace velk {

Frustum::Frustum(const Mat4& toClip) {
    // glm stores columns, so the transpose makes rows indexable. Each plane is w plus or minus one
    // axis, not negative inside.
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Tests the box's corner farthest along the plane's normal. Only the sign counts, so
        // planes need no normalizing.
        return Dot(Vec3(plane), bounds.center) + Dot(glm::abs(Vec3(plane)), bounds.extents) + plane.w >= 0;
    });
}

View::View(const Camera& camera, Rect viewport)
    : viewport(viewport),
      toClip(camera.ViewProjection(viewport.size.x / viewport.size.y)),
      frustum(toClip),
      eye(camera.object().position()),
      right(camera.object().right()),
      up(camera.object().up()),
      forward(camera.object().forward()),
      orthographic(camera.orthographic),
      pixelSize(2 / (viewport.size.y * (toClip * Vec4(up, 0)).y)) {}

float View::PixelsAcross(const Bounds& bounds) const {
    const float across = 2 * std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
    if (orthographic) return across / pixelSize;
    // Measures from the near side of the sphere around the box; an eye within or past it yields
    // infinity.
    const float depth = DepthOf(bounds.center) - Length(bounds.extents);
    return depth > 0 ? across / (pixelSize * depth) : std::numeric_limits<float>::infinity();
}

bool View::ClipToNearPlane(Vec4& from, Vec4& to) {
    const float a = from.z + from.w, b = to.z + to.w;
    if (a < 0 && b < 0) return false;
    // With a = -1 and b = 3 the cut lies at -1 / -4 = 0.25 of the way, where z + w is 0. The same
    // formula serves whichever end is replaced.
    if (a < 0 || b < 0) (a < 0 ? from : to) = from + (to - from) * (a / (a - b));
    return true;
}

} // namespace velk
