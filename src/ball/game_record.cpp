/*
 * Converts a recorded run to an XML document and back, and builds the names under which records
 * are kept. Writing puts the frames and the flicks into two lists of elements with short attribute
 * names; reading looks for the same names and gives up on the whole document at the first bad
 * element. The two directions must therefore change together, or existing records stop loading.
 */
#include "ball/game_record.h"

#include <fmt/core.h>

#include "platform/storage/xml.h"
#include "util/text_codecs.h"

namespace velk {
namespace {

using namespace Zemlorak::Utils;

// Keeps the text short at the cost of rounding: 0.1234567 is stored as 0.12346.
constexpr int kDecimals = 5;

/// A missing attribute reads as the empty text, which is no number.
std::string_view TextOf(const XmlElement& element, std::string_view attribute) {
    return element.Attribute(attribute).value_or("");
}

// Appends only once all four values have parsed, so a failure never leaves a half-filled frame in
// the list.
bool ReadFrame(const XmlElement& element, std::vector<GameRecord::Frame>& frames) {
    const auto position = ParseVector3(TextOf(element, "pos"));
    const auto rotation = ParseQuaternion(TextOf(element, "rot"));
    const auto velocity = ParseVector3(TextOf(element, "vel"));
    const auto angularVelocity = ParseVector3(TextOf(element, "avel"));
    if (!position || !rotation || !velocity || !angularVelocity) return false;
    // Rounding to five decimals leaves the quaternion slightly off unit length, so it is
    // normalized again.
    frames.push_back({*position, Normalized(*rotation), *velocity, *angularVelocity});
    return true;
}

bool ReadFlick(const XmlElement& element, std::vector<GameRecord::Flick>& flicks) {
    const auto frame = ParseInt(TextOf(element, "f"));
    const auto start = ParseVector3(TextOf(element, "posS"));
    const auto end = ParseVector3(TextOf(element, "posE"));
    const auto duration = ParseFloat(TextOf(element, "dur"));
    if (!frame || !start || !end || !duration) return false;
    flicks.push_back({*frame, *start, *end, *duration});
    return true;
}

} // namespace

std::string GameRecord::FileName(std::string levelName) {
    // Removes every dot, so that the only one in the result is that of the extension.
    std::erase(levelName, '.');
    return "GameRecording_" + levelName + ".xml";
}

std::string GameRecord::TutorialName(int levelNumber) {
    // Pads to two digits, so level 7 gives "Tutorial07". The extension is left for the caller to
    // add.
    return fmt::format("Recordings/GameRecording_Tutorial{:02}", levelNumber);
}

std::string GameRecord::ToDocument() const {
    XmlElement root;
    root.name = "GameRecord";

    XmlElement& ballData = root.AddChild("BallData");
    for (const Frame& frame : frames) {
        XmlElement& element = ballData.AddChild("b");
        element.AddAttribute("pos", Vector3ToString(frame.position, kDecimals));
        element.AddAttribute("rot", QuaternionToString(frame.rotation, kDecimals));
        element.AddAttribute("vel", Vector3ToString(frame.velocity, kDecimals));
        element.AddAttribute("avel", Vector3ToString(frame.angularVelocity, kDecimals));
    }

    XmlElement& touchData = root.AddChild("TouchData");
    for (const Flick& flick : flicks) {
        XmlElement& element = touchData.AddChild("t");
        // An index into the list of frames, which ties the stroke to the ball's motion.
        element.AddAttribute("f", std::to_string(flick.frame));
        element.AddAttribute("posS", Vector3ToString(flick.start, kDecimals));
        element.AddAttribute("posE", Vector3ToString(flick.end, kDecimals));
        element.AddAttribute("dur", FloatToString(flick.duration, kDecimals));
    }
    return root.ToDocument();
}

std::optional<GameRecord> GameRecord::FromDocument(std::string_view document) {
    const auto root = XmlElement::Parse(document);
    if (!root) return std::nullopt;

    GameRecord record;
    for (const XmlElement& list : root->children)
        for (const XmlElement& element : list.children) {
            // Lists with other names are skipped without an error.
            if (list.name == "BallData" && !ReadFrame(element, record.frames)) return std::nullopt;
            if (list.name == "TouchData" && !ReadFlick(element, record.flicks)) return std::nullopt;
        }
    // Flicks may be absent, but without frames there is nothing to play.
    if (record.frames.empty()) return std::nullopt;
    return record;
}

} // namespace velk
