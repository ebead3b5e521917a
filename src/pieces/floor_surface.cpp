/*
 * Judges a floor slippery by its scene tag alone, from which the name suffix follows, and passes
 * freezing on to each bump field below the floor.
 */
#include "pieces/floor_surface.h"

#include "pieces/bumpy_surface.h"
#include "platform/scene/scene_object.h"

namespace velk::FloorSurface {

bool IsSlippery(const SceneObject& floor) {
    return floor.tag() == "slippery";
}

std::string NameSuffix(const SceneObject& floor) {
    return IsSlippery(floor) ? "Slippery" : "";
}

void FreezeBumps(SceneObject& floor) {
    for (BumpySurface* surface : floor.GetAllBelow<BumpySurface>()) surface->FreezeBumps();
}

} // namespace velk::FloorSurface
