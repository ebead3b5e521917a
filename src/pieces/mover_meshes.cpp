// The meshes of the pieces that move or act. Few of them are merged, so each has as few sub-meshes as it can.

#include "pieces/mesh_building.h"

namespace velk {
namespace {

constexpr int kRoundSides = 24;

std::vector<Vec2> RegularOutline(int sides, float radius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < sides; ++i)
        outline.push_back(OnCircle(static_cast<float>(i) / static_cast<float>(sides)) * radius);
    return outline;
}

/// A flat, convex face towards the normal. `rim` lists its corners in their order around it, if the vertices are to be
/// in another.
void AddPolygon(Mesh& mesh, const std::vector<Vec3>& corners, Vec3 normal, int subMesh,
                std::vector<Mesh::Index> rim = {}) {
    const auto first = static_cast<Mesh::Index>(mesh.vertices().size());
    for (const Vec3& corner : corners) mesh.AddVertex({corner, normal, Vec2(corner) + 0.5f});
    while (rim.size() < corners.size()) rim.push_back(static_cast<Mesh::Index>(rim.size()));
    for (std::size_t i = 2; i < rim.size(); ++i)
        AddFacingOut(mesh, first + rim[0], first + rim[i - 1], first + rim[i], subMesh);
}

/// The outline at that z, towards +z or with a `facing` of -1 towards -z.
void AddLid(Mesh& mesh, const std::vector<Vec2>& outline, float z, float facing, int subMesh) {
    std::vector<Vec3> corners;
    for (const Vec2& corner : outline) corners.emplace_back(corner, z);
    AddPolygon(mesh, corners, kForward * facing, subMesh);
}

/// A convex outline that runs from +x towards +y, drawn out along z.
void AddPrism(Mesh& mesh, const std::vector<Vec2>& outline, float from, float to, int subMesh = 0) {
    AddLid(mesh, outline, from, -1, subMesh);
    AddLid(mesh, outline, to, 1, subMesh);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % outline.size()];
        AddPolygon(mesh, {{a, from}, {b, from}, {b, to}, {a, to}}, Normalized(Vec3(b.y - a.y, a.x - b.x, 0)), subMesh);
    }
}

/// Turns a profile of (radius, z) about the z axis. Its outside is away from the axis where it runs towards +z.
void AddTurned(Mesh& mesh, const std::vector<Vec2>& profile, int subMesh = 0, int sides = kRoundSides) {
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2& a = profile[i - 1];
        const Vec2& b = profile[i];
        const Vec2 outward = glm::normalize(Vec2(b.y - a.y, a.x - b.x));
        const auto band = [&](Vec2 at) {
            const Vec2 out = OnCircle(at.x), point = glm::mix(a, b, at.y);
            return Vertex{{out * point.x, point.y}, {out * outward.x, outward.y}, at};
        };
        if (a.x == 0 || b.x == 0) {
            AddLid(mesh, RegularOutline(sides, a.x + b.x), a.y, outward.y, subMesh);
        } else {
            mesh.AddSheet(sides, 1, band, subMesh);
        }
    }
}

void AddRod(Mesh& mesh, float radius, float from, float to, int sides = kRoundSides) {
    AddTurned(mesh, {{0, from}, {radius, from}, {radius, to}, {0, to}}, 0, sides);
}

Mesh Rotated(Mesh mesh, Vec3 angles) {
    const Quat rotation = FromEuler(angles);
    for (Vertex& vertex : mesh.EditVertices())
        vertex = {rotation * vertex.position, rotation * vertex.normal, vertex.uv};
    return mesh;
}

/// From along z to along x, and to along y.
const Vec3 kToX{0, 90, 0}, kToY{-90, 0, 0};

/// A named mesh with its vertices as they are, and the triangles that `isTop` picks in a second sub-mesh.
Mesh Regrouped(const std::string& name, bool (*isTop)(Vec3 normal)) {
    const std::shared_ptr<Mesh> source = Resources::Require<Mesh>(name);
    const std::vector<Mesh::Index> corners = source->AllTriangles();
    Mesh mesh;
    mesh.EditVertices() = source->vertices();
    for (std::size_t i = 0; i < corners.size(); i += 3)
        mesh.AddTriangle(corners[i], corners[i + 1], corners[i + 2], isTop(mesh.vertices()[corners[i]].normal));
    return mesh;
}

} // namespace

/// The middle of a sloped platform, and its bends below and on top. The second sub-mesh is what the ball runs on.
VELK_MESH(TwoToneSlope) {
    return Regrouped("Meshes/SlopeSlab", [](Vec3 normal) { return normal == kUp; });
}
VELK_MESH(PlainWedge) {
    return Regrouped("Meshes/Wedge", [](Vec3) { return false; });
}
VELK_MESH(TwoToneWedge) {
    return Regrouped("Meshes/Wedge", [](Vec3 normal) { return normal == kForward; });
}

/// A flap: a unit cube whose faces along z are the second sub-mesh.
VELK_MESH(Panel) {
    return Regrouped("Meshes/Cube", [](Vec3 normal) { return normal.z != 0; });
}

/// The fixed middle of the hinge of a flap 1 wide, along x, with the leaf that joins it to the floor behind.
VELK_MESH(HingeBase) {
    Mesh mesh;
    AddRod(mesh, 0.24f, -0.35f, 0.35f);
    AddPrism(mesh, {{0, -0.245f}, {0.25f, -0.245f}, {0.25f, 0.245f}, {0, 0.245f}}, -0.34f, 0.34f);
    return Rotated(std::move(mesh), kToX);
}

