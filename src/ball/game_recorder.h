#pragma once

#include <string>

#include "ball/game_record.h"
#include "platform/scene/component.h"
#include "util/touch_state.h"

namespace velk {

struct XmlElement;

/// Records the ball and the player's flicks, step by step, into a file in the data folder.
class GameRecorder : public Component {
public:
    /// Names the file after the current level. It runs whenever the component is enabled.
    void Init();
    void StartRecording();
    /// Returns whether a record was saved. If it cannot be, that is logged and the earlier file stays.
    bool StopRecording();

    static Vec3 ConvertTouchPosToScreenRelative(Vec3 touchPos);
    static void CreateAttribute(XmlElement& parentXmlNode, std::string attributeName, std::string attributeValue);
    int recordFrameCount() const { return static_cast<int>(record.frames.size()); }

    void OnEnable() override { Init(); }
    void OnDisable() override { isRecording = false; }
    void OnStep() override;

    bool isRecording = false;
    std::string fileName;
    std::string filePath; ///< Of that file, in the data folder.

private:
    void NoteTouch(Zemlorak::Utils::TouchState state, Vec3 position);

    GameRecord record;
    // The flick under way.
    bool tempFlickBegan = false;
    Vec3 tempTouchStart;
    int tempTouchStartFrame = 0;
};

} // namespace velk
