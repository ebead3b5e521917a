#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "support/frames.h"

namespace velk {

inline constexpr float kStep = 0.02f;

/// One frame for each step.
void RunSteps(int count);

/// A static box. Its place is that of its centre.
SceneObject& MakeBlock(Vec3 center, Vec3 size, Vec3 angles = {});
/// A wide slab whose top lies at height 0.
SceneObject& MakeFloor();

/// These have no drag and show their true poses. The ball is the size and weight of the player's.
RigidBody& MakeBall(Vec3 center);
RigidBody& MakeCrate(Vec3 center, Vec3 size = Vec3(1), Vec3 angles = {});

} // namespace velk
