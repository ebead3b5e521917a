#pragma once

#include "platform/core/layer_mask.h"

namespace velk {

class SceneObject;

/// What the ball rolls on. The templates use the same numbers.
inline constexpr int kGroundLayer = 11;
inline constexpr int kPipeLayer = 13;

namespace Zemlorak::Utils {

bool IsInLayerMask(const SceneObject& obj, LayerMask mask);
/// Passes over an object that is on that layer already, and all below it.
void ChangeLayerRecursive(SceneObject* targetObject, int newLayer);

} // namespace Zemlorak::Utils
} // namespace velk
