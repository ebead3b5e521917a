#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/math.h"

namespace velk {

class Component;
class RigidBody;
class SceneObject;

/// What pieces do with the parts that their templates bring. A part that is missing is skipped.
namespace Parts {

void Name(SceneObject* part, std::string name);
/// Relative to its parent.
void Place(SceneObject* part, Vec3 position, Vec3 scale);
void Place(SceneObject* part, Vec3 position, Vec3 angles, Vec3 scale);
/// Keeps its pose in the world.
void MoveUnder(SceneObject* part, SceneObject* parent);

/// Null when it has none.
RigidBody* BodyOf(const SceneObject* part);

/// At the end of the frame while playing, at once otherwise.
void Discard(SceneObject* part);
void Discard(Component& component);

/// The fault of a piece that lacks one of these, which go by the names of their fields. Empty when all are there.
std::string Lacking(std::initializer_list<std::pair<std::string_view, const void*>> parts);

} // namespace Parts
} // namespace velk
