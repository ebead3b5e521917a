/*
 * Pieces are what a level is authored from; when play begins, each one gives its parts to the
 * level and destroys itself. The tests instantiate piece templates or whole courses, set off the
 * conversion through the level's start or by calling PrepareForGame, and look at what remains. In
 * play the piece goes at the end of the frame, so a frame has to run before the children are
 * counted, while outside play it goes at once.
 */
#include <filesystem>

#include "drive/source_tree.h"
#include "elements/conveyor.h"
#include "elements/platform_temporary.h"
#include "elements/push_object.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/template.h"
#include "play/level_controller.h"
#include "support/pieces.h"

namespace velk {
namespace {

using Names = std::vector<std::string>;

// Only direct children are listed, so a part that stayed under its piece or under another part
// does not count.
Names ChildNames(const SceneObject& level) {
    Names names;
    for (const SceneObject* child : level.children()) names.push_back(child->name());
    return names;
}

// The suffix comes after the number, as in FloorSlopePrism1Slippery.
Names Sloped(const std::string& middle, const std::string& prism, const std::string& suffix = "") {
    return {middle + suffix, prism + "1" + suffix, prism + "2" + suffix, prism + "3" + suffix, prism + "4" + suffix};
}

TEST(Conversion, LeavesThePartsInTheLevelUnderTheNamesThatTheMergingKnows) {
    // This list is built apart because the sloped belt has a bump besides the five parts of a
    // slope.
    Names slopedBelt = Sloped("ConveyorSlope", "FloorSlopePrism");
    slopedBelt.push_back("Bump");
    const std::pair<std::string, Names> cases[] = {
        {"floor", {"FloorBlock"}},
        {"ice", {"FloorBlockSlippery"}},
        {"wall", {"Wall"}},
        {"slope", Sloped("FloorSlope", "FloorSlopePrism")},
        {"ice-slope", Sloped("FloorSlope", "FloorSlopePrism", "Slippery")},
        {"ramp", {"RampFlat"}},
        {"ramp-curved", {"RampCurved"}},
        {"ramp-circular", {"RampCircular"}},
        {"pipe", {"PipeMiddle"}},
        {"pipe-slope", Sloped("PipeSlopeMiddle", "PipeSlopePrism")},
        {"pipe-corner", Sloped("PipeCornerMiddle", "PipeCornerPrism")},
        {"belt", {"Conveyor", "Conveyor End Bump"}},
        {"belt-slope", slopedBelt},
        {"crate", {"Crate push"}},
        {"vanishing", {"Platform Temporary"}},
        {"decoration", {"Decoration"}},
        {"flap", {"Platform Hinge", "Platform Hinge Base", "Platform Hinge Base Collider"}},
        {"see-saw", {"Platform Balance", "Platform Balance Nut Left", "Platform Balance Nut Right"}},
        {"propeller", {"Propeller Hub"}},
        {"roller", {"Roller", "Roller Nut Front", "Roller Nut Back"}},
        {"trampoline", {"TrampolineTrigger", "TrampolineOutside", "TrampolinePad", "TrampolineSupport"}},
        // Without their targets, which only edit mode makes, these two stay where they are.
        {"platform", {"Platform Mobile"}},
        {"platform-slope", Sloped("Platform Mobile Slope", "Platform Mobile Slope Prisma ")},
        {"button", {"Plinth", "ButtonBody", "ButtonActivator"}},
    };
    // Each kind gets a level of its own, so the names of one cannot hide what another lacks.
    for (const auto& [kind, names] : cases) {
        SceneObject& level = SceneObject::Create("Level");
        const Ref<SceneObject> piece = Resources::Require<Template>("pieces/" + kind)->Instantiate(&level);
        // The log is captured only after the template is made, so its single line comes from the
        // conversion.
        const CapturedLog log;
        LevelController::FireLevelInPlace(level);
        EXPECT_THAT(log.lines, testing::ElementsAre("[PrepareForGame] " + kind));
        // Until the frame is over the old piece still exists under a changed name, which keeps it
        // from being taken for one of its parts.
        EXPECT_EQ(piece->name(), "will_destroy_" + kind);
        RunFrames(1);
        EXPECT_THAT(ChildNames(level), testing::UnorderedElementsAreArray(names));
    }
}

TEST(Conversion, ConcernsOnlyItsOwnLevelAndKeepsPadsAndMarkers) {
    const Course course = TrackOf("- floor:\n- marker:");
    // The copy has to be made before the level starts, while the pieces are still whole.
    SceneObject& other = course.level->Instantiate();
    SceneObject& level = StartLevel(course);
    // The untouched copy keeps all four controllers: those of the floor, the marker and the two
    // pads. In the started level only the marker's is left, though the pads keep their objects and
    // children.
    EXPECT_EQ(other.GetAllBelow<ControllerGeneric>().size(), 4);
    ASSERT_EQ(level.GetAllBelow<ControllerGeneric>().size(), 1);
    EXPECT_EQ(level.GetBelow<ControllerGeneric>()->object().name(), "marker");
    EXPECT_GT(level.FindChild("Level Start")->childCount(), 0);
    EXPECT_GT(level.FindChild("Level Finish")->childCount(), 0);
}

TEST(Conversion, HandsTheAuthoredValuesToTheElements) {
    const SceneObject& level = StartLevel(TrackOf(R"(
- belt: {speed: -3}
- belt-slope: {speed: 6}
- vanishing: {fadeTime: 0.7}
- floor:
- crate: {size: [2, 1, 3]})"));
    EXPECT_EQ(level.FindChild("Conveyor")->Get<Conveyor>()->speed, -3);
    EXPECT_EQ(level.FindChild("ConveyorSlope")->Get<Conveyor>()->speed, 6);
    EXPECT_EQ(level.GetBelow<PlatformTemporary>()->fadeTime, 0.7f);
    const SceneObject& crate = *level.FindChild("Crate push");
    // The mass follows the size: a volume of 2 * 1 * 3 = 6 at 3 a unit gives 18.
    EXPECT_EQ(crate.Get<RigidBody>()->mass(), 18);
    EXPECT_EQ(crate.Get<RigidBody>()->maxAngularVelocity(), 20);
    EXPECT_EQ(crate.Get<PushObject>()->fallDistance, 400);
    EXPECT_THAT(crate.localScale(), IsNear({2, 1, 3}));
}

TEST(Conversion, OutsidePlayDestroysThePieceAtOnce) {
    const Ref<ControllerGeneric> wall = EditPiece("wall");
    wall->SetStatic(true);
    wall->PrepareForGame();
    // No frame runs in between, so the piece must already be gone when PrepareForGame returns. Its
    // static flag has to pass to the part it leaves.
    EXPECT_FALSE(wall);
    EXPECT_TRUE(Scene::Find("Wall")->isStatic());
}

TEST(Conversion, AKindThatLacksAPartTellsItAndNeverCrashes) {
    // These kinds must never report a lacking part, whichever one is taken away.
    const Names needNoPart{"start", "finish", "marker", "spawn-point", "ball-spawner", "cannon"};
    Scene::SetMode(Scene::Mode::Edit);
    // The kinds come from the folder, so a new template is tested without being listed here.
    for (const auto& file : std::filesystem::directory_iterator(SourcePath("content/templates/pieces"))) {
        const std::string kind = file.path().stem();
        SCOPED_TRACE(kind);
        const auto pattern = Resources::Require<Template>("pieces/" + kind);
        bool tells = false;
        // Part 0 is the piece itself and stays. The count of 2 is only there to let the first
        // round begin; each round then sets it from the real parts. A piece with no parts below it
        // thus still gets one round, with nothing removed.
        for (std::size_t lost = 1, count = 2; lost < count; ++lost) {
            auto& piece = *pattern->Instantiate().Get<ControllerGeneric>();
            const std::vector<SceneObject*> parts = piece.object().Subtree();
            count = parts.size();
            if (lost < count) parts[lost]->DestroyNow();
            // The piece gets two frames in edit mode to notice the loss before it is asked for its
            // fault.
            RunFrames(2);
            tells |= piece.Fault().starts_with("its template lacks");
            // The conversion must get through without the part as well, even when the fault has
            // been told.
            piece.PrepareForGame();
            // Parts that were set free are roots of their own by now, so all roots are cleared
            // before the next round.
            for (SceneObject* root : Scene::Roots()) root->DestroyNow();
        }
        // Exactly one of the two must hold: either the kind is in the list, or at least one of its
        // losses was told.
        EXPECT_NE(tells, std::ranges::count(needNoPart, kind) > 0);
    }
}

} // namespace
} // namespace velk
