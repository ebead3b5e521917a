/*
 * Pins down the helpers for numbers, text, screens, colours, boxes, layers and folders, mostly
 * through tables of inputs and expected results. The screen helpers take no size as an argument
 * but read the static Screen fields, so a test sets these before each call. The text helpers are
 * held to exact strings and to what they return for malformed input.
 */
#include "util/utils.h"

#include <filesystem>
#include <locale>

#include "platform/core/screen.h"
#include "platform/storage/files.h"
#include "support/frames.h"
#include "support/paths.h"

namespace velk::Zemlorak::Utils {
namespace {

TEST(Rounding, ATieGoesToTheEvenNeighbour) {
    for (const auto& [number, decimals, rounded] : {std::tuple{2.5f, 0, 2.f},
                                                    {3.5f, 0, 4.f},
                                                    {-2.5f, 0, -2.f},
                                                    {1.125f, 2, 1.12f},
                                                    {1.375f, 2, 1.38f},
                                                    {1.126f, 2, 1.13f}})
        EXPECT_EQ(RoundFloat(number, decimals), rounded) << number;
}

TEST(Rounding, ATimeSplitsAsAStopwatchShowsIt) {
    using Split = std::array<int, 3>;
    // The parts are minutes, seconds and hundredths. 59.999 has to carry into a full minute
    // instead of showing 60 seconds, and 0.29, which a float holds only nearly, must not drop to
    // 28.
    for (const auto& [time, expected] :
         {std::pair{65.304f, Split{1, 5, 30}}, {59.999f, {1, 0, 0}}, {0.29f, {0, 0, 29}}, {3599.99f, {59, 59, 99}}}) {
        Split split;
        GetSplitedTime(time, split[0], split[1], split[2]);
        EXPECT_EQ(split, expected) << time;
    }
}

TEST(TextCodecs, VectorsAreWrittenWithAPointInEveryLocaleAndReadWithACommaToo) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet, so the bare new needs no delete.
    std::locale::global(std::locale(std::locale::classic(), new DecimalComma));

