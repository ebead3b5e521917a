#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace velk {

/// Adds up the real time spent in the foreground since the game was installed, and announces fixed marks on the way.
class EconomyPlayTimeTimer : public Component {
public:
    /// Minutes or hours.
    static constexpr std::array<std::string_view, 21> playTimeTriggerValues = {
        "m00", "m05", "m10", "m15", "m30", "m45", "m60", "m90", "h02", "h03", "h04",
        "h05", "h07", "h10", "h15", "h20", "h30", "h45", "h60", "h80", "h99"};

    Event<const std::string&> PlayTimeTriggerEvent;

    /// Takes the stored total. The marks it has passed are not announced again.
    void Init(int tPlayTime);
    void StartTimer();
    void PauseTimer();

    int GetTotalPlayTime() const;
    int GetTotalPlayTimeInMinutes() const;
    const std::string& GetLastTimeTrigger() const { return lastTimeTrigger; }

    /// 0 for a text that is no mark.
    static int GetTimeInSecondsForTriggerValue(std::string_view triggerValue);
    /// The last mark that a play time has reached.
    static std::string GetPlayTimeFormatted(int playTimeInSeconds);

    void OnFrame() override;

private:
    static constexpr int frameResetCounter = 60;

    void AddElapsedTime();
    /// Announces at most one mark.
    void CheckTrigger();
    void FirePlayTimeTriggerEvent(const std::string& newTimeTrigger) { PlayTimeTriggerEvent.Raise(newTimeTrigger); }

    int frameCount = 0;
    bool running = false;
    double totalPlayTime = 0;
    double lastTime = 0;
    std::string lastTimeTrigger;
};

} // namespace velk
