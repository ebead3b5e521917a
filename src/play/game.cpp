/*
 * Drives play from loading a level to finishing it, with the state in `gameState` as the thread
 * that joins the steps. A load runs as a routine over several frames: it clears the old level,
 * places the new one and hands it to its LevelController. Respawn then passes through WillSpawn
 * and one of the spawning states, and stops there until the interface continues or cancels. The
 * ball's first move starts the timer and its arrival in the gate stops it. Static entry points
 * look up the one instance first, and the methods behind them rely on the ball, camera and timer
 * fetched in OnFirstFrame.
 */
#include "play/game.h"

#include "app/globals.h"
#include "ball/ball_behaviour.h"
#include "ball/ball_whirl.h"
#include "ball/orbit_camera.h"
#include "economy/economy.h"
#include "platform/core/screen.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "play/event_manager.h"
#include "play/game_time_keeper.h"
#include "play/level_controller.h"
#include "play/level_end.h"
#include "play/spawn_point.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

// Long enough for everything in a bare scene to have had its first frame.
constexpr float kDebugStartDelay = 0.2f;
constexpr int kFramesUntilLaterRelease = 300;

// The step follows the scale: 0 stops both, and 1 brings back the default step.
void SetTimeScale(float scale) {
    Time::SetScale(scale);
    Time::SetStep(scale * Time::kDefaultStep);
}

} // namespace

VELK_COMPONENT(Game);

// Static methods call this before they touch `instance`, because the lookup is what fills it. The
// result can be null.
Game* Game::GetInstance() {
    return Scene::FindOnce(instance, "_GAME_");
}

void Game::Describe(Fields& fields) {
    // CallLater and CancelCalls refer to the method by this string, so all three places must
    // agree.
    fields.Handler("StartGameForDebug", this, &Game::StartGameForDebug);
}

void Game::OnCreate() {
    Screen::targetFrameRate = Globals::targetFramerate;
    Screen::verticalSync = false;
}

void Game::OnFirstFrame() {
    gameTimeKeeper = GameTimeKeeper::GetInstance();
    ball = BallBehaviour::GetInstance();
    ballWhirl = BallWhirl::GetInstance();
    orbitCamera = OrbitCamera::GetInstance();
    BallBehaviour::BallWillDieEvent.Add(this, &Game::OnBallWillDie);
    BallBehaviour::BallFirstMoveEvent.Add(this, &Game::OnGameStart);
    LevelEnd::LevelEndEnterEvent.Add(this, &Game::OnGameFinish);
    // A load may have begun before this first frame. `levelLoading` then keeps the debug start
    // from being scheduled after LoadLevel has already tried to cancel it.
    if (!Economy::hasInstance() && !levelLoading) CallLater("StartGameForDebug", kDebugStartDelay);
}

void Game::SetGameState(GameState state) {
    // The old state is stored before the event goes out, so listeners can compare both. Only one
    // step is remembered, and Unpause(true) returns to exactly that one.
    gameStatePrevious = std::exchange(gameState, state);
    FireGameStateChangedEvent();
}

// Loading and unloading.

std::string Game::LevelPath(int levelNumber) {
    return fmt::format("LevelPrefabs/Level.{0:02}/Level.{0:02}", levelNumber);
}

void Game::LoadLevel(std::string path, int levelNumber) {
    Game* game = GetInstance();
    if (!game) return;
    // Whoever loads a level is in charge from now on, and a level must not start twice.
    game->CancelCalls("StartGameForDebug");
    game->levelLoading = true;
    SetGameState(GameState::LevelLoading);
    // The routine takes its path by value, since it outlives this call.
    game->Run(game->LoadLevelCO(std::move(path), levelNumber));
}

bool Game::IsLevelLoading() {
    return GetInstance() && instance->levelLoading;
}

SceneObject* Game::level() {
    return GetInstance() ? instance->levelCurrent.get() : nullptr;
}

Routine Game::LoadLevelCO(std::string path, int levelNumber) {
    co_await NextFrame();
    // Must come before the new level is placed, because it destroys whatever `levelCurrent` holds
    // and clears the level's number and name.
    DoUnloadLevel();

    std::shared_ptr<Template> asset;
    co_await Template::LoadAcrossFrames(path, asset);
    // Remembered so that the next DoUnloadLevel still stops the ball and resets the timer,
    // although there is no level to destroy.
    levelMissing = !asset;
    if (asset)
        PlaceLevel(*asset, levelNumber);
    else
        Log::Info("ERROR : level {} prefab not found at path: {}", levelNumber, path);

    co_await NextFrame();
    DoStartLevel();
    orbitCamera->Enable(true);
    // Falls last. Whoever waits for it and then calls Respawn finds the state at LevelReady, from
    // which DoRespawnInstant recognises a first spawn.
    levelLoading = false;
}

