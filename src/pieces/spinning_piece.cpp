/*
 * Hands a spinning piece's settings to the field list and to its Spinner, keeps handle and object
 * scale in step, and fits the texture of a drum to its proportions.
 */
#include "pieces/spinning_piece.h"

#include "elements/spinner.h"
#include "pieces/texture_rules.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"

namespace velk {

void SpinValues::DescribeSpin(Fields& fields) {
    fields.Add("maxAngle", maxAngle);
    fields.Add("yoyoLoop", yoyoLoop);
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("startDelay", startDelay);
}

void SpinValues::WriteSpinInto(Spinner& element) const {
    element.angleLimit = maxAngle;
    element.yoyoLoop = yoyoLoop;
    element.rotationSpeed = rotationSpeed;
    element.startDelay = startDelay;
}

void SpinningPiece::WriteSizes(RemoteControl& handle) const {
    if (handle.manualScale) {
        // Only the height is taken from the object here; the handle's x and z stay as they are,
        // and the object is not written to.
        handle.scale.y = handle.object().localScale().y;
    } else {
        handle.object().setLocalScale(HandleScale());
    }
}

void SpinningPiece::FitDrum(SceneObject* drum, float diameter, float drumLength) {
    const std::span<Vertex> vertices = OwnVertices(drum);
    // Having vertices also proves that the renderer and mesh used below exist.
    if (vertices.empty()) return;
    // A drum 3 long and 1 across gives a reach of 1.5, so v runs from -1 at the upper end to 2 at
    // the lower.
    const float reach = drumLength / diameter / 2;
    for (const Mesh::Index index : drum->Get<MeshRenderer>()->sharedMesh()->triangles(0))
        vertices[index].uv.y = 0.5f + (vertices[index].position.y > 0 ? -reach : reach);
}

} // namespace velk
