#include "platform/render/device/camera_pass.h"

#include <map>
#include <unordered_map>

#include "platform/render/camera.h"
#include "platform/render/device/draw_calls.h"
#include "platform/render/device/mesh_buffers.h"
#include "platform/render/device/program.h"
#include "platform/render/device/surface.h"
#include "platform/render/guides.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace velk {
namespace {

using Depth = DrawCalls::Depth;
using Faces = DrawCalls::Faces;
using Shape = DrawCalls::Shape;

/// As many as the shaders have places for.
constexpr std::size_t kMostCopies = 16;

/// Shaders' clock starts over before a float gets too coarse for it.
constexpr double kShaderClockPeriod = 3600;
/// Where the shader has faded shadows out.
constexpr float kFarthestShadow = 50;
/// A streak is as long as the way it makes in this time.
constexpr float kStreakSeconds = 0.06f;

const Vec2 kQuad[] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};

int passCount = 0;

/// Its uv is the bearing and the elevation, each from 0 to 1. A software rasteriser spends time on every triangle in
/// each block of pixels that it touches, and the dome has only as many as its colours need: 15 degrees of bearing
/// leave the clouds within a fifth of a texel of their place, and the sun's glow as it is.
const Mesh& Dome() {
    static const Mesh dome = [] {
        Mesh mesh;
        mesh.AddSheet(24, 32, [](Vec2 at) {
            // The rows crowd about the horizon, where the colours change fastest.
            const float row = 2 * at.y - 1, elevation = row * (0.25f + 0.75f * row * row);
            const Vec3 direction = FromEuler({-90 * elevation, 360 * at.x, 0}) * kForward;
            return Vertex{direction, -direction, {at.x, elevation / 2 + 0.5f}};
        });
        return mesh;
    }();
    return dome;
}

bool IsMirrored(const Mat4& m) {
    return Dot(Cross(Vec3(m[0]), Vec3(m[1])), Vec3(m[2])) < 0;
}

/// What the items that can be drawn in one call share.
struct Likeness {
    const Mesh* mesh;
    int firstSubMesh, lastSubMesh;
    const Material* material;
    const Shader* shader;
    bool mirrored;

    Likeness(const DrawList::Item& item, const Mesh* mesh, const Material* material)
        : mesh(mesh),
          firstSubMesh(item.firstSubMesh),
          lastSubMesh(item.lastSubMesh),
          material(material),
          shader(item.shader),
          mirrored(IsMirrored(item.toWorld)) {}
    auto operator<=>(const Likeness&) const = default;
};

bool Overlap(const Bounds& a, const Bounds& b) {
    return Bounds{a.center, a.extents + b.extents}.Contains(b.center);
}

std::size_t KindOf(const Mesh& mesh) {
    return mesh.contentHash();
}
std::size_t KindOf(const Material& material) {
    return std::hash<const Shader*>()(material.shader.get());
}

/// Answers for each thing the first that it was asked about that is alike, such as the copies that pieces of one size
/// make of a mesh, or of a material to change.
template <class Thing>
class FirstAlike {
public:
    const Thing* operator()(const Thing* thing) {
        auto [known, isNew] = firsts.try_emplace(thing, thing);
        if (isNew) {
            std::vector<const Thing*>& kind = distinct[KindOf(*thing)];
            const auto same = std::ranges::find_if(kind, [&](const Thing* first) { return first->IsAlike(*thing); });
            if (same == kind.end())
                kind.push_back(thing);
            else
                known->second = *same;
        }
        return known->second;
    }

private:
    std::unordered_map<const Thing*, const Thing*> firsts;
    std::unordered_map<std::size_t, std::vector<const Thing*>> distinct;
};

/// A line shorter than this retouches two pixels at most, which does not show; in a busy level one line in seven is so
/// short.
constexpr float kShortestEdge = 2;

/// Whether a line of clip space, in front of the camera, lies wholly beyond one side of the picture. A sixth of the
/// edges in a level do, and the driver would take as long to find that out as to draw one of the others.
bool IsBesideThePicture(const Vec4& from, const Vec4& to) {
    for (int axis = 0; axis < 2; ++axis)
        if ((from[axis] > from.w && to[axis] > to.w) || (from[axis] < -from.w && to[axis] < -to.w)) return true;
    return false;
}

template <class Vertex>
void DrawOnce(Shape shape, const std::vector<Vertex>& vertices, std::initializer_list<int> attributes) {
    DrawCalls::Stream<Vertex>(vertices, attributes);
    DrawCalls::DrawStreamed(shape, 0, static_cast<int>(vertices.size()));
}

} // namespace

CameraPass::CameraPass(const Camera& camera, const Surface& surface, const Shader* replacement, std::string_view tag)
    : camera(camera),
      surface(surface),
      number(++passCount),
      showsSky(camera.backdrop == Backdrop::Sky && Renderer::skybox && !replacement),
      view(camera, surface.viewport()),
      list(view, replacement, tag) {
    for (const Drawable* drawable : Drawable::AllLive()) {
        if (!camera.layers.Has(drawable->object().layer())) continue;
        drawable->Submit(list);
        if (drawable->castsShadows && !replacement) casters.push_back(drawable);
    }
    list.Sort();
}

