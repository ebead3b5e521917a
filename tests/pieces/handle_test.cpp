/*
 * Edits single pieces by changing their handle or a preset on it, and checks what arrives at the
 * piece. Changes to fields take hold as frames run, so tests write, call RunFrames and then read,
 * while the effect of Resize is read at once. Sizes come from the handle's scale. Placement links
 * join handle to handle, so moving one piece can show in the position of another.
 */
#include "pieces/bent_pipes.h"
#include "pieces/controller_floor.h"
#include "pieces/controller_floor_slope.h"
#include "pieces/controller_platform_temporary.h"
#include "pieces/controller_ramp.h"
#include "pieces/conveyors.h"
#include "platform/render/guides.h"
#include "platform/scene/template.h"
#include "play/level_controller.h"
#include "support/pieces.h"

namespace velk {
namespace {

using enum BoxAlignment;

// Reads the handle's scale and not the piece's own, so the piece must still have its handle.
Vec3 SizeOf(const ControllerGeneric& piece) {
    return piece.remoteControl->object().localScale();
}

// Dereferences without a check, so the handle must carry a component of that type.
template <class Preset>
Preset& PresetOf(const ControllerGeneric& piece) {
    return *piece.remoteControl->object().Get<Preset>();
}

TEST(Handles, AreNumberedAndShareOneRootAsThePiecesDo) {
    const ControllerGeneric &floor = EditPiece("floor"), &wall = EditPiece("wall");
    EXPECT_EQ(floor.remoteControl->object().name(), "rc0000 floor");
    EXPECT_EQ(wall.remoteControl->object().name(), "rc0001 wall");
    EXPECT_EQ(Scene::Find("Remotes")->childCount(), 2);
    EXPECT_EQ(Scene::Find("LEVEL")->childCount(), 2);
    EXPECT_EQ(Scene::FindAll<LevelController>().size(), 1);
}

TEST(Handles, GoWithTheirPieceAndInPlay) {
    ControllerGeneric &doomed = EditPiece("floor"), &kept = EditPiece("floor");
    const Ref<RemoteControl> handle = doomed.remoteControl;
    doomed.object().DestroyNow();
    const CapturedLog log;
    // The handle outlives its piece until the next frame, and a refresh in between has to report
    // the missing target instead of using it.
    handle->Refresh(true);
    EXPECT_TRUE(log.Has("RemoteControl: target object missing: rc0000 floor"));
    RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(kept.remoteControl);

    Scene::SetMode(Scene::Mode::EditorPlay);
    RunFrames(1);
    EXPECT_FALSE(kept.remoteControl);
}

// Each row asks for a size and gives the one that results. A kind may fix a side, as the floor
// does with its thickness of 0.5, raise it to a minimum, as the belt does from 0.1 to 0.5, or
// derive it from another, as the pipe does when a width of 2 makes the height 2.
TEST(Handles, EachKindHoldsItsHandleToTheSizesThatItCanHave) {
    const struct {
        const char* kind;
        Vec3 asked, got;
    } cases[] = {
        {"floor", {3, 9, 5}, {3, 0.5f, 5}},
        {"wall", {2, 3, 4}, {2, 3, 4}},
        {"pipe", {2, 9, 5}, {2, 2, 5}},
        {"belt", {0.1f, 9, 1}, {0.5f, 0.5f, 2}},
        {"vanishing", {2, 2, 4}, {2, 0.5f, 4}},
        {"slope", {2, 0.2f, 0.1f}, {2, 1, 0.5f}},
        {"pipe-slope", {2, 1, 1}, {2, 4, 2}},
        {"pipe-corner", {2, 5, 1}, {2, 5, 2}},
        {"start", {9, 9, 9}, {3, 0.125f, 3}},
        {"button", {9, 9, 9}, {2, 0.15f, 2}},
        {"marker", {9, 9, 9}, {3, 1, 4}},
        {"decoration", {1, -1, 2}, {1, 0.0001f, 2}},
        {"platform", {0, 9, 5}, {0.0001f, 0.5f, 5}},
        {"platform-slope", {2, 0, 0}, {2, 1, 0.5f}},
        {"flap", {0, 9, 9}, {0.1f, 0.5f, 0.5f}},
        {"see-saw", {0, 9, 0}, {1, 0.5f, 1}},
        {"propeller", {4, 9, 0}, {4, 4, 0.1f}},
        {"roller", {2, 9, 0}, {2, 2, 0.5f}},
        {"trampoline", {9, 9, 9}, {2.25f, 0.125f, 2.25f}},
        {"checkpoint", {9, 9, 9}, {2, 0.15f, 2}},
        {"portal-cannon", {9, 9, 7}, {1, 1, 7}},
        {"spawn-point", {9, 9, 9}, {1, 1, 1}},
    };
    for (const auto& [kind, asked, got] : cases) {
        ControllerGeneric& piece = EditPiece(kind);
        // A locked length would hold z whatever was asked, so the lock is released before the
        // resize.
        if (SlopeLock* lock = piece.remoteControl->object().Get<SlopeLock>()) lock->lockLenght = false;
        Resize(piece, asked);
        // The tolerance is far below 0.0001, the smallest side in the table, so a side of zero
        // would fail.
        EXPECT_THAT(SizeOf(piece), IsNear(got, 1e-6f)) << kind;
    }
}

TEST(Handles, AManualScaleWinsButForTheThicknessAndAnInactiveHandleFollowsItsPiece) {
    auto& floor = static_cast<ControllerFloor&>(EditPiece("floor"));
    RemoteControl& handle = *floor.remoteControl;
    handle.manualScale = true;
    // The 7 gives way to the fixed thickness of 0.5, in the handle's own field too, while the
    // length of 3 passes to the piece.
    handle.scale = {2, 7, 3};
    handle.SetPosition({5, 0, 0});
    RunFrames(2);
    EXPECT_THAT(handle.scale, IsNear({2, 0.5f, 3}));
    EXPECT_EQ(floor.length, 3);

    // With the handle inactive the direction turns round: the new length of 6 goes from the piece
    // to the handle, and the handle's move to the origin leaves the piece at x = 5.
    handle.manualScale = handle.isActive = false;
    floor.length = 6;
    handle.SetPosition({});
    RunFrames(2);
    EXPECT_THAT(SizeOf(floor), IsNear({2, 0.5f, 6}));
    EXPECT_THAT(floor.object().position(), IsNear({5, 0, 0}));
}

TEST(Handles, FollowTheirParentAndSnapToItsBounds) {
    RemoteControl &floor = *EditPiece("floor").remoteControl, &wall = *EditPiece("wall").remoteControl;
    wall.SetPosition({0, 0, 3});
    wall.SetPlacementParent(&floor);
    wall.SetAlignX(LeftIn);
    wall.SetAlignY(RightOut);
    wall.alignYOffset = 0.5f;
    RunFrames(2);
    floor.SetPosition({10, 20, 30});
    RunFrames(2);
    // The aligned axes follow the parent's bounds, 10 - 1.5 and 20 + 1.25 with the offset of 0.5
    // included, and z is 30 plus the displacement of 3. The stored displacement stays 0 on the
    // aligned axes until the call below writes the reached values into it.
    EXPECT_THAT(wall.controller->position(), IsNear({8.5f, 21.25f, 33}));
    EXPECT_THAT(wall.displacement, IsNear({0, 0, 3}));
    wall.CalculateDisplacementExceptAlignment();
    EXPECT_THAT(wall.displacement, IsNear({-1.5f, 1.25f, 3}));
    wall.AlignZLeftOut(true);
    EXPECT_FLOAT_EQ(wall.displacement.z, -4.5f);

    wall.DrawSelected();
    EXPECT_EQ(std::ranges::count(Guides::OfThisFrame(), Color{1, 0, 0, 1}, &Guides::Stroke::color), 13 * 12);

    // Asking for the alignment that is already set switches it off.
    wall.SetAlignX(LeftIn);
    EXPECT_EQ(wall.alignX, None);
    floor.DetachPlacementChildren();
    EXPECT_EQ(wall.alignY, None);
    EXPECT_FALSE(floor.ContainsPlacementChildInSubtree(&wall));
}

TEST(Handles, AQuarterTurnTakesAllDescendantsAlongWithTheirAlignments) {
    RemoteControl &top = *EditPiece("floor").remoteControl, &child = *EditPiece("floor").remoteControl,
                  &grandchild = *EditPiece("wall").remoteControl;
    child.SetPlacementParent(&top);
    child.alignX = LeftIn;
    child.alignXOffset = 1;
    RunFrames(2);
    grandchild.SetPosition({0, 2, 10});
    grandchild.SetPlacementParent(&child);
    RunFrames(2);
    ASSERT_TRUE(top.ContainsPlacementChildInSubtree(&grandchild));

    top.RotateWithChildren({0, 90, 0});
    RunFrames(2);
    // A turn by 90 degrees about y takes -x to +z, so the left side in x becomes the right side in
    // z, and the offset of 1 changes its sign because +x goes to -z.
    EXPECT_EQ(std::tuple(child.alignX, child.alignXOffset, child.alignZ, child.alignZOffset),
              std::tuple(None, 0.f, RightIn, -1.f));
    EXPECT_THAT(child.controller->position(), IsNear({0, 0, -1}));
    EXPECT_THAT(grandchild.controller->position(), IsNear({10, 2, 0}));
    // Placement is a link between handles. In the scene tree they stay side by side under one
    // root.
    EXPECT_EQ(grandchild.object().parent()->name(), "Remotes");

    top.RotateWithChildren({0, -90, 0});
    // Read without running a frame, since the alignments change within the call.
    EXPECT_EQ(std::tuple(child.alignX, child.alignXOffset, child.alignZ), std::tuple(LeftIn, 1.f, None));
}

TEST(Handles, ACopyTakesPosePlacementAndValues) {
    RemoteControl& parent = *EditPiece("floor").remoteControl;
    ControllerGeneric& original = EditPiece("belt-slope");
    PresetOf<PresetsConveyorSlope>(original).speed = -7;
    PresetOf<PresetsConveyorSlope>(original).angle = 20;
    original.remoteControl->SetPlacementParent(&parent);
    original.remoteControl->alignZ = RightOut;
    RunFrames(4);

    auto& copy = *Resources::Require<Template>("pieces/belt-slope")->Instantiate().Get<ControllerConveyorSlope>();
    copy.CopyFromRemoteControl(*original.remoteControl);
    RunFrames(4);
    EXPECT_THAT(copy.object().position(), IsNear({0, 0, 9}));
    EXPECT_THAT(SizeOf(copy), IsNear(SizeOf(original)));
    EXPECT_TRUE(parent.ContainsPlacementChild(copy.remoteControl));
    EXPECT_EQ(copy.speed, -7);
    EXPECT_NEAR(copy.unghiRampa, 20, 0.01);
}

TEST(Presets, TheLockedSizeStaysAndTheOtherFollowsTheAngle) {
    for (const char* kind : {"slope", "belt-slope", "pipe-slope", "pipe-corner"}) {
        SCOPED_TRACE(kind);
        ControllerGeneric& piece = EditPiece(kind);
        SlopeLock& lock = PresetOf<SlopeLock>(piece);
        const auto ask = [&](bool lockLength, bool lockHeight, float angle) {
            // All three are set before a frame runs, so the piece does not meet new locks with an
            // old angle.
            std::tie(lock.lockLenght, lock.lockHeight, lock.angle) = std::tuple(lockLength, lockHeight, angle);
            RunFrames(3);
            // Compared with the angle after the frames and not with the one asked for, as 95 comes
            // back as 89.
            EXPECT_NEAR(lock.GetAngle(), lock.angle, 0.01);
            EXPECT_EQ(piece.object().Get<SlopeShape>()->unghiRampa, lock.angle);
            return SizeOf(piece);
        };
        const float length = SizeOf(piece).z;
        EXPECT_EQ(ask(true, false, 95).z, length);
        EXPECT_EQ(lock.angle, 89);

        const float height = ask(true, false, 40).y;
        const Vec3 flatter = ask(false, true, 25);
        EXPECT_EQ(flatter.y, height);
        EXPECT_EQ(lock.angle, 25);

        // With both sides locked neither the angle of 70 nor the resize to 9 by 9 takes hold, and
        // the angle returns to the 25 that the size gives.
        ask(true, true, 70);
        Resize(piece, {flatter.x, 9, 9});
        EXPECT_EQ(SizeOf(piece), flatter);
        EXPECT_NEAR(lock.angle, 25, 0.01);

        ask(false, false, 25);
        Resize(piece, {flatter.x, 9, 9});
        // With both locks off the size decides. A height of 9 over a length of 9 is near 45
        // degrees, and the looser bound serves all four kinds.
        EXPECT_GT(lock.angle, 40);
    }
}

TEST(Presets, StartFromThePieceAndThenClampAndOverruleIt) {
    auto& belt = static_cast<ControllerConveyor&>(EditPiece("belt"));
    EXPECT_EQ(PresetOf<PresetsConveyor>(belt).speed, 4);
    PresetOf<PresetsConveyor>(belt).speed = -30;
    auto& sloped = static_cast<ControllerConveyorSlope&>(EditPiece("belt-slope"));
    PresetOf<PresetsConveyorSlope>(sloped).speed = 30;
    auto& slab = static_cast<ControllerPlatformTemporary&>(EditPiece("vanishing"));
    PresetOf<PresetsPlatformTemporary>(slab).fadeTime = 0;
    ControllerGeneric& ramp = EditPiece("ramp");
    // Keeps the length of 4 and derives the height from it, 4 * tan 45 = 4.
    PresetOf<PresetsRamp>(ramp).SeteazaUnghiPastreazaLungimea(45);
    RunFrames(2);

    EXPECT_EQ(belt.speed, -25);
    EXPECT_EQ(sloped.speed, 30) << "only the flat belt's speed is bounded";
    EXPECT_EQ(slab.fadeTime, 0.1f);
    EXPECT_THAT(SizeOf(ramp), IsNear({4, 4, 4}));
    EXPECT_FLOAT_EQ(PresetOf<PresetsRamp>(ramp).angle, 45);
}

} // namespace
} // namespace velk
