/*
 * Runs Xvfb as a child process and points this process's environment at it.
 */
#include "support/virtual_display.h"

#include <fmt/core.h>

#include <csignal>
#include <stdexcept>

namespace velk {

VirtualDisplay::VirtualDisplay(ScreenSize size) {
    // The shell prints its process id and then becomes Xvfb through exec, so the id stays valid
    // for the kill. Xvfb adds the number of the display it chose, and reading both waits until it
    // has.
    const std::string command =
        fmt::format("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 2>/dev/null", size.width, size.height);
    output = popen(command.c_str(), "r");
    int number = 0;
    if (std::fscanf(output, "%d %d", &process, &number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
}

VirtualDisplay::~VirtualDisplay() {
    // The signal comes first, because pclose waits for the process to end.
    kill(process, SIGTERM);
    pclose(output);
}

} // namespace velk
