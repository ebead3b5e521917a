/*
 * Builds a level of four cubes, has its edge trim made as one mesh, and probes points of the floor
 * plan for a triangle whose bounding box covers them.
 */
#include "pieces/edge_trim.h"

#include "platform/render/mesh.h"
#include "support/frames.h"

namespace velk {
namespace {

/// Whether a band lies on the floor at that place.
bool IsTrimmed(const Mesh& bands, Vec2 place) {
    const auto corners = bands.triangles(0);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        // Half of an axis-aligned rectangle has the same bounding box as the whole, so the box is
        // exact for straight bands and too generous for slanting ones.
        Bounds triangle{bands.vertices()[corners[i]].position, {0, 1, 0}};
        for (const int n : {1, 2}) triangle.Include(bands.vertices()[corners[i + n]].position);
        if (triangle.Contains({place.x, 0, place.y})) return true;
    }
    return false;
}

TEST(EdgeTrim, MarksOpenEdgesButNotWhereFloorsMeet) {
    const SceneObject& level = MakeFromYaml(R"(
        name: level
        children:
          - {name: yard, scale: [6, 1, 4], position: [0, -0.5, 0],
             MeshRenderer: {mesh: Meshes/Cube, materials: [Materials/FloorTop]}}
          - {name: bridge, scale: [2, 1, 4], position: [0, -0.5, 4],
             MeshRenderer: {mesh: Meshes/Cube, materials: [Materials/IceTop]}}
          - {name: lower, scale: [2, 1, 2], position: [4, -3.5, 0],
             MeshRenderer: {mesh: Meshes/Cube, materials: [Materials/FloorTop]}}
          - {name: wall, position: [9, -0.5, 0], MeshRenderer: {mesh: Meshes/Cube, materials: [Materials/Wall]}})");
    const auto bands = EdgeTrim::Build(level);

    // The yard's edge at x = 3 counts as open although the lower floor begins there, since that
    // top is at y = -3 and not at 0.
    for (const Vec2& place : {Vec2(2, 1.95), {0.95, 4}, {0, 5.95}, {2.95, 0}, {0.95, 1.95}})
        EXPECT_TRUE(IsTrimmed(*bands, place)) << place.x << " " << place.y;
    // The first two points lie 0.05 to either side of the seam at z = 2, and the last is on the
    // cube with the wall material.
    for (const Vec2& place : {Vec2(0, 1.95), {0, 2.05}, {0, 0}, {9.45, 0}})
        EXPECT_FALSE(IsTrimmed(*bands, place)) << place.x << " " << place.y;
}

} // namespace
} // namespace velk