void CameraPass::Draw() const {
    if (!showsSky && camera.backdrop != Backdrop::Keep) surface.Clear(camera.backgroundColor);
    surface.ClearDepth();
    // A software rasteriser fills only what it has been handed, on threads of its own, while this one goes on: the sky
    // is filled while the solids are given, and the solids while shadows and edges are worked out.
    if (showsSky) {
        DrawSky();
        DrawCalls::Hand();
    }
    DrawSolids();
    DrawCalls::Hand();
    const std::vector<Shadow::Corner> shadows = ShadowsCast();
    const EdgeLines edges = surface.wantsRetouching() ? EdgesSeen() : EdgeLines();
    DrawShadows(shadows);
    RetouchEdges(edges);
    for (const DrawList::Item& item : list.blended) DrawItem(item);
    DrawParticles();
    DrawGuides();
    DrawCalls::Hand();
}

Program& CameraPass::Use(const Shader& shader) const {
    Program& program = Program::Use(shader);
    Prepare(program);
    return program;
}

void CameraPass::Prepare(Program& program) const {
    if (std::exchange(program.preparedFor, number) == number) return;
    program.Set("worldToClip", view.toClip);
    program.Set("eye", Vec4(view.eye, 0));
    program.Set("seconds", Vec4(static_cast<float>(std::fmod(Time::Now(), kShaderClockPeriod))));

    const Light* light = Light::Current();
    program.Set("towardLight", Vec4(light ? -light->object().forward() : kUp, 0));
    program.Set("lightColor", light ? light->color.channels() * light->intensity : Vec4());
    program.Set("haze",
                showsSky ? Vec4(Vec3(Renderer::skybox->GetColor("_Haze").channels()), 1 / camera.farClip) : Vec4());
}

// Copies of one mesh in one material, as the shots of a cannon are, go in one call, in the place of the nearest of
// them.
void CameraPass::DrawSolids() const {
    FirstAlike<Mesh> mesh;
    FirstAlike<Material> material;
    const auto likeness = [&](const DrawList::Item& item) {
        return Likeness(item, mesh(item.mesh), material(item.material));
    };

    std::map<Likeness, std::vector<Mat4>> copies;
    for (const DrawList::Item& item : list.solid)
        if (item.seen) copies[likeness(item)].push_back(item.toWorld);
    for (const DrawList::Item& item : list.solid) {
        if (!item.seen) {
            DrawItem(item);
            continue;
        }
        std::vector<Mat4>& places = copies[likeness(item)];
        if (places.size() == 1)
            DrawItem(item);
        else
            for (std::size_t first = 0; first < places.size(); first += kMostCopies)
                DrawItem(item, std::span(places).subspan(first, std::min(kMostCopies, places.size() - first)));
        places.clear();
    }
}

void CameraPass::DrawItem(const DrawList::Item& item, std::span<const Mat4> places) const {
    const Material& material = *item.material;
    DrawCalls::SetState(material.blend, material.blend == Blend::Opaque ? Depth::TestAndWrite : Depth::Test,
                        material.twoSided          ? Faces::Both
                        : IsMirrored(item.toWorld) ? Faces::Back
                                                   : Faces::Front);
    const Program& program = Use(*item.shader);
    program.Set("instanceToWorld", places.empty() ? std::span(&item.toWorld, 1) : places);
    program.Apply(material);
    const MeshBuffers& buffers = MeshBuffers::Of(*item.mesh);
    if (!item.seen) return buffers.Rehearse();
    if (!places.empty())
        return buffers.DrawCopies(item.firstSubMesh, item.lastSubMesh, static_cast<int>(places.size()));
    buffers.Draw(item.firstSubMesh, item.lastSubMesh, Frustum(view.toClip * item.toWorld));
}

void CameraPass::DrawSky() const {
    // The sky is seen in perspective even where the scene is not.
    const float focal = 1 / std::tan(Radians(camera.fieldOfView / 2));
    const Vec3 x = view.right * (focal * view.viewport.size.y / view.viewport.size.x), y = view.up * focal;
    Mat4 directionToClip(0);
    for (int axis = 0; axis < 3; ++axis) directionToClip[axis] = {x[axis], y[axis], 0, view.forward[axis]};

    // It lies behind all, so whatever is solid covers it.
    DrawCalls::SetState(Blend::Opaque, Depth::Ignore, Faces::Both);
    const Program& program = Use(*Renderer::skybox->shader);
    program.Set("directionToClip", directionToClip);
    program.Apply(*Renderer::skybox);
    MeshBuffers::Of(Dome()).Draw(0, 0, Frustum(directionToClip));
}

