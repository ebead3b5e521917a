/*
 * Samples the ball once per physics step into a record in memory and writes it as XML when the
 * recording stops. Touches arrive with the same samples and are paired into flicks, timed by
 * counting frames rather than by a clock. The path is fixed in `Init`, so that must run after the
 * current level is known.
 */
#include "ball/game_recorder.h"

#include "ball/ball_behaviour.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/stopwatch.h"
#include "platform/scene/time.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/xml.h"
#include "play/game.h"

namespace velk {

using Zemlorak::Utils::TouchState;

VELK_COMPONENT(GameRecorder);

void GameRecorder::Init() {
    isRecording = false;
    fileName = GameRecord::FileName(Game::currentLevelName);
    filePath = DataFolder::PathOf(fileName);
}

void GameRecorder::StartRecording() {
    isRecording = true;
    tempFlickBegan = false;
    record = {};
    // A touch from before the recording is no part of it.
    if (BallBehaviour* ball = BallBehaviour::GetInstance()) ball->GetRecordData();
}

bool GameRecorder::StopRecording() {
    // Clears the flag as it tests it, so a second call returns false and does not overwrite the
    // file.
    if (!std::exchange(isRecording, false)) return false;
    const Stopwatch stopwatch;
    if (!Files::Write(filePath, std::exchange(record, {}).ToDocument())) return false;
    Log::Info("GameRecorder -> StopRecording - saving xml took: {:.9f} path:{}", stopwatch.seconds(), filePath);
    return true;
}

Vec3 GameRecorder::ConvertTouchPosToScreenRelative(Vec3 touchPos) {
    // Dividing z by 1 keeps it as it is; on a 1000 by 2000 screen, (500, 500, 0) becomes (0.5,
    // 0.25, 0).
    return touchPos / Vec3(Screen::size(), 1);
}

void GameRecorder::CreateAttribute(XmlElement& parentXmlNode, std::string attributeName, std::string attributeValue) {
    parentXmlNode.AddAttribute(std::move(attributeName), std::move(attributeValue));
}

void GameRecorder::OnStep() {
    BallBehaviour* ball = isRecording ? BallBehaviour::GetInstance() : nullptr;
    if (!ball) return;
    const BallBehaviour::RecordData data = ball->GetRecordData();
    // Must precede the `push_back`: the frame count is then the index of the frame about to be
    // added.
    if (data.recordTouch) NoteTouch(data.recordTouchState, ConvertTouchPosToScreenRelative(data.recordTouchPosition));
    record.frames.push_back({data.position, data.rotation, data.velocity, data.angularVelocity});
}

void GameRecorder::NoteTouch(TouchState state, Vec3 position) {
    if (state == TouchState::touchBegin) {
        tempFlickBegan = true;
        tempTouchStartFrame = recordFrameCount();
        tempTouchStart = position;
    } else if (std::exchange(tempFlickBegan, false)) {
        // A flick from frame 10 to 25 with a step of 0.02 lasts 0.3 seconds. An end without a
        // beginning is dropped.
        const float duration = Time::Step() * static_cast<float>(recordFrameCount() - tempTouchStartFrame);
        record.flicks.push_back({tempTouchStartFrame, tempTouchStart, position, duration});
    }
}

} // namespace velk
