/*
 * Draws a texture as an unlit, alpha-blended quad. The mesh and material are made at the first
 * Submit that has a sprite and are reused after that, while the sprite and colour are set anew
 * each time.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shader.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

namespace velk {

VELK_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("sprite", sprite);
    fields.Add("color", color);
    // Keeps content from setting the divisor in localBounds to zero.
    fields.Add("pixelsPerUnit", pixelsPerUnit).AtLeast(0.001);
}

Bounds SpriteRenderer::localBounds() const {
    // A sprite of 200 by 100 pixels at 100 per unit has extents of 1 and 0.5.
    return {{}, sprite ? Vec3(sprite->size() / pixelsPerUnit * 0.5f, 0) : Vec3()};
}

void SpriteRenderer::Submit(DrawList& list) const {
    if (!sprite) return;
    if (!material) {
        quad = Resources::Require<Mesh>("Meshes/Quad");
        material = std::make_shared<Material>(Resources::Require<Shader>("Shaders/Unlit"));
        material->blend = Blend::Alpha;
        material->twoSided = true;
    }
    material->SetTexture("_MainTex", sprite);
    material->SetColor("_Color", color);
    // The bounds are flat, and a scale of zero along z would leave the matrix without an inverse.
    const Vec3 size = localBounds().size() + kForward;
    list.AddMesh(*quad, {&material, 1}, object().localToWorld() * Compose({}, {}, size));
}

} // namespace velk
