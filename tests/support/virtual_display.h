#pragma once

#include <cstdio>

#include "platform/host/screen_size.h"

namespace velk {

/// An X server, which is the display of this process and its children for as long as it lives.
class VirtualDisplay {
public:
    explicit VirtualDisplay(ScreenSize size);
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    std::FILE* output;
    int process = 0;
};

} // namespace velk
