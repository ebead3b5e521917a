#pragma once

namespace velk {

/// Times work on the machine's own clock, for log lines and benchmarks. No rule of the game may depend on it.
class Stopwatch {
public:
    Stopwatch();
    double seconds() const;

private:
    double start;
};

} // namespace velk
