#pragma once

#include <memory>

#include "platform/render/drawable.h"
#include "platform/render/texture.h"

namespace velk {

class Material;
class Mesh;

/// An unlit picture in its object's xy plane, centred on it.
class SpriteRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    Bounds localBounds() const override;
    void Submit(DrawList& list) const override;

    std::shared_ptr<Texture> sprite;
    Color color;
    float pixelsPerUnit = 100;

private:
    mutable std::shared_ptr<Mesh> quad;
    mutable std::shared_ptr<Material> material;
};

} // namespace velk
