#pragma once

#include <memory>

#include "platform/render/drawable.h"

namespace velk {

class Material;
class Mesh;

/// On the root of a level: draws a band along every edge of its floors that one could roll off, and none where floors
/// meet. A floor is whatever has a material with the tag "Trimmed".
class EdgeTrim : public Drawable {
public:
    /// The bands for the floors below that object, in the world.
    static std::shared_ptr<Mesh> Build(const SceneObject& level);

    void Describe(Fields& fields) override;
    Bounds localBounds() const override { return {}; }
    void Submit(DrawList& list) const override;

    std::shared_ptr<Material> material;

private:
    mutable std::shared_ptr<Mesh> bands; ///< Made when first drawn: floors do not move in play.
};

} // namespace velk
