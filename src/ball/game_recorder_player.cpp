/*
 * Loads a record from the data folder or the resources and replays it by setting the ball's state
 * from one frame per physics step. `Init` settles the paths, a refresh fills the record, and
 * `Play` starts only if one is available. Flicks are announced from a second index that runs
 * slightly ahead of the frames.
 */
#include "ball/game_recorder_player.h"

#include "ball/ball_behaviour.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "play/game.h"

namespace velk {
namespace {

// The hand takes a moment to fade in.
constexpr int kFlickLeadSteps = 5;
constexpr const char* kLogPrefix = "GameRecorderPlayer -> RefreshRecord -";

} // namespace

VELK_COMPONENT(GameRecorderPlayer);

void GameRecorderPlayer::Init() {
    isAvailable = isPlaying = false;
    filePath = DataFolder::PathOf(GameRecord::FileName(Game::currentLevelName));
    assetPath = GameRecord::TutorialName(Game::currentLevelNumber);
}

void GameRecorderPlayer::OnDisable() {
    isAvailable = isPlaying = false;
    record_ = {};
}

std::optional<std::string> GameRecorderPlayer::ReadDocument() const {
    // Most levels come without a record, so a missing resource is no news.
    if (loadFromResources) return Resources::ReadFile(assetPath + ".xml");
    auto document = Files::Read(filePath);
    if (!document) Log::Info("{} no record found (IOException) : cannot read {}", kLogPrefix, filePath);
    return document;
}

void GameRecorderPlayer::RefreshRecord() {
    // Cleared before loading, so a failed refresh leaves no old record that could still be played.
    isAvailable = false;
    record_ = {};
    const auto document = ReadDocument();
    if (!document) return;

    auto loaded = GameRecord::FromDocument(*document);
    if (!loaded) return Log::Warning("{} no record found (Exception UNKNOWN)", kLogPrefix);
    record_ = std::move(*loaded);
    Log::Info("{} record found : frames = {}, touches = {}", kLogPrefix, record_.frames.size(), record_.flicks.size());
    isAvailable = true;
}

// The refresh comes first, since it decides `isAvailable`. Without it, the record already loaded
// is played again from its start.
void GameRecorderPlayer::Play(bool restartLevel, bool refreshRecord) {
    if (refreshRecord) RefreshRecord();
    if (!isAvailable) return;
    if (restartLevel) Game::Respawn(true, 0);
    isPlaying = true;
    recordFrame = currentStepTouches = 0;
}

void GameRecorderPlayer::Stop() {
    isPlaying = false;
    if (BallBehaviour* ball = BallBehaviour::GetInstance()) ball->ResumeMovement();
}

void GameRecorderPlayer::OnStep() {
    BallBehaviour* ball = isPlaying ? BallBehaviour::GetInstance() : nullptr;
    if (!ball) return;
    // A refresh in mid-play may have left a shorter record, or none.
    if (recordFrame < std::ssize(record_.frames)) {
        const GameRecord::Frame& frame = record_.frames[recordFrame];
        ball->SetManualData(frame.position, frame.rotation, frame.velocity, frame.angularVelocity);
        // Passes the index of the frame just set, then moves on.
        ShowDueFlicks(recordFrame++);
    }
    // Checked after the advance, so the step that sets the last frame also ends the play: of three
    // frames, the third step sets index 2 and stops.
    if (recordFrame < std::ssize(record_.frames)) return;
    isPlaying = false;
    if (resumeAfterPlay) ball->ResumeMovement();
}

void GameRecorderPlayer::ShowDueFlicks(int frame) {
    while (currentStepTouches < std::ssize(record_.flicks)) {
        // A copy, with the index advanced before the event, so a handler may refresh the record or
        // restart the play without upsetting this loop.
        const GameRecord::Flick flick = record_.flicks[currentStepTouches];
        // A flick that begins in frame 12 is announced at frame 7. Stopping at the first one not
        // yet due relies on the list being in order of beginning, as the recorder writes it.
        if (flick.frame > frame + kFlickLeadSteps) return;
        ++currentStepTouches;
        ShowSwipeEvent.Raise(flick.start, flick.end, flick.duration, true);
    }
}

} // namespace velk
