#pragma once

#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/shadow.h"

namespace velk {

class Program;
class Surface;

/// One camera's picture: the sky, solid things over it, their edges, and then what is blended over them.
class CameraPass {
public:
    CameraPass(const Camera& camera, const Surface& surface, const Shader* replacement = nullptr,
               std::string_view tag = {});

    void Draw() const;

private:
    Program& Use(const Shader& shader) const;
    void Prepare(Program& program) const;

    void DrawSolids() const;
    /// Draws the item, or as many copies of it as `places` holds.
    void DrawItem(const DrawList::Item& item, std::span<const Mat4> places = {}) const;
    void DrawSky() const;
    /// A corner of a line along an edge.
    struct EdgeEnd {
        Vec4 clip;
        Vec3 offset; ///< Dotted with (pixel, 1): how far the edge lies from the pixel along `step`.
        Vec2 step;
    };

    std::vector<Shadow::Corner> ShadowsCast() const;
    void DrawShadows(const std::vector<Shadow::Corner>& corners) const;
    std::vector<EdgeEnd> EdgesSeen() const;
    void RetouchEdges(const std::vector<EdgeEnd>& ends) const;
    void DrawParticles() const;
    void DrawGuides() const;

    const Camera& camera;
    const Surface& surface;
    const int number;
    const bool showsSky;
    const View view;
    DrawList list;
    std::vector<const Drawable*> casters;
};

} // namespace velk
