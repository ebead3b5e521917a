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
    /// Lines along the edges, two ends in clip space for each.
    struct EdgeLines {
        std::vector<Vec4> ends;
        /// One for each line. Its xyz dotted with (pixel, 1) tells how far the edge lies from the pixel: up from it
        /// where w is 1, else to the right.
        std::vector<Vec4> equations;
    };

    std::vector<Shadow::Corner> ShadowsCast() const;
    void DrawShadows(const std::vector<Shadow::Corner>& corners) const;
    EdgeLines EdgesSeen() const;
    void RetouchEdges(const EdgeLines& edges) const;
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