/// The right end of that hinge, with the strap that holds the flap.
VELK_MESH(HingeKnuckle) {
    Mesh mesh;
    AddTurned(mesh,
              {{0, 0.35f}, {0.25f, 0.35f}, {0.25f, 0.52f}, {0.13f, 0.52f}, {0.13f, 0.66f}, {0.09f, 0.7f}, {0, 0.7f}});
    AddPrism(mesh, {{-0.14f, 0}, {0.14f, 0}, {0.14f, 0.75f}, {-0.14f, 0.75f}}, 0.36f, 0.51f);
    return Rotated(std::move(mesh), kToX);
}

/// A see-saw in a unit cube, along y. It tapers from its pivot, and its top, towards +z, is the second sub-mesh.
/// The texture rule knows its ends and sides by index.
VELK_MESH(Plank) {
    constexpr float kTop = 0.5f, kKeel = -0.5f, kTip = 0.05f;
    Mesh mesh;
    for (const float y : {-0.5f, 0.5f})
        AddPolygon(mesh, {{-0.5f, 0, kTop}, {0.5f, 0, kTop}, {0.5f, y, kTop}, {-0.5f, y, kTop}}, kForward, 1);
    for (const float y : {-0.5f, 0.5f})
        AddPolygon(mesh, {{-y, y, kTip}, {y, y, kTop}, {y, y, kTip}, {-y, y, kTop}}, kUp * Sign(y), 0, {0, 2, 1, 3});
    for (const float x : {-0.5f, 0.5f})
        AddPolygon(mesh, {{x, 0, kKeel}, {x, x, kTop}, {x, x, kTip}, {x, -x, kTip}, {x, 0, kTop}, {x, -x, kTop}},
                   kRight * Sign(x), 0, {0, 2, 1, 4, 5, 3});
    for (const float y : {-0.5f, 0.5f})
        AddPolygon(mesh, {{-0.5f, 0, kKeel}, {0.5f, 0, kKeel}, {0.5f, y, kTip}, {-0.5f, y, kTip}},
                   Normalized(Vec3(0, Sign(y) * (kTip - kKeel), -0.5f)), 0);
    return mesh;
}

/// The stand at the right end of a see-saw's pivot, and its nut.
VELK_MESH(Fulcrum) {
    Mesh mesh;
    AddPrism(mesh, {{-0.8f, -1.2f}, {0.8f, -1.2f}, {0.26f, 0.12f}, {0.1f, 0.25f}, {-0.1f, 0.25f}, {-0.26f, 0.12f}},
             0.01f, 0.131f);
    AddPrism(mesh, RegularOutline(6, 0.17f), 0.131f, 0.24f, 1);
    return Rotated(std::move(mesh), kToX);
}

/// A roller or a hub: centred, 1 across and 1 long, along y. It is also the collider, so the ball must not feel facets.
VELK_MESH(Drum) {
    Mesh mesh;
    AddRod(mesh, 0.5f, -0.5f, 0.5f, 48);
    return Rotated(std::move(mesh), kToY);
}

/// What turns with the end of a roller, and what holds it. Both stand out along z.
VELK_MESH(RollerCap) {
    Mesh mesh;
    AddTurned(mesh, {{0.48f, 0}, {0.42f, 0.06f}, {0, 0.06f}});
    return mesh;
}
VELK_MESH(RollerNut) {
    Mesh mesh;
    AddPrism(mesh, RegularOutline(6, 0.24f), 0, 0.22f);
    return mesh;
}

/// A padded rim, over a bowl that shows when it hangs in the air. A floor hides all below y = -0.0625.
VELK_MESH(TrampolineRim) {
    Mesh mesh;
    AddTurned(mesh,
              {{0, -0.45f},
               {0.6f, -0.45f},
               {1.125f, -0.15f},
               {1.125f, 0},
               {1.06f, 0.0625f},
               {0.95f, 0.0625f},
               {0.88f, 0},
               {0.88f, -0.05f},
               {0, -0.05f}},
              0, 32);
    return Rotated(std::move(mesh), kToY);
}

namespace {

/// A barrel around a ball at the origin, open towards +z. The second sub-mesh is its lip, bore and breech.
Mesh MakeBarrel(int sides) {
    Mesh mesh;
    AddTurned(mesh, {{0.68f, -0.6f}, {0.68f, 0.3f}}, 0, sides);
    AddTurned(mesh, {{0, -0.85f}, {0.45f, -0.85f}, {0.68f, -0.6f}}, 1, sides);
    AddTurned(mesh, {{0.68f, 0.3f}, {0.78f, 0.36f}, {0.78f, 0.55f}, {0.54f, 0.55f}, {0.54f, -0.55f}, {0, -0.55f}}, 1,
              sides);
    return mesh;
}

} // namespace

VELK_MESH(Barrel) {
    // Cannons stand in rows, and most are far away.
    constexpr float kCoarseBelowPixels = 60;
    Mesh mesh = MakeBarrel(kRoundSides);
    mesh.SetDistant(std::make_shared<Mesh>(MakeBarrel(kRoundSides / 2)), kCoarseBelowPixels);
    return mesh;
}

/// The light that rises from a checkpoint: an open band 1 across, from z = 0 to 1.
VELK_MESH(Halo) {
    Mesh mesh;
    AddTurned(mesh, {{0.5f, 0}, {0.5f, 1}}, 0, 32);
    return mesh;
}

/// The half of a ball 1 across that lies towards +z.
VELK_MESH(Dome) {
    Mesh mesh;
    mesh.AddSheet(12, 4, [](Vec2 at) {
        // The rows crowd towards the top, which is all that shows.
        const Vec2 arc = OnCircle(std::sqrt(at.y) / 4);
        const Vec3 out(OnCircle(at.x) * arc.x, arc.y);
        return Vertex{out * 0.5f, out, at};
    });
    return mesh;
}

} // namespace velk
