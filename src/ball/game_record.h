#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace velk {

/// A recorded run, and its form as an XML document.
struct GameRecord {
    /// The ball in one physics step.
    struct Frame {
        Vec3 position;
        Quat rotation;
        Vec3 velocity, angularVelocity;
    };
    /// One stroke of the finger.
    struct Flick {
        int frame = 0;   ///< In which it began.
        Vec3 start, end; ///< As fractions of the screen.
        float duration = 0;
    };

    std::vector<Frame> frames;
    std::vector<Flick> flicks;

    /// The name of the file that holds the player's record of a level: "GameRecording_Level07.xml" for "Level.07".
    static std::string FileName(std::string levelName);
    /// The resource that holds the record that comes with a level.
    static std::string TutorialName(int levelNumber);

    std::string ToDocument() const;
    /// Nothing for a document that is malformed, lacks a value, has one that is not finite, or has no frames.
    static std::optional<GameRecord> FromDocument(std::string_view document);
};

} // namespace velk
