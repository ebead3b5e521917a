// The entry points of libFuzzer. FUZZ_TARGET names the target, and the last argument is the folder of its corpus.

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "fuzz/targets.h"
#include "platform/core/log.h"

static const velk::FuzzTarget* chosen = nullptr;

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    const char* name = std::getenv("FUZZ_TARGET");
    for (const velk::FuzzTarget& target : velk::FuzzTargets()) {
        if (!name)
            std::puts(target.name);
        else if (std::string_view(name) == target.name)
            chosen = &target;
    }
    if (!chosen) std::exit(name ? 1 : 0);
    std::ofstream(std::string((*argv)[*argc - 1]) + "/sample") << chosen->sample;
    velk::Log::SetSink([](velk::Log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    chosen->feed({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
