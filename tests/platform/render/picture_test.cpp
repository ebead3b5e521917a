/*
 * Draws small scenes and compares single pixels, or the number of draw calls, with what geometry
 * and blending predict. The fixture supplies the camera, Put to place a mesh with a material, and
 * Seen to read the colour drawn at a point of the world; Renderer::Capture gives the whole
 * picture. Most tests draw, change one thing and draw again, so they also check that the renderer
 * notices changes between pictures.
 */
#include <filesystem>

#include "platform/render/graphics.h"
#include "platform/render/guides.h"
#include "platform/render/painter.h"
#include "platform/render/palette.h"
#include "platform/render/particle_system.h"
#include "platform/render/shader.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/stage.h"
#include "platform/render/texture.h"
#include "platform/render/view.h"

namespace velk {
namespace {

using Picture = Stage;

/// Red on the left, green on the right; in its upper row, blue.
std::shared_ptr<Texture> Flag() {
    Bitmap bitmap(2, 2);
    for (const int x : {0, 1}) {
        bitmap.setPixel(x, 0, x ? kPureGreen : kPureRed);
        bitmap.setPixel(x, 1, kPureBlue);
    }
    auto texture = std::make_shared<Texture>(bitmap);
    // Point sampling without mipmaps keeps the four pixels unmixed, so tests can expect pure
    // colours.
    texture->sampling = {.filter = TextureFilter::Point, .mipmaps = false, .repeats = true};
    return texture;
}

std::array<Painter::Corner, 4> Square(Vec2 low, float side, Color color) {
    std::array<Painter::Corner, 4> corners{{{.uv{0, 0}}, {.uv{0, 1}}, {.uv{1, 1}}, {.uv{1, 0}}}};
    // The right side is built in full before it replaces the corner, so reading corner.uv here is
    // sound. Square({40, 0}, 40, ...) puts the corner with uv {1, 1} at {80, 40}.
    for (Painter::Corner& corner : corners) corner = {low + corner.uv * side, corner.uv, color};
    return corners;
}

TEST_F(Picture, NeedsNoDriverUntilItIsDrawnAndThenHasPlusXOnTheRightAndPlusYAbove) {
    Put("Cube", Unlit(kPureRed), {2, 0, 0});
    Put("Cube", Unlit(kPureGreen), {0, 2, 0});
    RunFrames(2);
    // Running frames alone must not open the driver; the capture below is the first thing that
    // needs it.
    EXPECT_FALSE(Graphics::isOpen());

    const Bitmap picture = Renderer::Capture();
    // Columns 122 and 38 lie 42 to either side of the middle, 80, so a mirrored picture would swap
    // red and black. Row 102 lies above the middle row 60, as rows count upward.
    EXPECT_THAT(picture.pixel(122, 60), Shows(kPureRed));
    EXPECT_THAT(picture.pixel(80, 102), Shows(kPureGreen));
    EXPECT_THAT(picture.pixel(38, 60), Shows(kBlack));
}

TEST_F(Picture, ShowsFrontsOnlyEvenOfWhatIsMirrored) {
    SceneObject& quad = Put("Quad", Unlit(kPureRed), {}).object();
    EXPECT_THAT(Seen({}), Shows(kPureRed));
    // A negative scale reverses the order of corners on the screen, which must not be taken for a
    // back side.
    quad.setLocalScale({-1, 1, 1});
    EXPECT_THAT(Seen({}), Shows(kPureRed));
    quad.setEuler({0, 180, 0});
    EXPECT_THAT(Seen({}), Shows(kBlack));
}

TEST_F(Picture, ScreenPointsAndRaysAgreeWithWhatIsDrawn) {
    camera.object().setPose({3, 4, -6}, FromEuler({25, -20, 5}));
    const Vec3 place{1, -0.5f, 2};
    Put("Sphere", Unlit(kPureRed), place, Vec3(0.5f));
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_THAT(Seen(place), Shows(kPureRed));
        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(place));
        // Going along the ray by the distance from its own origin leads back to the place only if
        // the ray passes through it and its direction has length 1. The ray's origin is used
        // because in an orthographic view rays do not share one starting point.
        EXPECT_THAT(ray.At(Distance(ray.origin, place)), IsNear(place, 1e-3f));
    }
}

