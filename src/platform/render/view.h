#pragma once

#include <array>

#include "platform/core/geometry.h"

namespace velk {

class Camera;

/// The pyramid or box that a matrix takes into clip space.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);

    /// May be true for a box that only comes close.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

/// A camera at the moment of drawing.
struct View {
    View(const Camera& camera, Rect viewport);

    bool Sees(const Bounds& bounds) const { return frustum.Touches(bounds); }
    float DepthOf(Vec3 point) const { return Dot(point - eye, forward); }
    /// About how many pixels across the box shows at its widest.
    float PixelsAcross(const Bounds& bounds) const;
    /// A point of clip space as a pixel of the target.
    Vec2 ToPixel(Vec4 clip) const { return viewport.center() + Vec2(clip) / clip.w * viewport.size * 0.5f; }
    /// Cuts a line of clip space down to what lies in front of the camera. False if nothing does.
    static bool ClipToNearPlane(Vec4& from, Vec4& to);

    Rect viewport;
    Mat4 toClip;
    Frustum frustum;
    Vec3 eye, right, up, forward;
    bool orthographic;
    float pixelSize; ///< In the world, where the w of clip space is 1.
};

} // namespace velk
