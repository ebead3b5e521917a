#pragma once

#include <initializer_list>
#include <span>

#include "platform/render/mesh.h"

namespace velk {

class SceneObject;

/// A normal counts as facing along an axis when it has more than this of it.
inline constexpr float kFacing = 0.1f;

/// Where the faces of the slab meshes begin among their vertices.
inline constexpr std::size_t kSlabBottom = 0, kSlabTop = 4, kSlabFront = 8, kSlabBack = 12, kSlabRight = 16,
                             kSlabLeft = 20;

/// The vertices of the part's own copy of its mesh, for changing their texture coordinates. None if it is missing.
std::span<Vertex> OwnVertices(SceneObject* part);

/// Sets the coordinates of the vertices from `first` on, as far as the mesh has them.
void SetUVs(SceneObject* part, std::size_t first, std::initializer_list<Vec2> uvs);

/// Spreads a texture from its middle over one of those faces. `reach` is how far it gets at the first corner.
void FitSlabFace(SceneObject* slab, std::size_t face, Vec2 reach);

enum class SlabBottom { kept, asTop };
/// The rule of every flat slab: a texture covers 4 units of the top and 2 of a side, from the middle outwards.
/// A `direction` of -1 runs the top's backwards. The bottom keeps its coordinates, unless it is to be `asTop`.
void FitSlab(SceneObject* slab, float width, float length, float direction = 1, SlabBottom bottom = SlabBottom::kept);

} // namespace velk