TEST_F(Picture, CamerasDrawInOrderOfDepthAndSeeOnlyTheirLayers) {
    Put("Cube", Unlit(kPureRed), {}, {4, 1, 1});
    // Behind the red cube, so a camera that draws both shows red in the middle.
    Put("Cube", Unlit(kPureGreen), {0, 0, 5}).object().setLayer(5);
    Camera& second =
        *MakeFromYaml("{name: b, position: [0, 0, -5], Camera: {layers: [5], backdrop: Keep}}").Get<Camera>();
    second.depth = 1;
    // The second camera draws later and sees the green cube alone, so green covers the nearer red.
    // Beside it the red of the first camera remains, because the backdrop is kept.
    EXPECT_THAT(Seen({}), Shows(kPureGreen));
    EXPECT_THAT(Seen({1.5f, 0, 0}), Shows(kPureRed));
    second.depth = -1;
    EXPECT_THAT(Seen({}), Shows(kPureRed));
}

TEST_F(Picture, WhatIsOutOfViewOrSwitchedOffCostsNoDrawCall) {
    Put("Cube", Unlit(kPureRed), {});
    Renderer::Capture();
    // The count with one visible cube is the measure for the scene below.
    const int calls = Renderer::drawCalls();
    for (const Vec3& place : {Vec3(50, 0, 0), {0, 0, -9}, {0, 0, 900}}) Put("Cube", Unlit(kPureRed), place);
    // This one stands in view, so nothing but the switch keeps it from being drawn.
    Put("Cube", Unlit(kPureRed), {1, 0, 0}).setEnabled(false);
    Renderer::Capture();
    EXPECT_EQ(Renderer::drawCalls(), calls);
}

TEST_F(Picture, CopiesOfOneMeshAndOfMeshesAndMaterialsAlikeGoInOneCallTillOneIsChanged) {
    std::vector<MeshRenderer*> cubes;
    for (const float x : {-1.5f, 0.f, 1.5f}) {
        cubes.push_back(&Put("Cube", "Materials/Wall", {x, 0, 0}, Vec3(0.5f)));
        // Each cube gets a mesh and a material of its own with equal contents, so sharing a call
        // has to rest on what they hold and not on which object they are.
        cubes.back()->OwnMesh().EditVertices()[0].uv = {0.25f, 0.25f};
        cubes.back()->OwnMaterial().SetFloat("_Saturation", 0.5f);
    }
    const auto callsFor = [&] {
        Renderer::Capture();
        return Renderer::drawCalls();
    };
    const int together = callsFor();
    Mesh& mesh = cubes[1]->OwnMesh();
    mesh.EditVertices()[0].uv = {0.75f, 0.75f};
    EXPECT_EQ(callsFor(), together + 1);
    // Restoring the old value must bring the cubes together again; having once been changed is no
    // reason to stay apart.
    mesh.EditVertices()[0].uv = {0.25f, 0.25f};
    EXPECT_EQ(callsFor(), together);
    Material& material = cubes[2]->OwnMaterial();
    material.SetFloat("_Saturation", 0.75f);
    EXPECT_EQ(callsFor(), together + 1);
    material.SetFloat("_Saturation", 0.5f);
    EXPECT_EQ(callsFor(), together);
    // Guards against a saving in calls that comes from leaving a cube out.
    for (const MeshRenderer* cube : cubes) EXPECT_THAT(Seen(cube->object().position()), testing::Not(Shows(kBlack)));
}

TEST_F(Picture, APictureDrawnFarSmallerThanItIsShowsTheAverageOfItsPixels) {
    // Of an odd size, so that the smaller levels take in edges as well.
    Bitmap stripes(45, 27);
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; ++x) stripes.setPixel(x, y, x % 2 ? kPureRed : kPureGreen.WithAlpha(0));
    Texture texture(stripes);
    texture.sampling.mipmaps = true;
    Renderer::OverlayEvent.Add(&camera, [&](Painter& painter, const Camera* after) {
        // The event also comes with a camera; drawing only when there is none puts the quad down
        // once. Its 3 pixels take in 45 columns, 15 to each.
        if (!after) painter.Quad({&texture}, Square({}, 3, kWhite));
    });
    // The green is wholly transparent: over black, half of the red is left.
    EXPECT_THAT(Renderer::Capture().pixel(1, 1), Shows(Color{0.5f, 0, 0}));
}

TEST_F(Picture, AViewTellsHowManyPixelsAThingSpans) {
    const Bounds box{{0.5f, 0, 3}, Vec3(0.5f)};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const View view(camera, {{}, Screen::size()});
        const float spanned = Distance(camera.WorldToScreenPoint(box.min()), camera.WorldToScreenPoint(box.max()));
        const float across = view.PixelsAcross(box);
        // Measured at its nearest side, the box spans at least as much as its middle does.
        EXPECT_GT(across, spanned / std::sqrt(3.f) * 0.95f) << orthographic;
        EXPECT_LT(across, spanned * 1.3f) << orthographic;
    }
}

