/*
 * Drives the game by a script of text commands. RunLine looks up the first word of a line in
 * kCommands and passes what follows as Arguments to that command, which acts on the driver or
 * monkey of the Stage. Errors travel as exceptions up to RunScript, which adds the line's number
 * and text and so ends the script.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

#include "drive/monkey.h"
#include "drive/observation.h"
#include "platform/scene/scene.h"
#include "ui/generic_dialog.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

// Longer than any level's one-point time.
constexpr double kLongestRun = 600;

/// What follows a command's word.
class Arguments {
public:
    explicit Arguments(std::istream& line) : line(line) {}

    // The type follows from the bound: Number() reads a double, Number(1) an int and Number(-1.f)
    // a float.
    template <class T = double>
    T Number(T lowest = 0) {
        T number{};
        if (!(line >> number) || number < lowest)
            throw std::runtime_error(fmt::format("expected a number of at least {}", lowest));
        return number;
    }
    // Braces make sure that x is read before y, which the arguments of a plain call would not.
    Vec2 Point() { return {Number(-1.f), Number(-1.f)}; }
    /// To the end of the line, so a name may hold blanks.
    std::string Rest() {
        std::string rest;
        std::getline(line >> std::ws, rest);
        // Cuts blanks at the end, and the carriage return of a file with Windows line ends. If
        // nothing is left, the position is npos, and adding 1 wraps it to 0, which gives an empty
        // string.
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }
    // Skips blanks first, so those at the end of a line do not count as an argument.
    bool isOver() { return (line >> std::ws).eof(); }

private:
    std::istream& line;
};

struct Stage {
    Driver driver;
    Monkey monkey;
    std::ostream& out;

    // std::endl flushes, so a program reading the output gets each result at once.
    void Print(const Json& json) { out << json.ToString() << std::endl; }
};

void Drag(Stage& stage, Arguments& given) {
    const Vec2 from = given.Point(), to = given.Point();
    stage.driver.Drag(from, to, given.Number());
}

void RunAutopilot(Stage& stage, Arguments& given) {
    // With a limit given, running out of time is no error. Without one, the level must be
    // finished.
    if (!given.isOver()) return void(stage.driver.Steer(given.Number()));
    if (!stage.driver.Steer(kLongestRun)) throw std::runtime_error("the level was not finished");
}

/// Opens one of the menu's dialogs by its name, as no player could, for pictures of those that nothing opens.
void OpenDialog(Stage& stage, Arguments& given) {
    const std::string name = given.Rest();
    UserInterface& ui = *UserInterface::GetInstance();
    for (GenericDialog* dialog : ui.object().GetAllBelow<GenericDialog>(true))
        if (dialog->object().name() == name) {
            ui.OpenModalDialog(dialog, false, true);
            return stage.driver.Wait(1);
        }
    throw std::runtime_error("there is no such dialog");
}

const std::map<std::string, void (*)(Stage&, Arguments&)> kCommands{
    {"wait", [](Stage& stage, Arguments& given) { stage.driver.Wait(given.Number()); }},
    {"tap", [](Stage& stage, Arguments& given) { stage.driver.Tap(given.Rest()); }},
    {"drag", Drag},
    {"back", [](Stage& stage, Arguments&) { stage.driver.Back(); }},
    {"background", [](Stage& stage, Arguments&) { stage.driver.SetAway(true); }},
    {"foreground", [](Stage& stage, Arguments&) { stage.driver.SetAway(false); }},
    {"clock", [](Stage& stage, Arguments& given) { stage.driver.ShiftClock(given.Number(-1e12)); }},
    {"map", [](Stage& stage, Arguments&) { stage.driver.ReachMap(); }},
    {"level", [](Stage& stage, Arguments& given) { stage.driver.StartLevel(given.Number(1)); }},
    {"autopilot", RunAutopilot},
    {"monkey", [](Stage& stage, Arguments& given) { stage.monkey.Play(given.Number(0)); }},
    {"open", OpenDialog},
    {"shot", [](Stage& stage, Arguments& given) { stage.driver.Shoot(given.Rest()); }},
    {"frames", [](Stage& stage, Arguments& given) { stage.Print(stage.driver.MeasureFrames(given.Number(1))); }},
    {"state", [](Stage& stage, Arguments&) { stage.Print(Observation::State()); }},
};

void RunLine(Stage& stage, const std::string& text) {
    std::istringstream line(text);
    std::string word;
    // Blank lines and comments do nothing, but still count in the line numbers.
    if (!(line >> word) || word.starts_with('#')) return;
    const auto command = kCommands.find(word);
    if (command == kCommands.end()) throw std::runtime_error("unknown command");
    Arguments given(line);
    command->second(stage, given);
    // Only the command knows how much it reads, so this check comes after it has run and its
    // effects stay.
    if (!given.isOver()) throw std::runtime_error("too many arguments");
}

} // namespace

void RunScript(const Driver::Options& options, std::istream& script, std::ostream& out) {
    // Members are initialised in order, so the driver already exists when the monkey is built from
    // it.
    Stage stage{Driver(options), Monkey(stage.driver, options.seed), out};
    std::string text;
    // Asks about quitting first, so no further line is read once the game has quit.
    for (int number = 1; !Scene::quitRequested() && std::getline(script, text); ++number) {
        try {
            RunLine(stage, text);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, text, error.what()));
        }
    }
}

} // namespace velk
