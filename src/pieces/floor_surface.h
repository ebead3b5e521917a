#pragma once

#include <string>

namespace velk {

class SceneObject;

/// What flat and sloped floors share.
namespace FloorSurface {

bool IsSlippery(const SceneObject& floor);
/// What follows the names of the floor's parts, so that ice is merged with ice.
std::string NameSuffix(const SceneObject& floor);
/// Keeps the bump fields on it as they are.
void FreezeBumps(SceneObject& floor);

} // namespace FloorSurface
} // namespace velk