void Game::PlaceLevel(const Template& asset, int levelNumber) {
    currentLevelNumber = levelNumber;
    currentLevelName = asset.name();
    levelCurrent = asset.Instantiate();
    levelCurrent->setName("LEVEL " + currentLevelName);
    // Has to precede the shift, which needs both ends. With the start at 0 and the finish at 400
    // on an axis, the level moves by (0 - 400) * 0.5 = -200, and the ends come to lie at -200 and
    // 200.
    FindStartAndFinish();
    // With its middle near the origin, a long course keeps its precision at both ends.
    if (levelCurrentStart && levelCurrentFinish)
        levelCurrent->setPosition((levelCurrentStart->position() - levelCurrentFinish->position()) * 0.5f);
    // Follows the shift, so that the start already stands where it will stay.
    SetSpawnPointToLevelStart();
}

void Game::FindStartAndFinish() {
    levelCurrentStart = LevelController::StartOf(*levelCurrent);
    levelCurrentFinish = LevelController::FinishOf(*levelCurrent);
}

void Game::DoStartLevel() {
    if (!levelCurrent) {
        Log::Info("Game -> DoStartLevel : levelCurrent = null, looking for current level ...");
        levelCurrent = Scene::Find("LEVEL");
        if (!levelCurrent) return;
        FindStartAndFinish();
    }
    if (!levelCurrent->Get<LevelController>())
        Log::Info("Game -> DoStartLevel : levelController = null, creating LevelController component ...");
    // StartLevel only launches a routine that waits for the end of the frame. The state therefore
    // turns LevelReady before the controller raises its own LevelReadyEvent.
    levelCurrent->GetOrAdd<LevelController>().StartLevel();
    SetGameState(GameState::LevelReady);
}

void Game::StartGameForDebug() {
    Log::Info("Starting game for debug ... ");
    DoStartLevel();
    Respawn(false, 0);
}

void Game::UnloadLevel() {
    if (GetInstance()) instance->DoUnloadLevel();
}

void Game::DoUnloadLevel() {
    // Nothing to undo when no level was placed and no load has failed, as before the very first
    // load.
    if (!levelCurrent && !levelMissing) return;
    ball->StopMovement();
    ball->SetToNeutralPosition();
    ballWhirl->Hide();
    orbitCamera->Enable(false);
    gameTimeKeeper->ResetTimer();
    if (levelCurrent) levelCurrent->Destroy();
    // Raised while the number and name still describe the level that is going; they are cleared
    // just below.
    SetGameState(GameState::NoGame);
    currentLevelNumber = -1;
    currentGameMode = GameMode::Unknown;
    currentLevelName.clear();
    levelCurrent = levelCurrentStart = levelCurrentFinish = nullptr;
    levelMissing = gameStarted = gameFinished = false;
}

void Game::UnloadResources() {
    if (GetInstance()) unloadResources = true;
}

void Game::UnloadResourcesLater() {
    // Only the first request starts the count. Later ones join it without pushing the release
    // back.
    if (GetInstance() && !std::exchange(unloadResourcesLater, true)) unloadResourcesFrameCounter = 0;
}

void Game::OnAfterFrame() {
    // The counter must exceed 300, so the release comes on the 301st pass, about five seconds at
    // 60 frames a second. It then goes through the same flag as an immediate request, and both
    // together cause one release.
    if (unloadResourcesLater && ++unloadResourcesFrameCounter > kFramesUntilLaterRelease) {
        unloadResourcesLater = false;
        unloadResources = true;
    }
    if (std::exchange(unloadResources, false)) Run(ReleaseResources());
}

Routine Game::ReleaseResources() {
    co_await EndOfFrame();
    Resources::ReleaseUnused();
}

// Spawning.

void Game::SetSpawnPointToLevelStart() {
    SpawnPoint::SetToLevelStart(levelCurrentStart);
}

void Game::ResetLevel() {
    if (!GetInstance()) return;
    EventManager::WorldReset();
    EventManager::AfterWorldReset();
    // Set after both events, so the spawn point ends at the level start whatever the listeners did
    // to it.
    instance->SetSpawnPointToLevelStart();
}

void Game::Respawn(bool restart, float delay) {
    if (!GetInstance()) return;
    SetGameState(GameState::WillSpawn);
    if (delay == 0)
        instance->DoRespawnInstant(restart);
    else
        instance->Run(instance->DoRespawnDelayed(restart, delay));
}