TEST_F(Picture, AHugeMeshShowsItsLastTrianglesAndFollowsItsChanges) {
    MeshRenderer& renderer = Put("Quad", Unlit(kPureRed), {});
    Mesh& mesh = renderer.OwnMesh();
    // Draws the mesh once before it grows, so the later picture also shows that the change is
    // taken up.
    EXPECT_THAT(Seen({2, 0, 0}), Shows(kBlack));
    // Pushes the new quad's vertices past 65535, the largest index that 16 bits can hold.
    for (int i = 0; i < 70000; ++i) mesh.AddVertex({});
    mesh.Append({Resources::Require<Mesh>("Meshes/Quad").get(), 0, Compose({2, 0, 0}, {}, Vec3(1))});
    EXPECT_THAT(Seen({2, 0, 0}), Shows(kPureRed));
}

TEST_F(Picture, TexturesAreUprightAndFollowTheirOffset) {
    Material& material = Put("Quad", Unlit(kWhite), {}, Vec3(4)).OwnMaterial();
    material.SetTexture("_MainTex", Flag());
    // The quad reaches from -2 to 2, so x = -1 is a quarter across, in the flag's left half. The
    // offset of 0.5 moves that to three quarters, in the green.
    EXPECT_THAT(Seen({-1, -1, 0}), Shows(kPureRed));
    EXPECT_THAT(Seen({-1, 1, 0}), Shows(kPureBlue));
    material.SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_THAT(Seen({-1, -1, 0}), Shows(kPureGreen));
}

TEST_F(Picture, SpritesParticlesAndGuidesShowWhereTheyAre) {
    SpriteRenderer& sprite = SceneObject::Create("sprite").Add<SpriteRenderer>();
    sprite.sprite = Flag();
    // Two pixels at one per unit make the sprite 2 wide, so {0.5, -0.5} falls on its lower right
    // pixel, and green at alpha 0.5 over black gives 0.5.
    sprite.pixelsPerUnit = 1;
    sprite.color.a = 0.5f;
    MakeFromYaml(
        "{name: p, position: [2, 0, 0], ParticleSystem: {burst: 9, startSpeed: 0, startSize: 1, color: [1, 0, 0]}}");
    EXPECT_THAT(Seen({0.5f, -0.5f, 0}), Shows(Color{0, 0.5f, 0}));
    EXPECT_THAT(Seen({2, 0, 0}), Shows(kPureRed));

    // The box is 1.01 high, which puts its upper line at y = 0.505. The line lasts until a frame
    // is run.
    Guides::WireBox({-2.5f, 0, 0}, {1, 1.01f, 0}, kPureBlue);
    EXPECT_THAT(Seen({-2.5f, 0.505f, 0}), Shows(kPureBlue));
    RunFrames(1);
    EXPECT_THAT(Seen({-2.5f, 0.505f, 0}), Shows(kBlack));
}

TEST_F(Picture, ARenderTextureHoldsWhatItsCameraSawAndCanBeDrawnWith) {
    Put("Cube", Unlit(kPureRed), {101, 0, 0});
    Camera& other =
        *MakeFromYaml("{name: b, position: [100, 0, -2], Camera: {backgroundColor: [0, 0, 1]}}").Get<Camera>();
    other.target = std::make_shared<RenderTexture>(32, 32);
    Put("Quad", Unlit(kWhite), {}, Vec3(4)).OwnMaterial().SetTexture("_MainTex", other.target);

    // On a quad 4 wide, x = 1.6 lies (1.6 + 2) / 4 = 0.9 across, which is column 28 of the
    // target's 32, the same spot that is read directly below.
    EXPECT_THAT(Seen({1.6f, 0, 0}), Shows(kPureRed));
    EXPECT_THAT(other.target->Read().pixel(28, 16), Shows(kPureRed));
    EXPECT_THAT(other.target->Read().pixel(4, 16), Shows(kPureBlue));
}

