/*
 * Edits moving pieces through their handles and reads back targets, blades, bumps and texture
 * coordinates, while the last test builds a playable level from source and looks at the finished
 * elements. Edited values sit on a preset or on a target's handle and reach the piece as frames
 * run or with a Resize, so the checks come after one of these. Copies made by CopyOf take over the
 * original's values and must then move without it.
 */
#include "elements/bullet_ball_spawner2.h"
#include "elements/platform_balance.h"
#include "elements/platform_mobile.h"
#include "elements/rolling_ball_spawner.h"
#include "elements/spinner.h"
#include "pieces/bumpy_surface.h"
#include "pieces/checkpoints.h"
#include "pieces/controller_platform_hinge.h"
#include "pieces/controller_propeller.h"
#include "pieces/controller_roller.h"
#include "pieces/moving_platforms.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/template.h"
#include "play/camera_view_trigger.h"
#include "play/check_point_on_contact.h"
#include "support/pieces.h"

namespace velk {
namespace {

using testing::ElementsAre;

// The original must still have its handle, from which the copy takes its values. Four frames let
// them arrive before the caller reads the copy.
template <class Controller>
Controller& CopyOf(const std::string& kind, const ControllerGeneric& original) {
    auto& copy = *Resources::Require<Template>("pieces/" + kind)->Instantiate().Get<Controller>();
    copy.CopyFromRemoteControl(*original.remoteControl);
    RunFrames(4);
    return copy;
}

TEST(PlatformTargets, LineUpMirrorTheirPlatformAndGoWithIt) {
    auto& platform = dynamic_cast<ControllerPlatformMobile&>(EditPiece("platform"));
    // A Ref turns false once its object is gone, so the targets can still be asked about after the
    // platform that names them is destroyed.
    const Ref<SceneObject> start = platform.start, finish = platform.finish;
    EXPECT_THAT(start->position(), IsNear({0, 0, -4}));
    EXPECT_THAT(platform.object().position(), IsNear({}));
    EXPECT_THAT(finish->position(), IsNear({0, 0, 4}));

    Resize(platform, {2, 1, 6});
    EXPECT_THAT(finish->FindChild("Ghost")->localScale(), IsNear(platform.cube->localScale()));
    EXPECT_FALSE(MarkerPiece::HandleOf(finish)->destroyable);

    platform.object().DestroyNow();
    RunFrames(4);
    EXPECT_FALSE(start || finish);
}

TEST(PlatformTargets, ThoseOfACopyStandWhereTheOriginalsDoButFollowTheCopy) {
    auto& original = dynamic_cast<ControllerPlatformMobile&>(EditPiece("platform"));
    original.remoteControl->object().Get<PresetsPlatformMobile>()->speed = 7;
    MarkerPiece::HandleOf(original.finish)->alignZOffset = 20;
    RunFrames(4);

    auto& copy = CopyOf<ControllerPlatformMobile>("platform", original);
    EXPECT_EQ(copy.speed, 7);
    EXPECT_THAT(copy.finish->position(), IsNear({0, 0, 20}));

    MarkerPiece::HandleOf(copy.start)->SetPosition({5, 0, -4});
    RunFrames(4);
    // Moving one target by 5 in x takes along the platform and the other target. The platform
    // stays at z = 0 and does not go to the middle between -4 and 20, which would be 8.
    EXPECT_THAT(copy.object().position(), IsNear({5, 0, 0}));
    EXPECT_THAT(copy.finish->position(), IsNear({5, 0, 20}));
    EXPECT_THAT(original.finish->position(), IsNear({0, 0, 20}));
}

// Fits the texture twice, once by each method, and compares the results vertex by vertex. The size
// has three different extents, so that mixed-up axes can show.
template <class Controller>
void ExpectSameUVsByIndex(const std::string& kind) {
    auto& piece = dynamic_cast<Controller&>(EditPiece(kind));
    Resize(piece, {2, 0.5f, 7});
    auto& renderer = *piece.object().FindBelow(kind == "flap" ? "Flap" : "Slab")->template Get<MeshRenderer>();
    const auto uvsAfter = [&](void (Controller::*fit)()) {
        // Cleared before each fit, so a method that skips a vertex cannot pass with what the other
        // one left there.
        for (Vertex& vertex : renderer.OwnMesh().EditVertices()) vertex.uv = {};
        (piece.*fit)();
        std::vector<Vec3> uvs;
        for (const Vertex& vertex : renderer.sharedMesh()->vertices()) uvs.emplace_back(vertex.uv, 0);
        return uvs;
    };
    EXPECT_EQ(uvsAfter(&Controller::SetupUVs_old), uvsAfter(&Controller::SetupUVs)) << kind;
}

TEST(MoverTextures, AreTheSameByVertexIndexAsByNormal) {
    ExpectSameUVsByIndex<ControllerPlatformMobile>("platform");
    ExpectSameUVsByIndex<ControllerPlatformHinge>("flap");
}

TEST(Propellers, SpreadTheirBladesWithTheOuterCornersOnTheCircle) {
    auto& propeller = dynamic_cast<ControllerPropeller&>(EditPiece("windmill"));
    auto& preset = *propeller.remoteControl->object().Get<PresetsPropeller>();
    preset.startAngle = 90;
    preset.bladeWidth = 5;
    // Counts are held to the range from 1 to 36, and two more children are not blades. The valid 4
    // comes last because the checks below need four blades.
    for (const auto& [asked, count] : {std::pair{99, 36}, {-1, 1}, {4, 4}}) {
        preset.bladesCount = asked;
        RunFrames(2);
        EXPECT_EQ(propeller.object().childCount(), 2 + count);
    }
    EXPECT_EQ(propeller.propellerBlades[0]->localScale().x, preset.hubSize);

    // With a start angle of 90 the first blade points left, and each next one is a quarter turn
    // further.
    const Vec3 directions[] = {-kRight, -kUp, kRight, kUp};
    for (int i = 0; i < 4; ++i) {
        const SceneObject& blade = *propeller.propellerBlades[i];
        EXPECT_THAT(Normalized(blade.position()), IsNear(directions[i]));
        EXPECT_THAT(blade.PointToWorld({0, -0.5f, 0}), IsNear({}));
        // The outer corner, not the middle of the tip, lies at radius 3, so the blade itself is a
        // little shorter than 3.
        EXPECT_NEAR(Length(blade.PointToWorld({0.5f, 0.5f, 0})), 3, 1e-4);
    }
}

TEST(Rollers, AnEllipticalOneKeepsItsHeightInASourceAndInACopy) {
    const Course course = TrackOf("- roller: {name: oval, size: [4, 2, 6], isElliptical: true}\n- floor:");
    EXPECT_THAT(course.Find("oval")->size, IsNear({4, 2, 6}));

    ControllerGeneric& original = EditPiece("roller");
    original.remoteControl->object().Get<PresetsRoller>()->isElliptical = true;
    // This frame has to run before the resize: a round roller takes its height from its width and
    // would turn the 2 into 4.
    RunFrames(1);
    Resize(original, {4, 2, 6});
    EXPECT_EQ(CopyOf<ControllerRoller>("roller", original).height, 2);
}

TEST(Bumps, FillAStaggeredGridFromAPoolUntilTheyAreFrozen) {
    ControllerGeneric& floor = EditPiece("bumps");
    BumpySurface& surface = *floor.object().GetBelow<BumpySurface>();
    surface.bumpDistace = 1;
    surface.bumpHeight = 0;
    // Here z counts rows. They are sqrt(3)/2 of the bump distance apart and every other one is
    // shifted by half, so neighbours form equilateral triangles with sides of 1.
    const auto at = [](float x, float z) { return IsNear({x, 0.25f, z * 0.8660254f}); };
    const auto places = [&] {
        std::vector<Vec3> positions;
        for (const SceneObject* bump : surface.bumpsParent->children()) positions.push_back(bump->position());
        return positions;
    };

    Resize(floor, {4, 1, 3});
    // Places on the very edge stay empty. A width of 4 holds 0 and ±1 in the middle row, and ±0.5
    // and ±1.5 in the rows beside it, so 3 + 4 + 4 = 11.
    EXPECT_EQ(places().size(), 11);
    const Ref<SceneObject> first = surface.bumps.front();
    Resize(floor, {3, 1, 3});
    EXPECT_THAT(places(),
                ElementsAre(at(0, 0), at(1, 0), at(-1, 0), at(0.5f, 1), at(-0.5f, 1), at(0.5f, -1), at(-0.5f, -1)));
    // Shrinking keeps the bumps it can still use, so the first one is the same object as before.
    EXPECT_TRUE(first);

    first->DestroyNow();
    // A bump that was destroyed from outside has to be replaced, so that seven stand there again.
    surface.Refresh(true);
    EXPECT_EQ(places().size(), 7);

    Resize(floor, {0.9f, 1, 3});
    EXPECT_FALSE(surface.bumpsParent);
    surface.FreezeBumps();
    Resize(floor, {3, 1, 3});
    // The same size gave seven bumps before the freeze.
    EXPECT_TRUE(surface.bumps.empty());
}

// Elements are fetched by type, so a second piece of a kind in this course could change which one
// is checked. Values out of range are clamped: an interval of 0 becomes 0.1, its variation of 5
// becomes 0.04, and a bullet speed of -1 becomes 0.1.
TEST(MoverValues, ReachTheElementsClampedAndNoAidToEditingIsLeft) {
    SceneObject& level = StartLevel(TrackOf(R"(
- floor: 10
- propeller: {rotationSpeed: -30, startDelay: 2, bladesCount: 3}
- ball-spawner: {interval: 0, intervalVariation: 5, fallDistance: 7}
- portal-cannon: {length: 10, bulletSpeed: -1, delay: 3}
- camera: {viewType: slow}
- checkpoint-zone: {turn: 90, spawn: [0, -1, 2]}
- see-saw: {unghiMaxim: 5, autoMovementSpeed: 99}
- roller: {maxAngle: 20, startDelay: 4}
- platform-slope: {rotation: [0, 90, 0], from: [0, 0, -1], to: [0, 2, 6], speed: 5, pause: 3, startDelay: 4})"));
    RunFrames(2);

    const auto& propeller = *level.GetBelow<Propeller>();
    EXPECT_THAT((std::array{propeller.rotationSpeed, propeller.startDelay}), ElementsAre(-30, 2));
    EXPECT_TRUE(propeller.object().FindChild("Propeller Blade 2"));
    const auto& chute = *level.GetBelow<RollingBallSpawner>();
    EXPECT_THAT(Vec3(chute.interval, chute.intervalVariation, chute.fallDistance), IsNear({0.1f, 0.04f, 7}));
    const auto& portal = *level.GetBelow<BulletBallSpawner2>();
    EXPECT_THAT((std::array{portal.bulletSpeed, portal.delay}), ElementsAre(0.1f, 3));
    EXPECT_THAT(portal.bulletEnd - portal.bulletStart, IsNear({9, 0, 0}));
    EXPECT_EQ(level.GetBelow<CameraViewTrigger>()->cameraViewType, CameraHorizontalFollowMode::slow);
    const auto& zone = *level.GetBelow<CheckPointOnContact>();
    EXPECT_EQ(zone.object().name(), "Checkpoint  1");
    EXPECT_THAT(zone.spawnPosition, IsNear({2, 1, 5}));
    EXPECT_THAT(zone.spawnRotation * kForward, IsNear(kRight));

    // The speed of a see-saw that does not rock, and the delay of a roller that does not swing, stay as they were.
    const auto& seeSaw = *level.GetBelow<PlatformBalance>();
    EXPECT_THAT((std::array{seeSaw.angleLimit, seeSaw.autoMovementSpeed}), ElementsAre(5, 10));
    const auto& roller = *level.GetBelow<Roller>();
    EXPECT_THAT((std::array{roller.angleLimit, roller.startDelay}), ElementsAre(20, 0));

    const auto& platform = *level.GetBelow<PlatformMobile>();
    // Both offsets are turned with the piece: -1 and 6 along z become -1 and 6 along x, and the
    // height of 2 stays.
    EXPECT_THAT(platform.startPositionOffset, IsNear({-1, 0, 0}));
    EXPECT_THAT(platform.finishPositionOffset, IsNear({6, 2, 0}));
    EXPECT_THAT(Vec3(platform.speed, platform.pause, platform.delay), IsNear({5, 3, 4}));
    EXPECT_EQ(platform.dependencies.size(), 4);

    // In play the controllers and whatever is drawn with the ghost material must be gone.
    EXPECT_THAT(level.GetAllBelow<ControllerGeneric>(), testing::IsEmpty());
    const auto ghost = Resources::Require<Material>("Materials/Ghost");
    for (const MeshRenderer* renderer : level.GetAllBelow<MeshRenderer>())
        EXPECT_NE(renderer->sharedMaterial(), ghost) << renderer->object().name();
}

} // namespace
} // namespace velk
