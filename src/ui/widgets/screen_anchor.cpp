/*
 * Puts an object at a point given in screen terms, by casting a camera ray through that pixel onto
 * a plane facing the z axis. OnFrame runs the steps in a fixed order: the plane, then the size on
 * the screen, then the position, which needs both. The size and the plane stay stored between
 * updates, and the conversion methods use the camera without testing it.
 */
#include "ui/widgets/screen_anchor.h"

#include "platform/core/screen.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

namespace velk {

VELK_COMPONENT(ScreenAnchor);

void ScreenAnchor::Describe(Fields& fields) {
    fields.Add("camera", camera);
    fields.Add("H_align", H_align);
    fields.Add("H_offset", H_offset);
    fields.Add("H_units", H_units);
    fields.Add("V_align", V_align);
    fields.Add("V_offset", V_offset);
    fields.Add("V_units", V_units);
    fields.Add("doUpdate", doUpdate);
    fields.Add("referenceCollider", referenceCollider);
}

void ScreenAnchor::OnFirstFrame() {
    sprite = object().Get<Drawable>();
}

void ScreenAnchor::OnFrame() {
    // Without a camera the flags are left as they are, so a pending update happens once there is
    // one.
    if (!camera || !(doUpdate || firstUpdate || Scene::isEditor())) return;
    // The collider is on only while it is being measured.
    if (referenceCollider) referenceCollider->setEnabled(true);
    // The object lands on this plane, so with a reference collider it takes over the z of the
    // collider's object.
    projPlane = {-kForward, (referenceCollider ? referenceCollider->object() : object()).position()};
    UpdateScreenSize();
    UpdatePosition();
    doUpdate = firstUpdate = false;
    if (referenceCollider) referenceCollider->setEnabled(false);
}

void ScreenAnchor::UpdateScreenSize() {
    const auto [center, extents] = GetSpriteBounds();
    // Projects the middles of two opposite edges and measures between them, which gives pixels for
    // whatever projection the camera has.
    spriteScreenWidth = ScreenDistance(center - kRight * extents.x, center + kRight * extents.x);
    spriteScreenHeight = ScreenDistance(center - kUp * extents.y, center + kUp * extents.y);
}

void ScreenAnchor::UpdatePosition() {
    object().setPosition(GetSpritePosition(H_align, H_units, H_offset, V_align, V_units, V_offset));
}

Vec3 ScreenAnchor::GetSpritePosition(Zemlorak::HAlign h_align, OffsetUnits h_units, float h_offset,
                                     Zemlorak::VAlign v_align, OffsetUnits v_units, float v_offset) const {
    const Vec2 unit(h_units == OffsetUnits::SpriteUnits ? spriteScreenWidth : Screen::size().x,
                    v_units == OffsetUnits::SpriteUnits ? spriteScreenHeight : Screen::size().y);
    const Vec2 halves(static_cast<int>(h_align), static_cast<int>(v_align));
    // The alignments count 0, 1, 2, so half of that times the screen size gives the near edge, the
    // middle or the far edge. On a screen 1000 wide, centre with an offset of 0.1 gives 500 + 100
    // = 600 in screen units, but 500 + 8 = 508 in sprite units for a sprite 80 wide.
    return PointOnPlane(Screen::size() * halves / 2.f + unit * Vec2(h_offset, v_offset));
}

Bounds ScreenAnchor::GetSpriteBounds() const {
    if (referenceCollider) return referenceCollider->bounds();
    return sprite ? sprite->bounds() : Bounds{.center = object().position()};
}

float ScreenAnchor::WorldToScreenSize(float size) const {
    // Measured from the world's origin, so under a perspective camera the result holds for that
    // depth.
    return ScreenDistance({}, kRight * size);
}

float ScreenAnchor::ScreenToWorldSize(float size) const {
    // Measured on the stored plane, which OnFrame sets.
    return Distance(PointOnPlane({}), PointOnPlane({size, 0}));
}

float ScreenAnchor::ScreenDistance(Vec3 from, Vec3 to) const {
    return Distance(camera->WorldToScreenPoint(from), camera->WorldToScreenPoint(to));
}

Vec3 ScreenAnchor::PointOnPlane(Vec2 screenPoint) const {
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // A ray that misses the plane yields its own starting point.
    return ray.At(projPlane.Hit(ray).value_or(0));
}

} // namespace velk
