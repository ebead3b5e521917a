#include "platform/physics/physics_world.h"
#include "platform/render/gpu_copy.h"
#include "platform/scene/resources.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/tween.h"
#include "play/event_manager.h"
#include "play/game.h"
#include "play/level_controller.h"
#include "support/long_form.h"
#include "ui/game_fixture.h"

namespace velk {
namespace {

/// What a level may leave behind once the player is back on the map.
std::map<std::string, int> Census() {
    return {
        {"objects", Scene::objectCount()},
        {"tweens", Tween::runningCount()},
        {"routines and delayed calls", Scheduler::waitingCount()},
        {"bodies", PhysicsWorld::Shared().bodyCount()},
        {"driver objects", GpuCopy::liveCount()},
        {"resources", Resources::loadedCount()},
        {"listeners",
         LevelController::LevelInPlaceEvent.listenerCount() + LevelController::LevelReadyEvent.listenerCount() +
             LevelController::LevelDestroyEvent.listenerCount() + EventManager::WorldResetEvent.listenerCount() +
             EventManager::GameFreezeEvent.listenerCount() + EventManager::OneTouchBeginEvent.listenerCount() +
             Game::GameStateChangedEvent.listenerCount()},
    };
}

class LongSitting : public GameFixture {
protected:
    /// Plays a little of the level, drawn, and goes back to the map by the pause.
    void EnterAndLeave(int level) {
        game.StartLevel(level);
        game.Steer(1.5);
        game.MeasureFrames(2);
        Tap("buttonPause");
        Tap("buttonMenu");
        WaitForMap();
        game.Wait(1);
        game.MeasureFrames(1);
    }
};

TEST_F(LongSitting, EnteringAndLeavingLevelsLeavesNothingBehind) {
    // Levels of every arena, with each kind of mover and spawner among them.
    constexpr int kLevels[] = {1, 9, 17, 22, 30, 33, 40, 43, 54};
    ReachMap();
    SetStock(1000, 0);
    for (const int level : kLevels) EnterAndLeave(level);
    auto before = Census();
    auto offers = *Economy::GetActiveNotifications();

    for (int round = 0; round < Rounds(9, 200); ++round) {
        EnterAndLeave(kLevels[round % std::size(kLevels)]);
        // An offer that time brings shows on the map with a picture of its own, which stays while it is there.
        if (*Economy::GetActiveNotifications() != offers) {
            offers = *Economy::GetActiveNotifications();
            before = Census();
        }
    }
    EXPECT_EQ(Census(), before);
}

} // namespace
} // namespace velk
