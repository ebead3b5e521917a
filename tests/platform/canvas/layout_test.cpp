/*
 * Checks where rectangles and letters end up, without drawing them. Small canvases are built from
 * YAML, then resized, moved or given another parent, and their corners or anchored positions are
 * compared with values worked out by hand. Text is laid out directly in a box of given width, and
 * the sizes of the results are compared with each other, so few expectations depend on the font's
 * own measures.
 */
#include <fstream>

#include "platform/canvas/font.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "support/frames.h"
#include "support/paths.h"

namespace velk {
namespace {

CanvasRect& RectOf(SceneObject& root, std::string_view name) {
    return *root.FindBelow(name)->Get<CanvasRect>();
}

TEST(CanvasRect, FollowsItsAnchorAndStretchesWithItsParent) {
    Screen::width = 1440;
    SceneObject& canvas = MakeFromYaml(R"(
name: Canvas
Canvas:
children:
  - name: Panel
    CanvasRect: {anchor: [1, 1], pivot: [1, 1], at: [-36, -68], size: [400, 200]}
    children:
      - {name: Band, active: false, CanvasRect: {stretch: x, anchor: [0.5, 0], size: [-40, 10]}}
)");
    CanvasRect& band = RectOf(canvas, "Band");
    // Measured from the canvas's middle, its top right corner is (1536, 768). The panel spans 1100
    // to 1500 and its lower edge is at 768 - 68 - 200 = 500. The size of -40 makes the band 40
    // narrower than the panel, so 1120 to 1480, and its height of 10 lies around 500. It is
    // inactive and still has to follow.
    EXPECT_THAT(band.WorldCorners()[0], IsNear({1120, 495, 0}));
    EXPECT_THAT(band.WorldCorners()[2], IsNear({1480, 505, 0}));

    RectOf(canvas, "Panel").setSize({600, 300});
    EXPECT_THAT(band.WorldCorners()[0], IsNear({920, 395, 0}));
    EXPECT_THAT(band.WorldCorners()[2], IsNear({1480, 405, 0}));
}

TEST(CanvasRect, TakesItsAnchoredPositionFromMovesAndFromANewParent) {
    SceneObject& root = MakeFromYaml(R"(
name: Root
CanvasRect: {size: 1000}
children:
  - {name: Dot, CanvasRect: {anchor: [0, 0], at: [600, 500]}}
  - {name: Other, scale: 2, CanvasRect: {size: 100}}
)");
    CanvasRect& dot = RectOf(root, "Dot");
    // The dot stays at (100, 0) in the world, which is 600 and 500 from the root's corner at
    // (-500, -500). In the new parent, scaled by 2, that is (50, 0), or (100, 50) from its corner
    // at (-50, -50).
    dot.object().setParent(root.FindChild("Other"));
    EXPECT_THAT(dot.object().position(), IsNear({100, 0, 0}));
    EXPECT_EQ(dot.anchoredPosition(), Vec2(100, 50));

    dot.object().setPosition({0, 20, 0});
    EXPECT_EQ(dot.anchoredPosition(), Vec2(50, 60));
}

TextLayout LayOut(std::string_view text, TextStyle style, float width = 1000) {
    style.font = Resources::Require<Font>("Fonts/Bold");
    return TextLayout::Of(text, style, {{0, 0}, {width, 200}});
}

TEST(TextLayout, BreaksAtLineFeedsAndWrapsAtBlanks) {
    const Vec2 word = LayOut("rolling", {}).size, pair = LayOut("rolling on", {}).size;
    // The height of a single word is the unit in which lines are counted.
    const auto lines = [&](const TextLayout& layout) { return RoundToInt(layout.size.y / word.y); };

    EXPECT_EQ(lines(LayOut("a\n\nb", {})), 3);
    EXPECT_EQ(lines(LayOut("rolling on rolling on", {}, 10)), 1);
    // Words are not broken: in a box too narrow for any of them, each gets a line of its own.
    EXPECT_EQ(lines(LayOut("rolling on rolling on", {.wrap = true}, 10)), 4);
    const TextLayout wrapped = LayOut("rolling on rolling on", {.wrap = true}, pair.x + 1);
    EXPECT_EQ(lines(wrapped), 2);
    // The blank at which a line is broken adds nothing to its width.
    EXPECT_FLOAT_EQ(wrapped.size.x, pair.x);
    EXPECT_FLOAT_EQ(LayOut("rolling on", {.shrink = true}, 100).size.x, 100);
}

TEST(TextLayout, EvenDigitsKeepATimeStill) {
    // Shows first that these digits differ in width, without which the next check would prove
    // nothing.
    EXPECT_LT(LayOut("11:11", {}).size.x, LayOut("00:48", {}).size.x);
    EXPECT_FLOAT_EQ(LayOut("11:11", {.evenDigits = true}).size.x, LayOut("00:48", {.evenDigits = true}).size.x);
}

TEST(TextLayout, ReadsUtf8AndSurvivesBrokenSequences) {
    // A stray continuation byte gives one replacement character, and the sequence cut off at the
    // end gives one for its two bytes together. The intact letter between them has to survive.
    std::u32string codes;
    for (const auto& letter : LayOut("é’\x80z\xE2\x80", {}).letters) codes += letter.code;
    EXPECT_EQ(codes, U"é’\uFFFDz\uFFFD");
}

TEST(Font, ADamagedFileIsAnErrorThatNamesIt) {
    const std::string whole = *Resources::ReadFile("Fonts/Bold.ttf");
    const TemporaryFolder folder;
    std::ofstream(folder / "Torn.ttf") << whole.substr(0, 300);
    Resources::SetFolder(folder.path());

    EXPECT_THAT([] { Resources::Load<Font>("Torn"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Torn.ttf")));
}

} // namespace
} // namespace velk
