/*
 * Turns the command line into options for the window and the runtime, then starts the program and
 * runs it until the host returns. The options are bound by reference to the structs, so parsing
 * must be over before the host is built from them. The exit code is 0 after a normal run and 1
 * when an exception ends it.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/host/window_host.h"
#include "platform/scene/template.h"
#include "ui/tutorial/tutorial_interface.h"

int main(int argc, char** argv) {
    using namespace velk;
    Window::Options window{.title = "Velkorinth", .icon = "Icon"};
    Runtime::Options runtime;

    CLI::App app(
        "Steer a ball along 54 courses in the sky: drag anywhere to push it. Escape goes back, F11 fills the screen.");
    app.set_version_flag("--version", "Velkorinth " VELK_VERSION);
    // When the text does not parse as a size, the thrown ValidationError makes CLI11 report it,
    // and the program ends instead of opening at the default size.
    app.add_option_function<std::string>(
           "--size",
           [&](const std::string& text) {
               const auto size = ScreenSize::Parse(text);
               if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
               window.size = *size;
           },
           "The window's size")
        ->type_name("WxH");
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    app.add_option("--data-dir", runtime.dataFolder, "Where progress is kept")->type_name("DIR");
    app.add_option("--settings", runtime.settingsFile, "Settings of the online services")->type_name("FILE");
    app.add_flag("--verbose", runtime.echoLog, "Echo the log to the terminal");
    app.add_flag("--recorder", TutorialInterface::showsRecorder, "Show the REC and PLAY buttons during levels");
    // This macro returns from main by itself, both on a bad argument and after printing the help
    // or the version, so nothing below it runs in those cases.
    CLI11_PARSE(app, argc, argv);

    try {
        const auto boot = Resources::Require<Template>("Boot");
        WindowHost host(window, runtime);
        boot->Instantiate();
        host.Run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
