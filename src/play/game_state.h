#pragma once

#include "platform/core/enum_names.h"

namespace velk {

/// Where the play of the current level stands.
enum class GameState {
    NoGame = -1,
    CanceledSpawn = 1, ///< A listener held the spawn back; the world is frozen as in a pause.
    WillSpawn = 2,     ///< A spawn waits for its delay.
    LevelLoading = 11,
    LevelReady = 12,
    Playing = 21,
    ReadyToStart = 22,    ///< The ball waits for the first touch at the level start.
    ReadyToContinue = 23, ///< The ball waits for the first touch at a checkpoint.
    Paused = 24,
    Finished = 25,
    SpawningForStart = 26,   ///< For the first time after a load.
    SpawningForRestart = 27, ///< At the level start.
    SpawningForReset = 28,   ///< At a checkpoint.
};
VELK_ENUM(GameState, NoGame, CanceledSpawn, WillSpawn, LevelLoading, LevelReady, Playing, ReadyToStart, ReadyToContinue,
          Paused, Finished, SpawningForStart, SpawningForRestart, SpawningForReset)

/// The normal mode spends lives; the wildcard mode does not.
enum class GameMode { Unknown = -1, Normal = 1, NormalWildcard = 2 };
VELK_ENUM(GameMode, Unknown, Normal, NormalWildcard)

} // namespace velk
