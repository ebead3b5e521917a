// The short, seeded form of what scripts/fuzz.sh does at length.

#include <gtest/gtest.h>

#include "fuzz/targets.h"
#include "platform/core/random.h"
#include "support/frames.h"

namespace velk {
namespace {

std::string Mangled(std::string_view sample, Random& random) {
    constexpr std::string_view kScraps[] = {"",  "-",  "0", "2147483647", "1e38", "nan", ";",   "|",
                                            ",", "\"", "[", "{",          "<",    "\n",  "\xff"};
    std::string text(sample);
    // The length is read again for each edit because the one before may have changed it. A
    // position equal to the length appends, and replace cuts short a count that runs past the end.
    for (int edits = random.Range(1, 4); edits > 0; --edits)
        text.replace(random.Range(0, static_cast<int>(text.size())), random.Range(0, 3),
                     kScraps[random.Next() % std::size(kScraps)]);
    return text;
}

class BadInput : public testing::TestWithParam<int> {};

TEST_P(BadInput, GivesAnErrorOrADefault) {
    const FuzzTarget& target = FuzzTargets()[GetParam()];
    const CapturedLog log;
    // The untouched sample must pass without an error, or the mangled ones would test little
    // beyond the first check of the parser.
    target.feed(target.sample);
    EXPECT_THAT(log.errors, testing::IsEmpty());

    // The fixed seed gives the same texts on each run. Errors in the log are fine from here on;
    // only an exception fails the test, and the message shows the text that caused it.
    Random random(1);
    for (int round = 0; round < 300; ++round) {
        const std::string text = Mangled(target.sample, random);
        ASSERT_NO_THROW(target.feed(text)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(, BadInput, testing::Range(0, static_cast<int>(FuzzTargets().size())),
                         [](const auto& info) { return FuzzTargets()[info.param].name; });

} // namespace
} // namespace velk
