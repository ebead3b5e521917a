/*
 * Times the drawing of a scene into an off-screen target. The scene is built from two inline YAML
 * templates: one stage with camera, light and ball, and 14 copies of a stretch of floor, walls and
 * props parented to it. An overlay handler adds textured quads on top, so a frame covers both the
 * 3D and the 2D path.
 */
#include <benchmark/benchmark.h>

#include "platform/render/material.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"

namespace velk {
namespace {

constexpr std::string_view kStage = R"(
    name: stage
    EdgeTrim: {material: Materials/FloorTrim}
    children:
      - {name: camera, position: [0, 3.4, -4], rotation: [20, 0, 0], Camera: , Light: }
      - {name: ball, position: [0, 0.5, 0],
         MeshRenderer: {mesh: Meshes/SphereFine, materials: [Materials/Ball], castsShadows: true}})";

constexpr std::string_view kStretch = R"(
    name: stretch
    children:
      - {name: floor, position: [0, -0.25, 0], scale: [7, 0.5, 11],
         MeshRenderer: {mesh: Meshes/Cube, materials: [Materials/FloorTop]}}
      - {name: wall, position: [-3, 0.5, 2], scale: [0.5, 1, 6], MeshRenderer: {mesh: Meshes/Cube, materials: [Materials/Wall]}}
      - {name: ice, position: [7, -0.25, 3], scale: [4, 0.5, 6], MeshRenderer: {mesh: Meshes/Cube, materials: [Materials/IceTop]}}
      - {name: pipe, position: [-6, 0, 3], rotation: [90, 0, 0], scale: [0.4, 5, 0.4],
         MeshRenderer: {mesh: Meshes/Cylinder, materials: [Materials/Pipe]}}
      - {name: crate, position: [2, 0.5, 3],
         MeshRenderer: {mesh: Meshes/Cube, materials: [Materials/Crate], castsShadows: true, shadowRoundness: 0}})";

// The reference is to the instance; the template itself is a temporary and is gone when the call
// ends.
SceneObject& Make(std::string_view yaml) {
    return Template(Value::ParseYaml(yaml, "bench")).Instantiate();
}

// Each corner's uv also places it: on the first plate uv (1, 0) lands at (20 + 240, 640) = (260,
// 640).
void PaintTopBar(Painter& painter, const Texture& plate) {
    for (const float left : {20.f, 520.f, 1020.f}) {
        std::array<Painter::Corner, 4> corners{{{.uv{0, 0}}, {.uv{0, 1}}, {.uv{1, 1}}, {.uv{1, 0}}}};
        for (Painter::Corner& corner : corners) corner.position = Vec2(left, 640) + corner.uv * Vec2(240, 64);
        painter.Quad({&plate}, corners);
    }
}

/// A course with sky, shadows and a top bar at 1280 x 720, each frame drawn to completion.
void DrawCourse(benchmark::State& state) {
    SceneObject& stage = Make(kStage);
    for (int i = 0; i < 14; ++i) {
        SceneObject& stretch = Make(kStretch);
        stretch.setParent(&stage);
        // Stretches follow each other every 12 units along z, the last one at 156.
        stretch.setPosition({0, 0, 12 * i});
    }
    Renderer::skybox = Resources::Require<Material>("Materials/_Skybox/Skybox 2");
    const auto plate = Resources::Require<Texture>("Kit/Plate");
    // The handler holds `plate` by reference, so it must not be called after this function
    // returns. It paints only when it is passed no camera.
    Renderer::OverlayEvent.Add(&stage, [&](Painter& painter, const Camera* after) {
        if (!after) PaintTopBar(painter, *plate);
    });

    RenderTexture target(1280, 720);
    // One frame is drawn before timing starts, so that work done only for the first frame stays
    // out of the result.
    Renderer::DrawFrame(target);
    for (auto _ : state) {
        Renderer::DrawFrame(target);
        Renderer::Finish();
    }
    state.counters["drawCalls"] = Renderer::drawCalls();
    Scene::Clear();
}
// Real time includes what the thread spends waiting in Finish(), which CPU time can miss.
BENCHMARK(DrawCourse)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(60)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
} // namespace velk
