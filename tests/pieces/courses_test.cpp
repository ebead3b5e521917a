/*
 * Short courses, each built from one family of pieces, are driven from start to finish to show
 * that a ball can get through them by steering alone. The lines of a family are placed between a
 * common beginning and end, written to a temporary file and given to a Driver.
 */
#include "drive/driver.h"
#include "platform/storage/files.h"
#include "play/game.h"
#include "support/paths.h"
#include "support/play_test.h"

namespace velk {
namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct Family {
    const char* name;
    const char* lines;
};

/// Names the case where a test lists its parameters.
void PrintTo(const Family& each, std::ostream* out) {
    *out << each.name;
}

// Each text begins with a line break, because it is joined directly to the line of the start
// piece.
const Family kFamilies[] = {
    {"Slopes", R"(
- slope: {size: 10, climb: 3, walls: both}
- slope: {size: 10, climb: 2, turn: 45}
- slope: {size: 12, climb: -4, turn: -90, radius: 6})"},
    {"Rails", R"(
- rails: 4
- rails: {size: 8, climb: 1.5}
- rails: {size: 8, turn: -120, radius: 10, climb: -2}
- rails: 6
- rails: {size: 4, turn: 90})"},
    {"Ramps", R"(
- ramp:
- floor: {size: 20, gap: 2, drop: 2}
- ramp-curved:
- floor: {size: 20, gap: 2, drop: 2}
- ramp-circular:
- floor: {size: 20, gap: 2, drop: 2})"},
    {"Ice", R"(
- ice: {size: 8, walls: both}
- ice-slope: {size: 8, climb: -1, walls: both}
- ice: {size: 6, turn: 60, radius: 10, walls: both})"},
    {"BeltsAndVanishingSlabs", R"(
- belt: {speed: 5}
- belt: {speed: -3}
- belt-slope: {climb: 2, speed: 4}
- vanishing: {fadeTime: 1}
- vanishing: {fadeTime: 1})"},
};

class PieceCourses : public testing::TestWithParam<Family> {};

TEST_P(PieceCourses, AreFinishedByStrokesAloneWithoutAFall) {
    // The folder is declared before the driver, so it is removed only after the driver is gone.
    const TemporaryFolder folder;
    Files::Write(folder / "course.yaml", std::string("pieces:\n- floor: [4, 16]\n- start: {along: 2}") +
                                             GetParam().lines + "\n- floor: 12\n- finish:");
    Driver driver({.course = folder / "course.yaml"});
    // Counting begins once the course is loaded and covers the whole drive, so a ball that falls
    // and still finishes later fails the test.
    const Raises falls(BallBehaviour::BallWillDieEvent);
    EXPECT_TRUE(driver.Steer(60));
    EXPECT_EQ(falls.count, 0);
}

INSTANTIATE_TEST_SUITE_P(, PieceCourses, testing::ValuesIn(kFamilies),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace velk
