/*
 * Builds a level from snippets of YAML, loads it into the game and plays it with simulated fingers
 * or a direct push. Load puts the level in place, Start also spawns the ball, and the other
 * helpers then advance the game frame by frame at the fixture's own frame rate until something is
 * done or comes true.
 */
#include "support/play_test.h"

#include <fmt/ranges.h>

#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/scene/template.h"
#include "platform/scene/template_sources.h"

namespace velk {

// The doubled braces are fmt's escape for the single ones of the YAML; the lone pair takes z.
std::string PlayTest::Gate(float z) {
    return fmt::format(R"({{name: Level Finish, position: [0, 0, {}], LevelEnd: , children: [
        {{name: Volume, LevelGateTrigger: , BoxCollider: {{size: [2, 4, 1], trigger: true}}}}]}})",
                       z);
}

std::string PlayTest::Button(float z) {
    return fmt::format(R"({{name: Button, position: [0, 0, {}], SphereCollider: {{trigger: true}},
        LevelFinishActivator: {{interactionLayer: [8], buttonBody: Cap, materialActivated: Materials/ButtonOn,
                               materialDeactivated: Materials/ButtonOff}},
        children: [{{name: Cap, MeshRenderer: {{mesh: Meshes/Cube, materials: [Materials/ButtonOff]}}}}]}})",
                       z);
}

void PlayTest::Load(const std::vector<std::string_view>& parts) {
    const std::string level = fmt::format("{{name: Level.01, children: [{}]}}", fmt::join(parts, ", "));
    TemplateSources sources;
    sources.Add("Level", Value::ParseYaml(level, "level.yaml"));
    // Provided under the path of level 1 before the game is asked for that level, so that
    // LoadLevel picks up these parts.
    Resources::Provide(Game::LevelPath(1), std::make_shared<Template>(sources.Expand("Level")));

    Scene::Clear();
    Resources::Require<Template>("_GAME_")->Instantiate();
    Game::LoadLevel(1);
    ASSERT_TRUE(WaitFor(GameState::LevelReady));
    RunFrames(1, framesPerSecond);
}

void PlayTest::Start(const std::vector<std::string_view>& parts) {
    Load(parts);
    Game::Respawn(false, 0);
    Wait(0.5);
}

void PlayTest::Drag(Vec2 by, float seconds) {
    // Both axes are scaled by the screen's height, so equal steps in x and y cover equal distances
    // on the screen.
    const Vec2 from = Screen::size() * 0.5f, way = by * Screen::size().y;
    InputFeed::FingerDown(0, from);
    RunFrames(1, framesPerSecond);
    const int frames = RoundToInt(seconds * framesPerSecond);
    // The last move lands on the full way. Zero seconds gives no moves, just a press of one frame
    // and a release.
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::FingerMove(0, from + way * (static_cast<float>(frame) / frames));
        RunFrames(1, framesPerSecond);
    }
    InputFeed::FingerUp(0, from + way);
    Wait(0.1);
}

void PlayTest::Roll(Vec3 velocity) {
    constexpr float kRadius = 0.5f;
    body().setVelocity(velocity);
    // Gives the spin that matches the speed, so the ball starts out rolling instead of sliding.
    // With up along y, a velocity of (0, 0, 5) gives (5, 0, 0) / 0.5, or 10 radians per second
    // about x.
    body().setAngularVelocity(Cross(kUp, velocity) / kRadius);
}

bool PlayTest::WaitUntil(const std::function<bool()>& condition) const {
    // The condition is tested before a frame is run, so one that already holds costs no time. At
    // 60 frames per second it gives up after 1800 frames.
    for (int frame = 0; frame < 30 * framesPerSecond && !condition(); ++frame) RunFrames(1, framesPerSecond);
    return condition();
}

bool PlayTest::WaitFor(GameState state) const {
    return WaitUntil([state] { return Game::gameState == state; });
}

void PrintTo(GameState state, std::ostream* out) {
    *out << NameOf(state);
}

} // namespace velk
