#pragma once

#include "platform/scene/component.h"
#include "util/alignment.h"

namespace velk {

class BoxCollider;
class Camera;
class Drawable;

/// What an offset is a share of: the screen, or the object's own size on it.
enum class OffsetUnits { ScreenUnits, SpriteUnits };
VELK_ENUM(OffsetUnits, ScreenUnits, SpriteUnits)

/// Moves an object of the world, within the plane of its z, to a place on the screen. It acts once, and again whenever
/// `doUpdate` is set; in the editor, all the time. Without a camera it does nothing.
class ScreenAnchor : public Component {
public:
    static constexpr bool kRunsInEditMode = true;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void UpdateScreenSize();
    void UpdatePosition();
    Vec3 GetSpritePosition(Zemlorak::HAlign h_align, OffsetUnits h_units, float h_offset, Zemlorak::VAlign v_align,
                           OffsetUnits v_units, float v_offset) const;
    /// Those of the reference collider, or else of what is drawn.
    Bounds GetSpriteBounds() const;
    /// Between a length along the world's x axis and pixels.
    float WorldToScreenSize(float size) const;
    float ScreenToWorldSize(float size) const;

    Ref<Camera> camera;
    Zemlorak::HAlign H_align = Zemlorak::HAlign::left;
    float H_offset = 0;
    OffsetUnits H_units = OffsetUnits::ScreenUnits;
    Zemlorak::VAlign V_align = Zemlorak::VAlign::bottom;
    float V_offset = 0;
    OffsetUnits V_units = OffsetUnits::ScreenUnits;
    bool doUpdate = true;
    Ref<BoxCollider> referenceCollider;

private:
    float ScreenDistance(Vec3 from, Vec3 to) const;
    Vec3 PointOnPlane(Vec2 screenPoint) const;

    Ref<Drawable> sprite;
    float spriteScreenWidth = 0, spriteScreenHeight = 0; ///< In pixels.
    Plane projPlane;
    bool firstUpdate = true;
};

} // namespace velk
