// The game keeps much static state, so every test gets a process of its own: CTest starts one for each, and when
// several are asked for by hand this program forks for each.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/failures.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace {

/// Fails a test in which a hook, routine or tween threw, and leaves nothing for the static destructors.
class SceneGuard : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        velk::Scene::Clear();
        velk::Resources::Clear();
        EXPECT_EQ(velk::Failures::Take(), 0) << "something threw inside a frame; see the log";
    }
};

/// Says only what went wrong.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) return;
        std::printf("%s:%d: %s\n", result.file_name() ? result.file_name() : "", result.line_number(),
                    result.message());
    }
};

/// The tests that the filter selects. Asking for no repetitions applies it without running any.
std::vector<std::string> SelectedTests() {
    const int repeat = GTEST_FLAG_GET(repeat);
    GTEST_FLAG_SET(repeat, 0);
    [[maybe_unused]] const int nothingRan = RUN_ALL_TESTS();
    GTEST_FLAG_SET(repeat, repeat);

    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s)
        for (int t = 0; t < all.GetTestSuite(s)->total_test_count(); ++t)
            if (const testing::TestInfo& test = *all.GetTestSuite(s)->GetTestInfo(t); test.should_run())
                names.push_back(std::string(test.test_suite_name()) + "." + test.name());
    return names;
}

bool PassesAlone(const std::string& name) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        GTEST_FLAG_SET(filter, name);
        std::exit(RUN_ALL_TESTS());
    }
    int status = 1;
    waitpid(child, &status, 0);
    std::printf("%s %s\n", status == 0 ? "ok    " : "FAILED", name.c_str());
    return status == 0;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
    listeners.Append(new SceneGuard);

    const std::vector<std::string> names = SelectedTests();
    if (names.size() == 1) return RUN_ALL_TESTS();
    const auto passed = std::ranges::count_if(names, PassesAlone);
    std::printf("%td of %zu tests passed\n", passed, names.size());
    return !names.empty() && passed == std::ssize(names) ? 0 : 1;
}
