/*
 * Plays the game in a real window on a virtual display, with mouse and keyboard input sent by
 * xdotool. LivesOfANewcomer sets up the window and the scene and starts the Newcomer's routine,
 * which then advances with the frames until the game quits. The routine waits for a condition
 * before it acts, as the input reaches the game from outside. The tests judge the run by the lives
 * left at the end or by the preferences on disk.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "app/globals.h"
#include "drive/observation.h"
#include "economy/economy.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_survey.h"
#include "platform/host/window_host.h"
#include "platform/scene/template.h"
#include "platform/storage/preference_store.h"
#include "play/game.h"
#include "support/frames.h"
#include "support/paths.h"
#include "support/virtual_display.h"

namespace velk {
namespace {

// Display and window share this size, so a point on the canvas becomes one on the screen by
// turning its y axis over.
constexpr ScreenSize kSize{512, 384};

/// Plays with a real mouse and keyboard, and looks at the scene only to know when and where.
class Newcomer : public Component {
public:
    Routine Play() {
        for (const char* button : {"toggleAge", "buttonOk"}) co_await Click(button);
        for (int page = 0; page < 5; ++page) co_await Click("buttonNext");
        for (const char* button : {"button level 1", "buttonPlay"}) co_await Click(button);

        co_await Until(Observation::CanSteer, "the level");
        // Screen y grows downwards, so this is a stroke of 100 pixels up the middle of the window.
        Do("mousemove 256 300 mousedown 1 mousemove 256 200 mouseup 1");
        co_await Until([] { return Observation::State()["ball"]["velocity"].AsArray()->at(2).AsNumber() > 0.2; },
                       "the ball to roll");
        if (quitsBySignal) {
            // The condition after the signal never holds. The wait ends because the game quits, or
            // fails when its patience runs out.
            std::raise(SIGTERM);
            co_await Until([] { return false; }, "the game to quit");
        }
        Do("key Escape");
        co_await Click("buttonMenu");
        co_await Until(Observation::IsOnMap, "the map");
        // Read before the last Escape, which is to quit the game.
        livesAtTheEnd = Economy::lives();
        Do("key Escape");
        co_await Until([] { return false; }, "the game to quit");
    }

    // Stays 0 if the play breaks off before the map, so such a run cannot pass for one with 99
    // lives.
    int livesAtTheEnd = 0;
    /// Ends the game by a termination signal in the middle of the level, as a session that closes would.
    bool quitsBySignal = false;

private:
    // Returns when xdotool has exited. A failed command marks the test as failed, but the play
    // goes on.
    static void Do(const std::string& actions) { EXPECT_EQ(std::system(("xdotool " + actions).c_str()), 0); }

    // Condition and text are taken by value, so that they live in the coroutine's frame for as
    // long as it waits.
    static Routine Until(std::function<bool()> condition, std::string what) {
        constexpr double kPatience = 60;
        // Looks once a frame and returns without losing one if the condition already holds. After
        // 60 real seconds it asks the game to quit before it throws, so that the window does not
        // stay open.
        for (const double deadline = Time::Real() + kPatience; !condition(); co_await NextFrame()) {
            if (Time::Real() < deadline) continue;
            Scene::RequestQuit();
            throw std::runtime_error("waited in vain for " + what + ": " + Observation::State().ToString());
        }
    }

    Routine Click(std::string name) {
        // A dialog grows as it opens, and its buttons move until it is whole.
        std::optional<Vec2> place, before;
        Ref<Button> button;
        double restingSince = 0;
        const std::function<bool()> isAtRest = [&] {
            place.reset();
            for (const auto& each : CanvasSurvey::Buttons())
                if (each.button->object().name() == name) std::tie(button, place) = std::tie(each.button, each.center);
            // A button that moves, appears or vanishes restarts the clock. It is at rest after
            // more than 0.15 seconds in one place.
            if (std::exchange(before, place) != place) restingSince = Time::Real();
            return place && Time::Real() > restingSince + 0.15;
        };
        co_await Until(isAtRest, name);

        bool isClicked = false;
        // Added before the mouse moves, so the click cannot be missed. The handler refers to a
        // local variable and therefore has to be removed before the routine ends.
        button->clicked.Add(this, [&] { isClicked = true; });
        // The canvas counts y from the bottom and the screen from the top: 84 on the canvas is 300
        // on a screen 384 high.
        Do(fmt::format("mousemove {:.0f} {:.0f} click 1", place->x, kSize.height - place->y));
        co_await Until([&] { return isClicked; }, "a click on " + name);
        button->clicked.RemoveAll(this);
    }
};

/// Starts the game in a real window on a fresh data folder, and lets a newcomer play it until it quits.
int LivesOfANewcomer(const TemporaryFolder& folder, bool quitsBySignal) {
    WindowHost host({.icon = "Icon", .size = kSize}, {.dataFolder = folder.path()});
    Resources::Require<Template>("Boot")->Instantiate();
    Newcomer& newcomer = SceneObject::Create("Newcomer").Add<Newcomer>();
    newcomer.quitsBySignal = quitsBySignal;
    // The routine needs frames to get on. They come from host.Run, which returns once the game has
    // quit.
    newcomer.Run(newcomer.Play());
    host.Run();
    return newcomer.livesAtTheEnd;
}

TEST(RealWindow, AFirstStartLeadsIntoLevelOneAndOutOfTheGame) {
    const VirtualDisplay display(kSize);
    const TemporaryFolder folder;
    // A new player has 100 lives, and the level takes one.
    EXPECT_EQ(LivesOfANewcomer(folder, false), 99);
}

TEST(RealWindow, ATerminationSignalInALevelQuitsInGoodOrderAndKeepsTheLifeSpent) {
    const VirtualDisplay display(kSize);
    const TemporaryFolder folder;
    LivesOfANewcomer(folder, true);
    // The host is gone by now, so this sees only what the game wrote to disk before it quit.
    const PreferenceStore stored(folder / "preferences.json");
    EXPECT_EQ(stored.GetInt("kLives"), 99);
    EXPECT_EQ(stored.GetInt("kTotalLivesSpent"), 1);
}

} // namespace
} // namespace velk
