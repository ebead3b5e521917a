/*
 * Reads the command line into one `ProofOptions` and starts one of three modes: a script from
 * standard input, `prove` or `judge`. The exit code is 0 when the script ends or all levels pass,
 * and 1 when a level fails or an exception gets this far.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <numeric>

#include "app/globals.h"
#include "drive/judgement.h"
#include "drive/proof.h"
#include "drive/script.h"

/// All of them; or the one that a course's file is named after, which is 0 for any other name.
static std::vector<int> LevelsByDefault(const std::string& course) {
    // Without a slash, `rfind` gives npos, and adding 1 wraps it to 0, so a bare name is taken
    // whole. "courses/12.txt" gives 12.
    if (!course.empty()) return {std::atoi(course.substr(course.rfind('/') + 1).c_str())};
    std::vector<int> levels(velk::Globals::levelsCount);
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

int main(int argc, char** argv) {
    using namespace velk;
    ProofOptions options;
    std::string size = "1280x720";
    std::vector<int> levels;

    CLI::App app("Plays Velkorinth without a window, from a script on standard input; see docs/driver.md.");
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept; by default a fresh folder");
    app.add_option("--settings", options.settingsFile, "Settings of the online services");
    // For CLI11 an empty string means that the value is accepted.
    app.add_option("--size", size, "The screen's size")->check([](const std::string& text) {
        return ScreenSize::Parse(text) ? "" : "expected a size such as 1280x720";
    });
    app.add_option("--fps", options.framesPerSecond, "Frames in a simulated second")->check(CLI::Range(1, 1000));
    app.add_option("--seed", options.seed, "Seeds the game, the monkey and the sloppy autopilot");
    app.add_option("--course", options.course, "Play this level source alone")->check(CLI::ExistingFile);
    app.add_flag("--sloppy", options.sloppy, "The autopilot sees late and misses its strokes a little");
    app.add_flag("--recorder", options.recorder, "Show the REC and PLAY buttons");

    // The fallthrough lets the general options follow the subcommand too, as in "prove 3 --fps
    // 30". Both subcommands fill the same `levels`.
    CLI::App* prove = app.add_subcommand("prove", "Have the autopilot play levels, all by default")->fallthrough();
    prove->add_option("LEVEL", levels)->check(CLI::Range(1, Globals::levelsCount));
    prove->add_flag("--trace", options.trace, "Tell on standard error how each run goes");
    CLI::App* judge = app.add_subcommand("judge", "Hold levels against all that a level must meet")->fallthrough();
    judge->add_option("LEVEL", levels)->check(CLI::Range(1, Globals::levelsCount));
    // Returns from `main` by itself after a parse error or a request for help.
    CLI11_PARSE(app, argc, argv);
    // A size from the command line has passed the check above, so the optional holds a value here.
    options.size = *ScreenSize::Parse(size);

    try {
        if (!prove->parsed() && !judge->parsed()) {
            RunScript(options, std::cin, std::cout);
            return 0;
        }
        if (levels.empty()) levels = LevelsByDefault(options.course);
        return (judge->parsed() ? JudgeLevels(options, levels) : ProveLevels(options, levels)) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
