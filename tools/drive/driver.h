#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "drive/route.h"
#include "platform/host/screen_size.h"
#include "platform/storage/json.h"

namespace velk {

class Autopilot;
class Template;
class TemporaryFolder;
class WindowlessHost;

/// The real game without a window, on a simulated clock, and the hands of a player. There is one in a process.
/// What cannot be done throws, and so does a frame in which the game itself failed.
class Driver {
public:
    struct Options {
        std::string dataFolder; ///< Empty for a fresh one, which is removed afterwards.
        std::string settingsFile;
        std::string course; ///< A level source to play alone, without menu or economy.
        ScreenSize size;
        int framesPerSecond = 60;
        std::uint64_t seed = 1;
        bool sloppy = false;
        bool recorder = false;
    };

    /// The game stands at its splash; or, with a course, the ball is ready to be steered.
    explicit Driver(Options options);
    ~Driver();

    void RunFrame();
    void Wait(double seconds);
    /// Throws when it has not come true after so many seconds.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 20);

    void Tap(std::string_view button);
    /// Positions are fractions of the screen, from the lower left. The finger rests for `hold` before it lifts.
    void Drag(Vec2 from, Vec2 to, double seconds, double hold = 0);
    void Back();
    void SetAway(bool away);
    void ShiftClock(double seconds);

    /// From the splash to the map, past the consent and the help if they show.
    void ReachMap();
    /// From the map until the ball can be steered.
    void StartLevel(int number);
    /// Steers along the route for at most so long, and returns whether the level is finished.
    bool Steer(double seconds);
    /// What the autopilot is about; empty before it has steered.
    std::string intent() const;

    void Shoot(const std::string& file);
    Json MeasureFrames(int count);

    /// Called after every frame.
    std::function<void()> afterFrame;
    /// The processor time that the game's own frames have taken, apart from the driver's work between them.
    double gameCpuSeconds = 0;

private:
    void StartCourse(const Template& level);
    void CheckFrame() const;
    void ScrollTo(int level);
    Autopilot& Pilot();

    Options options;
    std::unique_ptr<TemporaryFolder> freshFolder;
    std::unique_ptr<WindowlessHost> host;
    std::optional<Route> courseRoute;
    std::unique_ptr<Autopilot> autopilot;
};

} // namespace velk