TEST_F(Picture, BothWaysOfSmoothingGiveASlantedEdgeItsTrueCoverage) {
    camera.orthographic = true;
    // Half the picture's height is 60 units and the target has 120 rows, so one unit is one pixel.
    camera.orthographicSize = 60;
    SceneObject& slab = Put("Cube", Unlit(kWhite), {}, {400, 400, 1}).object();
    slab.setEuler({0, 0, 7});
    // Moves the slab down by half its height along its own slant, so its upper edge passes through
    // the middle of the picture.
    slab.setPosition(slab.up() * -200.f);
    Graphics::Require();

    const auto worstError = [](int antiAliasing, bool multisampling) {
        Graphics::multisampling = multisampling;
        RenderTexture target(160, 120);
        target.antiAliasing = antiAliasing;
        Renderer::DrawFrame(target);
        const Bitmap picture = target.Read();
        float worst = 0;
        for (int x = 10; x < 150; ++x) {
            float height = 0;
            // White counts 1 for a fully covered pixel, so the sum over a column is the height of
            // the slab there, fractions included.
            for (int y = 0; y < 120; ++y) height += picture.pixel(x, y).r;
            // Column x has its centre at x + 0.5, which is x - 79.5 from the middle, and the edge
            // rises by tan(7°) per column from height 60.
            worst = std::max(worst, std::abs(height - 60 - (x - 79.5f) * std::tan(Radians(7))));
        }
        return worst;
    };
    // Without smoothing a column holds whole pixels, so the error comes close to half a pixel;
    // this shows that the measure can tell the difference.
    EXPECT_GT(worstError(1, false), 0.45f);
    EXPECT_LT(worstError(4, false), 0.1f);
    EXPECT_LT(worstError(4, true), 0.25f);
}

TEST_F(Picture, TheSkyFillsTheRestAndDistantThingsFadeIntoItsHaze) {
    Renderer::skybox = Resources::Require<Material>("Materials/_Skybox/Skybox 2");
    SceneObject& block = Put("Cube", "Materials/Base", {}).object();
    EXPECT_LT(Seen({}).r, 0.4f);
    const Color above = Seen({-3, 2.5f, 0});
    EXPECT_GT(above.b, above.r + 0.3f);

    block.setPosition({0, 0, camera.farClip});
    // Large enough to cover the middle pixel from so far away, with its front 10 nearer than its
    // centre.
    block.setLocalScale(Vec3(20));
    EXPECT_THAT(Seen({}), Shows(Renderer::skybox->GetColor("_Haze")));
}

TEST_F(Picture, APaletteColoursMaterialsOnlyWhileItIsThere) {
    Put("Quad", "{shader: Shaders/Unlit, _Color: trim}", {});
    // Taken before the palette exists, so the end of the test compares with a colour that was
    // really drawn.
    const Color usual = Seen({});
    SceneObject& level = MakeFromYaml("{name: level, Palette: {colors: {trim: [0, 1, 0]}}}");
    EXPECT_THAT(Seen({}), Shows(kPureGreen));
    level.DestroyNow();
    EXPECT_THAT(Seen({}), Shows(usual));
}

TEST_F(Picture, TheOverlayIsBlendedClippedAndBatched) {
    const auto flag = Flag();
    Renderer::OverlayEvent.Add(&camera, [&](Painter& painter, const Camera* after) {
        if (after) return;
        // The two flags share a texture and no clip, so they go in one call; the clipped white one
        // needs a second.
        painter.Quad({flag.get()}, Square({}, 40, kWhite));
        painter.Quad({flag.get()}, Square({40, 0}, 40, kWhite));
        painter.Quad({.clip = Rect{{0, 0}, {10, 60}}}, Square({}, 40, kWhite.WithAlpha(0.5f)));
    });
    const Bitmap picture = Renderer::Capture();
    // Half white over the flag's red gives {1, 0.5, 0.5}. At x = 15 the clip of 10 has cut the
    // white off and the red is left.
    EXPECT_THAT(picture.pixel(5, 5), Shows(Color{1, 0.5f, 0.5f}));
    EXPECT_THAT(picture.pixel(15, 5), Shows(kPureRed));
    EXPECT_THAT(picture.pixel(70, 30), Shows(kPureBlue));
    EXPECT_EQ(Renderer::drawCalls(), 2);
}

TEST_F(Picture, EveryMaterialOfTheGameDraws) {
    for (const auto& file : std::filesystem::directory_iterator(Resources::PathOf("Materials"))) {
        // Materials in subfolders, such as the skybox ones, are passed over.
        if (file.is_directory()) continue;
        camera.backgroundColor = {1, 0, 1};
        MeshRenderer& cube = Put("Cube", "Materials/" + file.path().stem().string(), {}, Vec3(3));
        EXPECT_THAT(Seen({}), testing::Not(Shows(camera.backgroundColor))) << file.path();
        // Must go before the next material is tried, or the old cube would still fill the middle.
        cube.object().DestroyNow();
    }
}

} // namespace
} // namespace velk
