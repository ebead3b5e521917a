/*
 * Tests an object's layer against a mask, and moves an object tree to another layer by recursion,
 * parent before children. Null is ignored.
 */
#include "util/layers.h"

#include "platform/scene/scene_object.h"

namespace velk::Zemlorak::Utils {

bool IsInLayerMask(const SceneObject& obj, LayerMask mask) {
    return mask.Has(obj.layer());
}

void ChangeLayerRecursive(SceneObject* targetObject, int newLayer) {
    if (!targetObject || targetObject->layer() == newLayer) return;
    targetObject->setLayer(newLayer);
    for (SceneObject* child : targetObject->children()) ChangeLayerRecursive(child, newLayer);
}

} // namespace velk::Zemlorak::Utils
