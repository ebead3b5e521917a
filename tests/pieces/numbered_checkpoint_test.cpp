/*
 * Wires up a few pieces by hand, chained through the placement parents of their handles, and
 * checks the numbers that one call of OrderCheckpoints gives them.
 */
#include "pieces/numbered_checkpoint.h"

#include "pieces/controller_generic.h"
#include "play/level_controller.h"
#include "support/frames.h"

namespace velk {
namespace {

class Flag : public ControllerGeneric, public NumberedCheckpoint {
    Vec3 HandleScale() const override { return Vec3(1); }
};

TEST(CheckpointNumbers, FollowTheChainOfPiecesAndThenTheDistanceFromTheLastFork) {
    SceneObject& level = SceneObject::Create("LEVEL");
    const auto add = [&level](Vec3 position, const Flag* after) {
        Flag& flag = SceneObject::Create("Flag", &level).Add<Flag>();
        flag.object().setPosition(position);
        flag.remoteControl = SceneObject::Create("Handle").Add<RemoteControl>();
        if (after) flag.remoteControl->placementParent = after->remoteControl;
        return &flag;
    };
    // Created in another order than the expected one, so numbering by creation would fail.
    const Flag* far = add({0, 0, 50}, nullptr);
    const Flag* near = add({0, 0, 30}, nullptr);
    const Flag* backAtTheStart = add({0, 0, 1}, far);
    const Flag* right = add({5, 0, 50}, far);
    const Flag* left = add({-5, 0, 50}, near);
    Flag* loose = add({}, nullptr);
    loose->remoteControl = nullptr;

    level.Add<LevelController>().OrderCheckpoints();
    // Flags without a parent come first, at distances 30 and 50. Then comes left, which follows
    // number 1, and then the two after far: right is 5 away from it and backAtTheStart 49.
    for (int number = 0; const Flag* flag : {near, far, left, right, backAtTheStart})
        EXPECT_EQ(flag->checkPointNumber, ++number);
    // A piece without a handle gets no place in the order.
    EXPECT_EQ(loose->checkPointNumber, -1);
}

} // namespace
} // namespace velk