Routine Game::DoRespawnDelayed(bool restart, float delay) {
    // Reset before the wait, so the clock does not show the old run's time during the delay.
    if (restart) gameTimeKeeper->ResetTimer();
    co_await Seconds(delay);
    // A pause or a new load during the wait has changed the state, and the spawn is then dropped.
    if (gameState == GameState::WillSpawn) DoRespawnInstant(restart);
}

void Game::DoRespawnInstant(bool restart) {
    GameState spawning = GameState::SpawningForReset;
    // A death before any checkpoint counts as a restart too: with `restart` false but the spawn
    // point at the level start, the whole run is reset.
    if (restart || SpawnPoint::isLevelStart) {
        ResetRun();
        spawning = GameState::SpawningForRestart;
    }
    // Respawn has just set WillSpawn, so the previous state is the one in which the spawn was
    // asked for. This must be read before the next SetGameState overwrites it.
    if (gameStatePrevious == GameState::LevelReady || gameStatePrevious == GameState::NoGame)
        spawning = GameState::SpawningForStart;

    SetGameState(spawning);
    orbitCamera->CustomBehaviourWatchSpawnPoint();
    ballWhirl->Hide();
    FireWillRespawnEvent();
    // With an interface, the spawn rests here until ContinueRespawn. Without one it goes on at
    // once, unless a listener to the event has just called CancelRespawn.
    if (!UserInterface::GetInstance() && gameState != GameState::CanceledSpawn) DoContinueRespawn();
}

void Game::ResetRun() {
    gameStarted = gameFinished = false;
    gameTimeKeeper->ResetTimer();
    SetSpawnPointToLevelStart();
    ResetLevel();
}

void Game::CancelRespawn() {
    if (GetInstance()) instance->Freeze(GameState::CanceledSpawn);
}

void Game::ContinueRespawn() {
    if (GetInstance()) instance->DoContinueRespawn();
}

void Game::DoContinueRespawn() {
    // Unpausing restores the spawning state that the cancel replaced, and `atStart` below depends
    // on it.
    if (gameState == GameState::CanceledSpawn) Unpause(true);
    ball->Reset(ballWhirl->Appear());
    orbitCamera->CustomBehaviourEndAll(1);
    const bool atStart = gameState == GameState::SpawningForStart || gameState == GameState::SpawningForRestart;
    SetGameState(atStart ? GameState::ReadyToStart : GameState::ReadyToContinue);
}

// The run.

void Game::OnGameStart() {
    // True again after a checkpoint spawn, so the timer runs on through deaths and GameStartEvent
    // is raised once per run.
    if (!std::exchange(gameStarted, true)) {
        gameTimeKeeper->StartTimer();
        FireGameStartEvent();
    }
    SetGameState(GameState::Playing);
}

void Game::OnBallWillDie() {
    FireWillDieEvent();
    if (!Economy::hasInstance()) Respawn(false, 0);
}

void Game::OnGameFinish(SceneObject& /*levelEnd*/) {
    if (!std::exchange(gameFinished, true)) {
        // Stopped before the event, so that listeners read the final time.
        gameTimeKeeper->StopTimer();
        FireGameWillFinishEvent();
    }
    SetGameState(GameState::Finished);
}

void Game::Pause() {
    if (GetInstance()) instance->Freeze(GameState::Paused);
}

void Game::Freeze(GameState state) {
    SetTimeScale(0);
    // The timer counts real time and would go on although the time scale is 0.
    if (isRunUnderWay()) gameTimeKeeper->StopTimer();
    EventManager::GameFreeze();
    SetGameState(state);
}

void Game::Unpause(bool restorePreviousState) {
    if (!GetInstance()) return;
    SetTimeScale(1);
    // Without this test, unpausing before the first move would start the clock, as StartTimer also
    // accepts a timer that was just reset.
    if (instance->isRunUnderWay()) instance->gameTimeKeeper->StartTimer();
    EventManager::GameUnfreeze();
    if (restorePreviousState) SetGameState(gameStatePrevious);
}

float Game::levelTime() {
    // Reads 0 until OnFirstFrame has fetched the timer.
    return GetInstance() && instance->gameTimeKeeper ? instance->gameTimeKeeper->GetTimer(2) : 0;
}

// The ball.

BallBehaviour& Game::Ball() {
    GetInstance();
    return *instance->ball;
}

void Game::StopBall() {
    if (GetInstance()) Ball().StopMovement();
}

bool Game::touchActive() {
    return Ball().processTouch;
}

void Game::setTouchActive(bool active) {
    Ball().processTouch = active;
}

bool Game::dying() {
    return Ball().dying;
}

void Game::setDying(bool dying) {
    Ball().dying = dying;
}

bool Game::ballActive() {
    return Ball().isActive;
}

bool Game::ballAirborne() {
    return Ball().isAirborne;
}

} // namespace velk
