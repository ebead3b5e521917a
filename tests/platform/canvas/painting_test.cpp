/*
 * Draws small canvases and checks the pixels that come out. Show builds a black canvas with the
 * given children, Renderer::Capture takes the picture, and ColorAt and Inked read it in canvas
 * units measured from the middle. Inked looks at the red channel alone, so the things it measures
 * are red or white. The last test draws into a camera's own texture and makes sure that the screen
 * stays free of it.
 */
#include <glm/common.hpp>

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/frames.h"

namespace velk {
namespace {

/// A black canvas, two units to the pixel.
class Painting : public testing::Test {
protected:
    // The picture is 768 pixels square and shows 1536 units, which puts the middle at pixel 384.
    // ColorAt and Inked rely on both numbers.
    Painting() { Screen::width = Screen::height = 768; }

    SceneObject& Show(std::string_view children) {
        // The children are pasted between the brackets of a YAML flow list, so they need commas
        // between them and may be empty.
        return MakeFromYaml(
            fmt::format("{{name: Canvas, Canvas: , Image: {{color: '#000000'}}, children: [{}]}}", children));
    }

    static Vec3 ColorAt(const Bitmap& picture, int x, int y) {
        // Two units make a pixel: x = 90 reads column 384 + 45 = 429.
        return picture.pixel(384 + x / 2, 384 + y / 2).channels();
    }

    /// The rectangle, in canvas units, around the pixels that are more than half red.
    static Rect Inked(const Bitmap& picture) {
        // The bounds start the wrong way round, so a picture without any red gives a negative
        // size, which the last test expects to count as empty.
        Vec2 low(1e6f), high(-1e6f);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.pixel(x, y).r < 0.5f) continue;
                low = glm::min(low, Vec2(x, y));
                // The far side of a pixel is one further on. Red in columns 384 to 393 gives 0 to
                // 20 units.
                high = glm::max(high, Vec2(x + 1, y + 1));
            }
        }
        return {(low - 384.f) * 2.f, (high - low) * 2.f};
    }
};

TEST_F(Painting, LaterSiblingsCoverEarlierOnesWithinTheirGroupsAndClips) {
    // Red covers -200 to 200, and the window 100 to 300 across and -100 to 100 upwards. Blue is
    // larger than the window and must be cut to it. The four points below thus meet red alone,
    // half blue over red, half blue over black, and the black beyond the window.
    Show(R"(
{name: Red, CanvasRect: {size: 400}, Image: {color: "#ff0000"}},
{name: Window, CanvasRect: {at: [200, 0], size: 200}, Clip: , CanvasGroup: {alpha: 0.5}, children: [
  {name: Blue, CanvasRect: {size: 800}, Image: {color: "#0000ff"}}]})");
    const Bitmap picture = Renderer::Capture();

    EXPECT_THAT(ColorAt(picture, 90, 0), IsNear({1, 0, 0}, 0.02f));
    EXPECT_THAT(ColorAt(picture, 150, 0), IsNear({0.5f, 0, 0.5f}, 0.02f));
    EXPECT_THAT(ColorAt(picture, 250, 90), IsNear({0, 0, 0.5f}, 0.02f));
    EXPECT_THAT(ColorAt(picture, 250, 110), IsNear({0, 0, 0}, 0.02f));
}

TEST_F(Painting, ASlicedBarKeepsItsRoundEndsAsItDrains) {
    SceneObject& canvas = Show("{name: Bar, CanvasRect: {size: [1200, 96]}, Image: {sprite: Kit/Pill, border: 47}}");
    canvas.FindChild("Bar")->Get<Image>()->setFillAmount(0.5f);
    const Bitmap picture = Renderer::Capture();

    EXPECT_NEAR(Inked(picture).min.x, -600, 3);
    EXPECT_NEAR(Inked(picture).max().x, 0, 3);
    // The row at 42 runs just below the bar's upper edge at 48, where round ends leave the corners
    // dark. Darkness at -6 shows that the drained end at 0 is round as well, and not cut straight.
    for (const auto& [x, brightness] : {std::pair{-594, 0.f}, {-550, 1.f}, {-50, 1.f}, {-6, 0.f}})
        EXPECT_NEAR(ColorAt(picture, x, 42).x, brightness, 0.05f) << x;
}

TEST_F(Painting, TextCoversTheRectangleThatItReportsAndStaysSharpWhenEnlarged) {
    SceneObject& label =
        Show("{name: Label, CanvasRect: , Text: {font: Fonts/Bold, text: HIGH, size: 60, fitWidth: true}}").child(0);
    // The second round enlarges the same label eight times, so that letters drawn from a fixed
    // picture would turn soft.
    for (const float scale : {1.f, 8.f}) {
        label.setLocalScale(Vec3(scale));
        const Bitmap picture = Renderer::Capture();
        const Rect ink = Inked(picture), reported = label.Get<CanvasRect>()->WorldArea();

        EXPECT_THAT(ink.size.x / reported.size.x, testing::AllOf(testing::Gt(0.9f), testing::Le(1)));
        EXPECT_THAT(Vec3(ink.center(), 0), IsNear({}, 2 * scale));
        int blurred = 0;
        // Counts the pixels in one row that are neither clearly dark nor clearly bright. The row
        // rises with the scale and so crosses the letters at the same place.
        for (int x = 0; x < 1500; x += 2) blurred += std::abs(ColorAt(picture, x - 750, 12 * scale).x - 0.5f) < 0.4f;
        // Seven strokes have 14 edges, and each may blur two pixels, at either scale.
        EXPECT_LE(blurred, 2 * 14) << "a row crosses six stems and a bow";
    }
}

TEST_F(Painting, AnOutlineSurroundsTheLetters) {
    const auto inkWith = [this](std::string_view fields) {
        SceneObject& canvas =
            Show(fmt::format("{{name: I, Text: {{font: Fonts/Bold, text: I, size: 360, {}}}}}", fields));
        const Rect ink = Inked(Renderer::Capture());
        // Removed after measuring, so that the other call's letter is measured alone, whichever of
        // the two runs first.
        canvas.DestroyNow();
        return Vec3(ink.size, 0);
    };
    // A width of 20 on both sides adds 40 to each dimension.
    EXPECT_THAT(inkWith("outline: {color: '#ff0000', width: 20}") - inkWith(""), IsNear({40, 40, 0}, 6));
}

TEST_F(Painting, ACanvasWithACameraFillsThatCamerasPictureAndNotTheScreen) {
    Show("");
    SceneObject& card = MakeFromYaml(R"(
name: Card
Camera: {enabled: false, backdrop: Color}
Canvas: {camera: ., order: 1}
CanvasRect: {size: [200, 100]}
children: [{name: Right, CanvasRect: {at: [50, 0], size: 100}, Image: {color: "#ff0000"}}]
)");
    Camera& camera = *card.Get<Camera>();
    camera.target = std::make_shared<RenderTexture>(40, 20);
    // The camera is disabled, so it draws only when asked to here.
    camera.Render();
    const Bitmap picture = camera.target->Read();

    // The card is 200 units wide on 40 pixels, 5 to the pixel. The red square covers its right
    // half, columns 20 to 39, so 17 is outside and 38 inside.
    EXPECT_LT(picture.pixel(17, 10).r, 0.1f);
    EXPECT_GT(picture.pixel(38, 18).r, 0.9f);
    EXPECT_TRUE(Inked(Renderer::Capture()).isEmpty());
}

} // namespace
} // namespace velk
