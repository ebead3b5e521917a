/*
 * Plays the game frame by frame through the input feed, and reads from Observation what the screen
 * offers. Whatever runs a frame here goes on to CheckFrame, so a failure inside the game surfaces
 * as an exception from the call that ran the frame. Gestures put an event in the feed and run a
 * frame before the next one. The longer errands are built of them and depend on order: ReachMap
 * leads to the map on which StartLevel begins, and Steer needs a level in play.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <ctime>

#include "app/globals.h"
#include "author/course.h"
#include "drive/autopilot.h"
#include "drive/observation.h"
#include "drive/temporary_folder.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_survey.h"
#include "platform/core/failures.h"
#include "platform/core/screen.h"
#include "platform/core/stopwatch.h"
#include "platform/host/windowless_host.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "play/game.h"
#include "ui/generic_dialog.h"
#include "ui/tutorial/tutorial_interface.h"

namespace velk {
namespace {

constexpr int kFinger = 0;

std::string LevelButton(int level) {
    return fmt::format("button level {}", level);
}

/// Of two with one name, the one in front.
std::optional<CanvasSurvey::Pressable> FindPressable(std::string_view button) {
    // A match does not end the loop, so the last one wins, which relies on the survey listing
    // buttons from back to front.
    std::optional<CanvasSurvey::Pressable> found;
    for (const auto& pressable : CanvasSurvey::Buttons())
        if (pressable.button->object().name() == button) found = pressable;
    return found;
}

bool IsGrowing(const GenericDialog* dialog) {
    return dialog && dialog->isLive() && dialog->scaleWithAlpha && !dialog->isClosing() && dialog->alpha < 1;
}

} // namespace

Driver::Driver(Options given) : options(std::move(given)) {
    // Laying a course out takes the whole scene, so it comes before the game.
    std::optional<Course> course;
    if (!options.course.empty()) course = BuildCourse(options.course);
    // The folder must exist before the host is given its path. As freshFolder is declared ahead of
    // host, it is also destroyed after it, so the host is gone before its folder is removed.
    if (options.dataFolder.empty()) options.dataFolder = (freshFolder = std::make_unique<TemporaryFolder>())->path();
    host = std::make_unique<WindowlessHost>(
        options.size, options.framesPerSecond,
        Runtime::Options{.dataFolder = options.dataFolder, .settingsFile = options.settingsFile, .seed = options.seed});
    if (course) {
        courseRoute = RouteOfCourse(options.course, course->pieces);
        StartCourse(*course->level);
    } else {
        TutorialInterface::showsRecorder = options.recorder;
        Resources::Require<Template>("Boot")->Instantiate();
    }
}

Driver::~Driver() = default;

/// Without an economy, the game starts by itself whatever stands in the scene as "LEVEL".
void Driver::StartCourse(const Template& level) {
    Renderer::skybox = Resources::Require<Material>("Materials/_Skybox/Skybox 2");
    for (const char* name : {"Audio", "_GAME_"}) Resources::Require<Template>(name)->Instantiate();
    level.Instantiate().setName("LEVEL");
    Globals::appState = AppState::game;
    WaitUntil(Observation::CanSteer, "the course to start");
}

void Driver::RunFrame() {
    const std::clock_t start = std::clock();
    host->RunFrame();
    // Added up before CheckFrame, so that the work of afterFrame is left out. The drawn frames of
    // Shoot and MeasureFrames are not counted.
    gameCpuSeconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    CheckFrame();
}

void Driver::CheckFrame() const {
    if (Failures::Take() > 0) throw std::runtime_error("the game failed within a frame");
    if (afterFrame) afterFrame();
}

// Runs whole frames, rounding up. The margin absorbs rounding errors: with frames of 1/60 s, 0.3 s
// takes 18 frames, and a tiny remainder does not add a nineteenth.
void Driver::Wait(double seconds) {
    for (double left = seconds; left > 1e-6 && !Scene::quitRequested(); left -= host->frameLength()) RunFrame();
}

// The condition is tested ahead of the deadline: if it holds already, no frame runs, and if it
// comes true in the very frame that passes the deadline, that still counts.
void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    for (const double deadline = Time::Real() + seconds; !condition(); RunFrame())
        if (Time::Real() > deadline)
            throw std::runtime_error(fmt::format("waited in vain for {}: {}", what, Observation::State().ToString()));
}

void Driver::Tap(std::string_view button) {
    const auto found = FindPressable(button);
    if (!found)
        throw std::runtime_error(fmt::format("no button \"{}\" can be pressed; there are: {}", button,
                                             fmt::join(Observation::Buttons(), ", ")));
    // In a dialog that is still growing, the button would slide from under the finger.
    const GenericDialog* dialog = found->button->object().GetAbove<GenericDialog>();
    WaitUntil([=] { return !IsGrowing(dialog); }, "the dialog to open");
    // Looked up again, because the button may have moved while the dialog grew; if it cannot be
    // found any more, the place found first is used.
    const Vec2 center = FindPressable(button).value_or(*found).center;
    InputFeed::FingerDown(kFinger, center);
    RunFrame();
    InputFeed::FingerUp(kFinger, center);
    RunFrame();
    // The end of a stroke that came just before may have held the tap up.
    while (!InputFeed::isDrained() && !host->isAway() && !Scene::quitRequested()) RunFrame();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds, double hold) {
    InputFeed::FingerDown(kFinger, from * Screen::size());
    RunFrame();
    // At least one move, even for a drag of no duration. At 60 frames per second, 0.2 s gives 12
    // moves, and the last, at 12/12, lands on `to`.
    const int frames = std::max(RoundToInt(seconds / host->frameLength()), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::FingerMove(kFinger,
                              Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)) * Screen::size());
        RunFrame();
    }
    Wait(hold);
    InputFeed::FingerUp(kFinger, to * Screen::size());
    RunFrame();
}

void Driver::Back() {
    InputFeed::KeyDown(Key::Back);
    RunFrame();
    InputFeed::KeyUp(Key::Back);
    RunFrame();
}

void Driver::SetAway(bool away) {
    host->SetAway(away);
    RunFrame();
}

void Driver::ShiftClock(double seconds) {
    host->ShiftUtcClock(seconds);
}

void Driver::ReachMap() {
    WaitUntil([] { return Globals::appState == AppState::menu; }, "the boot to end");
    Wait(1);
    if (Observation::CanPress("toggleAge")) {
        for (const std::string& button : Observation::Buttons())
            if (button.starts_with("toggle")) Tap(button);
        Tap("buttonOk");
        Wait(1);
    }
    constexpr int kMostDialogs = 4;
    // The bound keeps a dialog that ignores Back from holding the loop for ever; the wait below
    // then decides whether the map was reached.
    for (int i = 0; i < kMostDialogs && !Observation::Dialogs().empty(); ++i) {
        Back();
        Wait(0.5);
    }
    WaitUntil(Observation::IsOnMap, "the map");
}

void Driver::ScrollTo(int level) {
    constexpr int kMostDrags = 40;
    for (int drags = 0; !Observation::CanPress(LevelButton(level)); ++drags) {
        if (drags == kMostDrags) throw std::runtime_error(fmt::format("the map has no level {}", level));
        bool isFurtherOn = false;
        // The buttons in view tell which way to go. If one of an earlier level can be pressed, the
        // wanted one lies further on and the finger drags from right to left, otherwise the other
        // way. Looking for level 12 with 5 to 8 in view, the search stops at 5 and moves on.
        for (int earlier = 1; earlier < level && !isFurtherOn; ++earlier)
            isFurtherOn = Observation::CanPress(LevelButton(earlier));
        const Vec2 left(0.25f, 0.5f), right(0.75f, 0.5f);
        Drag(isFurtherOn ? right : left, isFurtherOn ? left : right, 0.2, 0.3);
        // Long enough to spring back from beyond an end; a tap would only stop the map until then.
        Wait(0.8);
    }
}

void Driver::StartLevel(int number) {
    if (number < 1 || number > Globals::levelsCount)
        throw std::runtime_error(fmt::format("there is no level {}", number));
    WaitUntil(Observation::IsOnMap, "the map with no dialog open", 5);
    ScrollTo(number);
    Tap(LevelButton(number));
    // Tap throws at once when a button is missing, so the dialog gets time to appear first.
    Wait(0.3);
    Tap(Observation::CanPress("buttonPlay") ? "buttonPlay" : "buttonPlayWildcard");
    WaitUntil(Observation::CanSteer, "the level to start");
}

Autopilot& Driver::Pilot() {
    SceneObject* level = Game::level();
    if (!level) throw std::runtime_error("no level is being played");
    // The pilot keeps its progress between calls for as long as the same level object is in play;
    // another object gets a new pilot. The route of a course takes precedence over that of the
    // level's number.
    if (!autopilot || !autopilot->Plays(*level)) {
        const Autopilot::Options limits{static_cast<float>(host->frameLength()), options.sloppy, options.seed};
        autopilot = std::make_unique<Autopilot>(courseRoute ? *courseRoute : RouteOfLevel(Game::currentLevelNumber),
                                                *level, limits);
    }
    return *autopilot;
}

bool Driver::Steer(double seconds) {
    Autopilot& pilot = Pilot();
    const double deadline = Time::Real() + seconds - 1e-6;
    while (Game::gameState != GameState::Finished && Time::Real() < deadline) {
        if (pilot.isStuck() && Observation::CanPress("buttonReset")) {
            // The lift gets a frame of its own, so that the stroke has ended before the tap on
            // reset puts a finger down.
            pilot.LetGo();
            RunFrame();
            Tap("buttonReset");
        }
        pilot.Steer();
        RunFrame();
    }
    pilot.LetGo();
    return Game::gameState == GameState::Finished;
}

std::string Driver::intent() const {
    return autopilot ? autopilot->intent() : "";
}

void Driver::Shoot(const std::string& file) {
    host->RunAndDrawFrame().Read().WritePng(file);
    CheckFrame();
}

Json Driver::MeasureFrames(int count) {
    std::vector<double> milliseconds;
    int drawCalls = 0;
    for (int frame = 0; frame < count; ++frame) {
        const Stopwatch stopwatch;
        host->RunAndDrawFrame();
        milliseconds.push_back(stopwatch.seconds() * 1000);
        drawCalls = std::max(drawCalls, Renderer::drawCalls());
        CheckFrame();
    }
    std::ranges::sort(milliseconds);
    // Each percentile is an index into the sorted times, rounded down: with 200 frames the median
    // is at 99 and p99 at 197. The count must be at least 1, or there is nothing to index.
    const auto percentile = [&](int share) {
        return std::round(milliseconds[(count - 1) * std::int64_t{share} / 100] * 1000) / 1000;
    };
    return Json::Object{{"medianMs", percentile(50)}, {"p99Ms", percentile(99)}, {"drawCalls", drawCalls}};
}

} // namespace velk