std::vector<Shadow::Corner> CameraPass::ShadowsCast() const {
    std::vector<Shadow::Corner> corners;
    for (const Drawable* caster : casters) {
        const Shadow shadow(*caster);
        if (!view.Sees(shadow.bounds()) || Distance(Flat(shadow.bounds().center), Flat(view.eye)) > kFarthestShadow)
            continue;
        for (const DrawList::Item& item : list.solid) {
            if (!item.seen || !Overlap(item.bounds, shadow.bounds())) continue;
            const Frustum column(shadow.worldToColumn() * item.toWorld);
            const Shadow::Placement placement = shadow.Place(item.toWorld);
            MeshBuffers::Of(*item.mesh)
                .VisitTriangles(item.firstSubMesh, item.lastSubMesh, column,
                                [&](const auto& triangle) { shadow.FallOn(triangle, placement, corners); });
        }
    }
    return corners;
}

void CameraPass::DrawShadows(const std::vector<Shadow::Corner>& corners) const {
    if (corners.empty()) return;
    DrawCalls::SetState(Blend::Alpha, Depth::Test, Faces::Both);
    Prepare(Program::Use("Shaders/Shadow"));
    DrawOnce(Shape::Triangles, corners, {3, 4, 3});
}

// Multisampling is too dear for a software rasteriser. Instead every edge is drawn as a line, whose pixels know how far
// the true edge passes from their middle and take that share of their neighbour on the other side.
CameraPass::EdgeLines CameraPass::EdgesSeen() const {
    std::vector<Outline::Line> lines;
    const DrawList::Item* previous = nullptr;
    for (const DrawList::Item& item : list.solid) {
        const bool traced = previous && previous->mesh == item.mesh && previous->toWorld == item.toWorld;
        if (item.seen && !traced) MeshBuffers::Of(*item.mesh).outline().Trace(view, item.toWorld, lines);
        previous = &item;
    }

    EdgeLines edges;
    for (const auto& [from, to] : lines) {
        if (IsBesideThePicture(from, to)) continue;
        const Vec2 start = view.ToPixel(from), way = view.ToPixel(to) - start;
        if (Length(way) < kShortestEdge) continue;
        const bool level = std::abs(way.x) > std::abs(way.y);
        const Vec2 slope = level ? Vec2(way.y / way.x, -1) : Vec2(-1, way.x / way.y);
        edges.ends.insert(edges.ends.end(), {from, to});
        edges.equations.emplace_back(slope, -glm::dot(slope, start), level ? 1 : 0);
    }
    return edges;
}

// A software rasteriser's time over a line grows with the numbers that its ends carry, so they carry only their place,
// and each pixel looks its line's equation up.
void CameraPass::RetouchEdges(const EdgeLines& edges) const {
    if (edges.ends.empty()) return;
    surface.BindSnapshot();
    DrawCalls::StreamTable(1, edges.equations);
    // Where edges share a pixel, the nearest has it.
    DrawCalls::SetState(Blend::Opaque, Depth::TestAndWrite, Faces::Both);
    const Program& program = Program::Use("Shaders/Edges");
    program.Set("viewport", Vec4(view.viewport.min, view.viewport.size));
    program.Set("equations", Vec4(1));
    DrawOnce(Shape::Lines, edges.ends, {4});
}

void CameraPass::DrawParticles() const {
    struct Corner {
        Vec3 position;
        Vec3 place; ///< From -1 to 1 each way, and the look.
        Color color;
    };
    std::vector<Corner> corners;
    for (const DrawList::Particle& particle : list.particles) {
        Vec3 x = view.right * (particle.size / 2), y = view.up * (particle.size / 2);
        const Vec3 drift = ProjectOnPlane(particle.velocity, view.forward);
        if (particle.look == ParticleLook::Streak && Length(drift) > 0.01f) {
            x = Cross(Normalized(drift), view.forward) * (particle.size / 2);
            y = Normalized(drift) * (particle.size / 2) + drift * (kStreakSeconds / 2);
        }
        const Color color = (particle.color * particle.color.a).WithAlpha(particle.color.a * (1 - particle.glow));
        for (const Vec2& at : kQuad)
            corners.push_back({particle.position + x * at.x + y * at.y, {at, int(particle.look)}, color});
    }
    if (corners.empty()) return;

    DrawCalls::SetState(Blend::Alpha, Depth::Test, Faces::Both);
    Prepare(Program::Use("Shaders/Particles"));
    DrawOnce(Shape::Triangles, corners, {3, 3, 4});
}

void CameraPass::DrawGuides() const {
    std::vector<std::pair<Vec3, Color>> ends;
    for (const auto& [from, to, color] : Guides::OfThisFrame()) ends.insert(ends.end(), {{from, color}, {to, color}});
    if (ends.empty()) return;

    DrawCalls::SetState(Blend::Alpha, Depth::Ignore, Faces::Both);
    Prepare(Program::Use("Shaders/Guides"));
    DrawOnce(Shape::Lines, ends, {3, 4});
}

} // namespace velk
