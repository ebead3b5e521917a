#pragma once

#include "app/user_prefs.h"
#include "economy/economy.h"
#include "platform/online/ad_mediation.h"
#include "platform/online/analytics.h"
#include "play/game.h"
#include "play/game_time_keeper.h"
#include "support/online_test.h"

namespace velk {

/// A provider whose every report the test makes itself.
class ScriptedAds : public AdMediation {
public:
    void Start(std::string_view) override { ++starts; }
    bool HasVideo() const override { return hasVideo; }
    bool IsCapped(std::string_view placement) const override { return placement == capped; }
    void ShowVideo(std::string_view placement) override { shown.emplace_back(placement); }
    AdEvents& report() const { return *events; }

    int starts = 0;
    bool hasVideo = true;
    std::string capped;
    std::vector<std::string> shown;
};

/// The economy beside a game without a level, whose states the test sets.
class EconomyFixture : public OnlineTest {
protected:
    EconomyFixture() {
        auto provider = std::make_unique<ScriptedAds>();
        ads = provider.get();
        AdMediation::Use(std::move(provider));
    }

    void Boot() {
        SceneObject::Create("Economy").Add<Economy>();
        RunFrames(1);
    }

    /// What the interface does once the player has consented.
    void StartServices() {
        Analytics::SetCollectionEnabled(true);
        Economy::InitServices();
        RunSeconds(1.1);
    }

    void Pass(std::initializer_list<GameState> states) {
        for (GameState state : states) Game::SetGameState(state);
    }

    void Enter(int levelNumber, GameMode mode = GameMode::Normal) {
        Game::currentLevelNumber = levelNumber;
        Game::currentGameMode = mode;
        Pass({GameState::LevelLoading, GameState::LevelReady});
    }

    void StartRun() { Pass({GameState::ReadyToStart, GameState::Playing}); }

    /// A whole run on the game's own timer.
    void FinishIn(double seconds) {
        if (!Game::GetInstance()) SceneObject::Create("_GAME_").Add<Game>();
        GameTimeKeeper& timer = *GameTimeKeeper::GetInstance();
        RunFrames(1);
        StartRun();
        timer.ResetTimer();
        timer.StartTimer();
        constexpr int kFrames = 120; // Enough for the play time to be brought up to date.
        for (int frame = 0; frame < kFrames; ++frame) Scene::RunFrame(seconds / kFrames);
        timer.StopTimer();
        Pass({GameState::Finished});
    }

    ScriptedAds* ads = nullptr;
};

} // namespace velk