    EXPECT_EQ(Vector3ToString({1, 2.5f, -3}, 2), "1.00;2.50;-3.00");
    EXPECT_EQ(QuaternionToString(Quat(0.8f, 0, 0.6f, 0), 1), "0.8;0.0;0.6;0.0");
    EXPECT_EQ(StringToVector3("1,5;2.5;-3"), Vec3(1.5f, 2.5f, -3));
    EXPECT_EQ(StringToQuaternion("0,8;0;0,6;0"), Quat(0.8f, 0, 0.6f, 0));
}

TEST(TextCodecs, AMalformedVectorIsLoggedAndNeutral) {
    const CapturedLog log;
    // The same texts go to both readers, so none of them holds exactly three or exactly four good
    // numbers.
    for (const std::string text : {"", "1;2", "1;2;3;4;5", "1;;3", "1;2;3x", "1;nan;3"}) {
        EXPECT_EQ(StringToVector3(text), Vec3()) << text;
        // Has to come before the quaternion is read, which may add a line of its own to the log.
        EXPECT_EQ(log.lines.back(), "StringToVector3 Failed:" + text);
        EXPECT_EQ(StringToQuaternion(text), Quat()) << text;
    }
}

TEST(TextCodecs, DurationsSurviveTheirTextAndABadOneSpoilsOnlyItself) {
    // The fields are days, hours, minutes, seconds and, if there is a fifth, milliseconds.
    const std::vector<TimeSpan> spans{{1, 2, 3, 4}, {1, 2, 3, 4, 500}, {0, -1, -30, 0}};
    EXPECT_EQ(EncodeTimeSpanList(spans, '|'), "1,2,3,4|1,2,3,4,500|0,-1,-30,0");

    std::vector<TimeSpan> read;
    // Overflowing fields are carried: 26 hours make 1 day and 2 hours, and -90 minutes make -1
    // hour and -30 minutes. In the entry of six fields the last two count for nothing, and the
    // empty entry between the bars is skipped.
    EXPECT_TRUE(DecodeTimeSpanList("0,26,3,4,9,ignored||1,2,3,4,500|0,0,-90,0", read, '|'));
    EXPECT_EQ(read, spans);
    // The short entry and the one with a letter are dropped and make the result false, but the
    // good one between them is kept. What the list held before is replaced.
    EXPECT_FALSE(DecodeTimeSpanList("1,2,3|1,2,3,4|1,2,x,4", read, '|'));
    EXPECT_EQ(read, std::vector{spans[0]});
    EXPECT_TRUE(DecodeTimeSpanList("", read, '|'));
    EXPECT_TRUE(read.empty());
}

TEST(TouchScreen, ADragIsScaledAndLimitedByTheScreensRealSize) {
    const struct {
        int height;
        float dpi, fps, multiplier, limit;
    } cases[] = {
        {750, 326, 60, 1, 150},  {750, 326, 30, 1, 300},    {1500, 326, 60, 1, 150 / 1.66f},
        {1500, 163, 120, 2, 75}, {1500, 0, 60, 0.5f, 1000}, {375, 100, 60, 2, 1000},
    };
    // At densities 326 and 163 the multiplier is 326 / dpi; at 0 and 100 it is 750 / height, so
    // 0.5 for 1500, and the limit is 1000. Half the frame rate doubles the limit from 150 to 300,
    // since a finger moves twice as far in a frame.
    for (const auto& [height, dpi, fps, multiplier, limit] : cases) {
        Screen::height = height;
        Screen::dpi = dpi;
        EXPECT_FLOAT_EQ(GetScreenTouchMultiplier(), multiplier) << height << " at " << dpi;
        EXPECT_NEAR(GetScreenTouchLimit(true, fps), limit, 0.01f) << height << " at " << dpi;
    }
}

TEST(DeviceClass, TheShapeAndSizeOfTheScreenChooseTheSuffix) {
    // Both tablet rows have the shape 4:3 and differ only in size. A ratio of 1.7 still gets a
    // suffix, while 1.6 fits none and yields an empty one.
    for (const auto& [width, height, suffix, multiplier] : {std::tuple{480, 320, "~iphone", "@1x"},
                                                            {1024, 768, "~ipad", "@2x"},
                                                            {2048, 1536, "~ipad@2x", "@4x"},
                                                            {1700, 1000, "~iphone5@2x", "@2x"},
                                                            {1600, 1000, "", "@1x"}}) {
        Screen::width = width;
        Screen::height = height;
        EXPECT_EQ(getFileNameDeviceSuffix(), suffix);
        EXPECT_EQ(NO_USE_getFileNameMultiplierDeviceSuffix(), multiplier);
        // The suffix is cut out before the extension, and a name without one stays as it is.
        EXPECT_EQ(stripFileNameDeviceSuffix(fmt::format("sky{}.png", suffix)), "sky.png");
    }
}

TEST(Colors, TheyConvertAndBlend) {
    // Hue 150 lies half way from green at 120 to cyan at 180, hence half of blue.
    EXPECT_EQ(ColorFromHSV(150, 1, 1), (Color{0, 1, 0.5f}));
    EXPECT_EQ(ColorFromHSV(330, 1, 1), (Color{1, 0, 0.5f}));
    // Each channel goes that fraction of its way to 1, so 0.5 becomes 0.75, and alpha is kept. An
    // amount of 2 leaves the colour unchanged.
    EXPECT_EQ(lightenColor({0, 0.5f, 1, 0.3f}, 0.5f), (Color{0.5f, 0.75f, 1, 0.3f}));
    EXPECT_EQ(lightenColor({0, 0.5f, 1}, 2), (Color{0, 0.5f, 1}));
    EXPECT_EQ(HexToColor("0aFF10"), (ByteColor{10, 255, 16}));
    EXPECT_EQ(ColorToHex({10, 255, 16}), "0AFF10");
    EXPECT_THROW(HexToColor("0aFF1"), std::invalid_argument);
}

TEST(Boxes, OneIsAlignedAgainstAnotherOnOneAxisOnly) {
    // Each box is a centre and its half sizes. Along x the large one spans 6 to 14, so the small
    // one, with a half size of 1, is centred at 5 when outside on the left and at 13 when inside
    // on the right.
    const Bounds small{{1, 2, 3}, {1, 0.5f, 2}}, large{{10, 20, 30}, {4, 5, 6}};
    EXPECT_EQ(GetPositionAlignXLeftOut(small, large), Vec3(5, 2, 3));
    EXPECT_EQ(GetPositionAlignYLeftIn(small, large), Vec3(1, 15.5f, 3));
    EXPECT_EQ(GetPositionAlignZCenter(small, large), Vec3(1, 2, 30));
    EXPECT_EQ(GetPositionAlignXRightIn(small, large), Vec3(13, 2, 3));
    EXPECT_EQ(GetPositionAlignZRightOut(small, large), Vec3(1, 2, 38));
}

TEST(Boxes, AQuarterTurnKeepsThemOnTheGrid) {
    // Widths of 1 and 2 change places, which would move the edges off their grid lines, so the
    // centre shifts by half a unit: x then spans -0.5 to 1.5 and z 0 to 1. Widths of 1 and 3,
    // below, need no shift.
    EXPECT_TRUE(AreEqualBounds(Rotate90Bounds({{}, {0.5f, 1, 1}}, {0, 90, 0}), {{0.5f, 0, 0.5f}, {1, 1, 0.5f}}));
    EXPECT_TRUE(AreEqualBounds(Rotate90Bounds({{}, {0.5f, 1, 1.5f}}, {0, 90, 0}), {{}, {1.5f, 1, 0.5f}}));
}

TEST(Layers, EveryLayerUpToTheLastCanBeInAMask) {
    SceneObject& object = SceneObject::Create("Object");
    // Layer 31 is the top bit of a 32-bit mask, the sign bit if it is taken as signed.
    for (const int layer : {0, 11, 31}) {
        object.setLayer(layer);
        EXPECT_TRUE(IsInLayerMask(object, LayerMask::Of(layer))) << layer;
        EXPECT_FALSE(IsInLayerMask(object, {~LayerMask::Of(layer).bits})) << layer;
    }
}

TEST(DirectoryListing, FoldersComeBeforeFiles) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder / "top/below");
    // A megabyte is a million bytes here, so 2500 bytes print as 0.0025. The name "a" would sort
    // before "below", which shows that folders really come first.
    Files::Write(folder / "top/a", std::string(2500, 'x'));
    EXPECT_EQ(ListDirectory(folder / "top"),
              "\ttop : files size = 0.0025 MB\n\t\tbelow : files size = 0.0000 MB\n\t\ta : size = 0.0025 MB\n");
}

} // namespace
} // namespace velk::Zemlorak::Utils
