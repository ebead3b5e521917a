#include <benchmark/benchmark.h>
#include <malloc.h>

#include "drive/driver.h"
#include "drive/observation.h"
#include "economy/economy.h"

namespace velk {
namespace {

double AllocatedMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

/// Enters a level, plays a little of it and leaves it by the pause, as a player would, all drawn.
void EnterAndLeave(Driver& game, int level) {
    game.StartLevel(level);
    game.Steer(1.5);
    game.MeasureFrames(2);
    for (const char* button : {"buttonPause", "buttonMenu"}) {
        game.WaitUntil([=] { return Observation::CanPress(button); }, button);
        game.Tap(button);
    }
    game.WaitUntil(Observation::IsOnMap, "the map");
    game.Wait(1);
    game.MeasureFrames(1);
}

/// What the heap holds more after 200 rounds of levels than after the first round.
void LongSitting(benchmark::State& state) {
    constexpr int kLevels[] = {1, 9, 17, 22, 30, 33, 40, 43, 54};
    for (auto _ : state) {
        Driver game({});
        game.ReachMap();
        Economy::AddLives(1000);
        for (const int level : kLevels) EnterAndLeave(game, level);
        const double afterFirstRound = AllocatedMegabytes();
        for (int round = 0; round < 200; ++round) EnterAndLeave(game, kLevels[round % std::size(kLevels)]);
        state.counters["growthMB"] = AllocatedMegabytes() - afterFirstRound;
    }
}
BENCHMARK(LongSitting)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace velk
