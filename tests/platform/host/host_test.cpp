/*
 * Checks how a screen size is read, brought into a supported shape and fitted into a window, and
 * that the log file stays within its size by giving up its oldest lines.
 */
#include <gtest/gtest.h>

#include "platform/host/log_file.h"
#include "platform/host/screen_size.h"
#include "platform/storage/files.h"
#include "support/frames.h"
#include "support/paths.h"

namespace velk {
namespace {

TEST(ScreenSizes, OnlyAWidthAndAHeightAreRead) {
    EXPECT_EQ(ScreenSize::Parse("800x600").value().height, 600);
    for (const char* text : {"", "800", "800x", "x600", "800x600x2", "0x600", "-800x600", "99999999999x600"})
        EXPECT_FALSE(ScreenSize::Parse(text)) << text;
}

TEST(ScreenSizes, APictureKeepsASupportedShapeInAnyWindow) {
    // Too narrow a shape loses height, here down to 4:3, and too wide a one loses width, here down
    // to 12:5.
    EXPECT_EQ((ScreenSize{600, 800}.Supported().height), 450);
    EXPECT_EQ((ScreenSize{4000, 1000}.Supported().width), 2400);
    // Half size fills the width of 640 and needs 360 of the height; the remaining 120 are split
    // into 60 on either side.
    const Rect picture = ScreenSize{1280, 720}.FittedInto({640, 480});
    EXPECT_EQ(picture.min, Vec2(0, 60));
    EXPECT_EQ(picture.size, Vec2(640, 360));
}

TEST(LogFile, KeepsTheLatestLinesWithinItsSize) {
    const TemporaryFolder folder;
    const LogFile log(folder / "log.txt", false);
    for (int line = 0; line < 20'000; ++line) Log::Info("{:.<100}", line);
    const std::string kept = Files::Read(folder / "log.txt").value();
    EXPECT_LE(kept.size(), LogFile::kLargestSize);
    // The line break before and the dot after each number show that the line is kept from its
    // start.
    EXPECT_THAT(kept, testing::AllOf(testing::HasSubstr("\n18000."), testing::HasSubstr("\n19999.")));
}

} // namespace
} // namespace velk
