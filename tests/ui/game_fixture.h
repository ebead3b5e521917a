#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/observation.h"
#include "economy/economy.h"
#include "platform/canvas/canvas_survey.h"
#include "play/game.h"

namespace velk {

/// The whole game at its splash, with the hands of a player.
class GameFixture : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    explicit GameFixture(Driver::Options options = {}) : game(std::move(options)) {}

    static Names Dialogs() { return Observation::Dialogs(); }
    static bool CanPress(std::string_view button) { return Observation::CanPress(button); }
    /// Whether these texts show, one straight after the other.
    static testing::AssertionResult Shows(const Names& wanted) {
        const Names texts = CanvasSurvey::Texts();
        if (!std::ranges::search(texts, wanted).empty()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the texts are " << testing::PrintToString(texts);
    }

    /// On the map, with the services running.
    void ReachMap() {
        game.ReachMap();
        game.WaitUntil([] { return Economy::GetAdManager(); }, "the services");
    }

    void Consent() {
        Tap("toggleAge");
        Tap("buttonOk");
    }

    /// Taps a button as soon as it can be pressed, and lets the dialogs settle.
    void Tap(std::string_view button) {
        game.WaitUntil([=] { return CanPress(button); }, button, 10);
        game.Tap(button);
        game.Wait(0.3);
    }
    void TapBeside() {
        const Vec2 corner(0.04f, 0.4f);
        game.Drag(corner, corner, 0);
        game.Wait(0.3);
    }
    void WaitForDialogs(const Names& names) {
        game.WaitUntil([&] { return Dialogs() == names; }, testing::PrintToString(names));
        game.Wait(0.2);
    }
    void WaitForSteering() { game.WaitUntil(Observation::CanSteer, "the ball"); }
    void WaitForMap() { game.WaitUntil(Observation::IsOnMap, "the map"); }

    /// Starts the clock, dawdles, and then rolls through the level until the results show. Every level is held to
    /// take the autopilot between three quarters and all of its five-point time.
    void Finish(double dawdling = 0) {
        if (dawdling > 0) TapBeside();
        game.Wait(dawdling);
        ASSERT_TRUE(game.Steer(30));
        WaitForDialogs({"dialogFinish"});
    }

    static void SetStock(int lives, int wildcards) {
        Economy::AddLives(lives - Economy::lives());
        Economy::AddWildcards(wildcards - Economy::wildcards());
    }
    static void SetRecord(int level, float seconds, int points) {
        Economy::GetLevelData(level)->record = seconds;
        Economy::GetLevelData(level)->currentPoints = points;
    }

    static constexpr double kDay = 24 * 3600;
    Driver game;
};

} // namespace velk
