/*
 * Times one default-length frame of a scene with a tiled floor, moving kinematic platforms and
 * balls pushed by forces. Only the number of floor tiles differs between the runs, so comparing
 * them shows what static colliders cost.
 */
#include <benchmark/benchmark.h>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"

namespace velk {
namespace {

constexpr int kPlatforms = 30, kBalls = 20;
constexpr float kTile = 4;

// Fills rows of kBalls tiles along x, all on one object, with their tops at y = 0. Tile 45 is
// column 5 of row 2, so its centre is at x = 20, z = 8.
void LayTiles(int count) {
    SceneObject& ground = SceneObject::Create("Ground");
    for (int i = 0; i < count; ++i) {
        BoxCollider& tile = ground.Add<BoxCollider>();
        tile.setCenter({static_cast<float>(i % kBalls) * kTile, -0.25f, static_cast<float>(i / kBalls) * kTile});
        tile.setSize({kTile, 0.5f, kTile});
    }
}

template <class Shape>
RigidBody* MakeBody(Vec3 position) {
    SceneObject& object = SceneObject::Create("Body");
    object.setPosition(position);
    object.Add<Shape>();
    return &object.Add<RigidBody>();
}

/// One step in which every platform moves and every ball rolls to and fro across the seams of its lane.
void PhysicsStep(benchmark::State& state) {
    LayTiles(static_cast<int>(state.range(0)));
    std::vector<RigidBody*> platforms, balls;
    for (int i = 0; i < kPlatforms; ++i) {
        platforms.push_back(MakeBody<BoxCollider>({static_cast<float>(i) * 2, 3, 20}));
        platforms.back()->setKinematic(true);
    }
    for (int i = 0; i < kBalls; ++i)
        balls.push_back(MakeBody<SphereCollider>({static_cast<float>(i) * kTile, 0.5f, 8}));

    Scene::RunFrame(Time::kDefaultStep); // Takes the colliders in.

    for (auto _ : state) {
        // Steps of cos(t) * dt add up to roughly sin(t), so the platforms swing about their start
        // instead of drifting away.
        const Vec3 sway = kForward * static_cast<float>(std::cos(Time::Now()) * Time::kDefaultStep);
        for (RigidBody* platform : platforms) platform->MovePosition(platform->position() + sway);
        // The force points towards z = 20 from either side, which turns each ball back after it
        // has rolled past.
        for (RigidBody* ball : balls) ball->AddForce(kForward * Sign(20 - ball->position().z));
        Scene::RunFrame(Time::kDefaultStep);
    }
    // Balls start at 0.5 over a floor whose top is 0, so a centre below 0 means the run no longer
    // measured rolling.
    if (balls.front()->position().y < 0) state.SkipWithError("A ball has left the ground");
    Scene::Clear();
}

BENCHMARK(PhysicsStep)->ArgName("staticColliders")->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velk
