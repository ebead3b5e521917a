/*
 * Times how long a numbered level takes to load, instantiate and get through its first two frames,
 * with one benchmark argument for each level.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/globals.h"
#include "author/course.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "play/level_controller.h"

namespace velk {
namespace {

/// From the baked file to the first physics step: loading, converting and merging.
void LevelStart(benchmark::State& state) {
    // The number is padded to two digits, so argument 7 asks for "Level.07".
    const std::string resource = LevelResourceOf(fmt::format("Level.{:02}", state.range(0)));
    for (auto _ : state) {
        const auto level = Template::Load(resource);
        if (!level) return state.SkipWithError("there is no such level");
        level->Instantiate().Get<LevelController>()->StartLevel();
        Scene::RunFrame(0);
        Scene::RunFrame(Time::kDefaultStep);
        // Clearing stays off the clock, but each pass needs it so that the next level starts in an
        // emptied scene.
        state.PauseTiming();
        Scene::Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(LevelStart)->DenseRange(1, Globals::levelsCount)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velk
