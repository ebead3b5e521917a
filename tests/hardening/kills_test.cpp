/*
 * A child process spends lives and saves without end until the test kills it at a random moment;
 * the next child then reports what it could load from the same folder. The two processes talk
 * through a Progress in shared memory, which outlives each child.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "economy/economy.h"
#include "platform/core/random.h"
#include "platform/storage/data_folder.h"
#include "support/frames.h"
#include "support/long_form.h"
#include "support/paths.h"

namespace velk {
namespace {

/// What a process that is about to be killed lets the test see.
struct Progress {
    std::atomic<int> found, saved;
    std::atomic<bool> isSaving, isDamaged;
};

/// Each save holds one more life spent than the one before, in a counter that has no cap.
[[noreturn]] void SpendAndSaveForEver(const std::string& folder, Progress& progress) {
    const CapturedLog log;
    DataFolder::Open(folder);
    SceneObject::Create("Economy").Add<Economy>();
    RunFrames(1);
    // This is written before found, because the test takes a found of 0 or more as the sign that
    // loading is over.
    progress.isDamaged = !log.errors.empty();
    progress.found = progress.saved = Economy::totalLivesSpent();
    for (;;) {
        progress.isSaving = true;
        // Topping up keeps a life at hand, so each round really raises the counter.
        if (Economy::lives() < 2) Economy::AddLives(100);
        Economy::ConsumeLife();
        Economy::Save();
        // A kill between the end of the save and this line leaves saved one behind the file, which
        // is why the test allows a difference of 1.
        progress.saved = Economy::totalLivesSpent();
        progress.isSaving = false;
        usleep(200);
    }
}

TEST(Kills, TheNextStartHasTheLastFinishedSaveOrTheOneUnderWay) {
    const TemporaryFolder folder;
    Progress& progress =
        *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress();
    Random random(1);
    int killsDuringASave = 0;
    for (int round = 0; round < Rounds(30, 500); ++round) {
        // This is read before the fork, since the new child overwrites saved with what it loads.
        const int saved = progress.saved;
        progress.found = -1;
        const pid_t child = fork();
        if (child == 0) SpendAndSaveForEver(folder.path(), progress);
        while (progress.found < 0) ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "it did not start";
        usleep(random.Range(0, 20'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        killsDuringASave += progress.isSaving;
        ASSERT_FALSE(progress.isDamaged);
        // With 41 reported as saved, the next start may find 41 or 42; 40 would be a lost save.
        ASSERT_THAT(progress.found - saved, testing::AnyOf(0, 1)) << "in round " << round;
    }
    std::printf("%d kills came during a save\n", killsDuringASave);
    EXPECT_GT(progress.saved, 0);
}

} // namespace
} // namespace velk
