/*
 * Builds the physics objects for tests, each on top of a simpler one: the floor is a wide block,
 * and a crate is a block given a plain body.
 */
#include "support/bodies.h"

namespace velk {
namespace {

RigidBody& AddPlainBody(SceneObject& object) {
    RigidBody& body = object.Add<RigidBody>();
    body.setAngularDrag(0);
    body.setInterpolated(false);
    return body;
}

} // namespace

void RunSteps(int count) {
    // 50 frames a second make each frame 0.02 long, which is kStep.
    RunFrames(count, 50);
}

SceneObject& MakeBlock(Vec3 center, Vec3 size, Vec3 angles) {
    SceneObject& block = SceneObject::Create("Block");
    block.setPose(center, FromEuler(angles));
    // The collider keeps its default size, so the scale alone sets the measures.
    block.setLocalScale(size);
    block.Add<BoxCollider>();
    return block;
}

SceneObject& MakeFloor() {
    return MakeBlock({0, -0.25f, 0}, {400, 0.5f, 400});
}

RigidBody& MakeBall(Vec3 center) {
    SceneObject& object = SceneObject::Create("Ball");
    object.setPosition(center);
    object.Add<SphereCollider>();
    RigidBody& ball = AddPlainBody(object);
    ball.setMass(5);
    ball.setMaxAngularVelocity(53);
    return ball;
}

RigidBody& MakeCrate(Vec3 center, Vec3 size, Vec3 angles) {
    return AddPlainBody(MakeBlock(center, size, angles));
}

} // namespace velk
