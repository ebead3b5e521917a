#pragma once

#include <functional>

#include "ball/ball_behaviour.h"
#include "ball/orbit_camera.h"
#include "platform/physics/rigid_body.h"
#include "play/game.h"
#include "support/frames.h"

namespace velk {

/// The template "_GAME_" without interface or economy, on levels of plain parts that are written in place.
class PlayTest : public testing::Test {
protected:
    /// Parts for a level. The floor's top lies at height 0, and the start on it at the origin.
    static constexpr std::string_view kStart = "{name: Level Start}";
    static constexpr std::string_view kWideFloor =
        "{name: FloorBlock, position: [0, -0.5, 0], scale: [900, 1, 900], BoxCollider: }";
    static std::string Gate(float z);
    static std::string Button(float z);

    /// Clears the scene, brings the game in and loads a level of those parts as number 1.
    void Load(const std::vector<std::string_view>& parts);
    /// Also spawns the ball, and waits until it can be steered.
    void Start(const std::vector<std::string_view>& parts);

    /// One stroke of a finger from the middle of the screen, measured in screen heights.
    void Drag(Vec2 by, float seconds);
    /// The first move, without a push.
    void Tap() { Drag({}, 0); }
    /// Sets the ball rolling without a finger.
    static void Roll(Vec3 velocity);

    void Wait(double seconds) const { RunSeconds(seconds, framesPerSecond); }
    /// Returns whether it came true within half a minute.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition) const;
    [[nodiscard]] bool WaitFor(GameState state) const;

    static BallBehaviour& ball() { return *BallBehaviour::GetInstance(); }
    static RigidBody& body() { return *ball().rigidbody; }
    static OrbitCamera& camera() { return *OrbitCamera::GetInstance(); }
    /// Relative to the level's root.
    static Vec3 BallPosition() { return Game::level()->PointToLocal(body().position()); }

    int framesPerSecond = 60;
    CapturedLog log;
};

/// Counts the raises of an event for as long as it lives.
class Raises : public Tracked {
public:
    template <class... Args>
    explicit Raises(Event<Args...>& event) {
        event.Add(this, [this](Args...) { ++count; });
    }

    int count = 0;
};

void PrintTo(GameState state, std::ostream* out);

} // namespace velk
