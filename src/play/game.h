#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "play/game_state.h"

namespace velk {

class BallBehaviour;
class BallWhirl;
class GameTimeKeeper;
class OrbitCamera;
class Template;

/// The spine of play, on the object "_GAME_". It owns the current level, spawns the ball, pauses the world and runs the
/// level timer. Without an instance, what acts on the level does nothing.
///
/// Where there is no economy, a death respawns at once, and a level that stands in the scene as "LEVEL" starts by
/// itself. Where there is no interface, a spawn goes on unasked.
class Game : public Component {
public:
    using GameEventHandler = Event<>;
    using CheckpointEventHandler = Event<int>;

    /// Only SetGameState writes these two.
    static inline GameState gameState = GameState::NoGame;
    static inline GameState gameStatePrevious = GameState::NoGame;
    static inline int currentLevelNumber = -1; ///< From 1.
    static inline std::string currentLevelName;
    static inline GameMode currentGameMode = GameMode::Unknown;

    /// The first move of a run, which lasts from one spawn at the level start to the next.
    static inline GameEventHandler GameStartEvent;
    /// The ball entered the gate, and the timer has stopped.
    static inline GameEventHandler GameWillFinishEvent;
    /// The ball has come to rest over the gate.
    static inline GameEventHandler GameFinishEvent;
    /// On every SetGameState, also to the same state.
    static inline GameEventHandler GameStateChangedEvent;
    static inline GameEventHandler WillDieEvent;
    /// The interface answers with ContinueRespawn or CancelRespawn.
    static inline GameEventHandler WillRespawnEvent;
    static inline CheckpointEventHandler CheckpointActivatedEvent;

    static void FireGameStartEvent() { GameStartEvent.Raise(); }
    static void FireGameWillFinishEvent() { GameWillFinishEvent.Raise(); }
    static void FireGameFinishEvent() { GameFinishEvent.Raise(); }
    static void FireGameStateChangedEvent() { GameStateChangedEvent.Raise(); }
    static void FireWillDieEvent() { WillDieEvent.Raise(); }
    static void FireWillRespawnEvent() { WillRespawnEvent.Raise(); }
    static void FireCheckpointActivatedEvent(int checkPointNumber) { CheckpointActivatedEvent.Raise(checkPointNumber); }

    static Game* GetInstance();
    static void SetGameState(GameState state);

    /// The resource name of a level, such as "LevelPrefabs/Level.07/Level.07".
    static std::string LevelPath(int levelNumber);
    /// Takes a few frames. Once IsLevelLoading turns false, Respawn puts the ball in.
    static void LoadLevel(std::string path, int levelNumber);
    static void LoadLevel(int levelNumber) { LoadLevel(LevelPath(levelNumber), levelNumber); }
    static bool IsLevelLoading();
    static void UnloadLevel();
    /// Resets the world and puts the spawn point on the level start.
    static void ResetLevel();
    /// The root of the current level, if there is one.
    static SceneObject* level();

    /// Spawns after `delay` seconds of game time, unless the state has changed by then. `restart` ignores checkpoints.
    static void Respawn(bool restart, float delay);
    /// Holds a spawn back until ContinueRespawn.
    static void CancelRespawn();
    static void ContinueRespawn();
    static void Pause();
    static void Unpause(bool restorePreviousState);
    static void StopBall();

    /// Frees the resources that nothing uses, at the end of this frame.
    static void UnloadResources();
    /// The same some seconds later, so that many requests share one release.
    static void UnloadResourcesLater();

    /// Seconds, to two decimals.
    static float levelTime();

    // These need the instance and its ball.
    static bool touchActive();
    static void setTouchActive(bool active);
    static bool dying();
    static void setDying(bool dying);
    static bool ballActive();
    static bool ballAirborne();

    /// There is no list to make: each checkpoint reports to the spawn point by itself.
    void CreateCheckpointsList() {}

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    static BallBehaviour& Ball();
    static Routine ReleaseResources();

    Routine LoadLevelCO(std::string path, int levelNumber);
    void PlaceLevel(const Template& asset, int levelNumber);
    void FindStartAndFinish();
    void DoStartLevel();
    void DoUnloadLevel();
    void StartGameForDebug();

    void SetSpawnPointToLevelStart();
    Routine DoRespawnDelayed(bool restart, float delay);
    void DoRespawnInstant(bool restart);
    void DoContinueRespawn();
    void ResetRun();
    void Freeze(GameState state);
    bool isRunUnderWay() const { return gameStarted && !gameFinished; }

    void OnGameStart();
    void OnBallWillDie();
    void OnGameFinish(SceneObject& levelEnd);

    static inline Ref<Game> instance;
    static inline bool unloadResources = false;
    static inline bool unloadResourcesLater = false;
    static inline int unloadResourcesFrameCounter = 0;

    Ref<GameTimeKeeper> gameTimeKeeper;
    bool levelLoading = false;
    bool levelMissing = false; ///< The last load found no template, so the ball is in play without a level.
    bool gameStarted = false;
    bool gameFinished = false;
    Ref<SceneObject> levelCurrent, levelCurrentStart, levelCurrentFinish;
    Ref<BallBehaviour> ball;
    Ref<BallWhirl> ballWhirl;
    Ref<OrbitCamera> orbitCamera;
};

} // namespace velk
