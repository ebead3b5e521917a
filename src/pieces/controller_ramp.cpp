/*
 * Fits a jump ramp to its handle by scaling the whole piece, and ties the handle's height and
 * length to an angle. The preset stores no angle of its own to work from: it derives it from the
 * handle's scale, and both setters write that scale.
 */
#include "pieces/controller_ramp.h"

#include "pieces/texture_rules.h"
#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(ControllerRamp);
VELK_COMPONENT(PresetsRamp);

void ControllerRamp::Describe(Fields& fields) {
    BoxPiece::Describe(fields);
    fields.Add("ramp", ramp);
    fields.Add("rampType", rampType);
}

void ControllerRamp::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsRamp>();
}

void ControllerRamp::TakeSizes(Vec3 handleScale) {
    BoxPiece::TakeSizes(handleScale);
    object().setLocalScale(handleScale);
}

void ControllerRamp::Setup() {
    AssureParenting();
    SetNames();
}

void ControllerRamp::SetupUVs() {
    constexpr float kUnitsPerRepeat = 3;
    // The offset is taken from the middle: width 6 gives 1.5 and -0.5, a span of 6 / 3 = 2
    // repeats. Faces along an axis keep their mapping.
    for (auto& [position, normal, uv] : OwnVertices(ramp))
        if (!isAxisAligned(normal)) uv.x = 0.5f + Sign(position.x) * width / 2 / kUnitsPerRepeat;
}

Passage ControllerRamp::GetPassage() const {
    Passage passage = Passage::Track(HandleScale());
    // The first point drops to the underside of the box, so height 2 puts it at y = -1.
    passage.points.front().y = -height / 2;
    return passage;
}

float PresetsRamp::GetAngle() const {
    const Vec3 size = object().localScale();
    return Degrees(std::atan2(size.y, size.z));
}

void PresetsRamp::SeteazaUnghiPastrezaInaltimea(float unghi) {
    const Vec3 size = object().localScale();
    // At 45 degrees a height of 2 gives a length of 2. The tangent is a divisor here, so the angle
    // must not be 0.
    object().setLocalScale({size.x, size.y, size.y / std::tan(Radians(unghi))});
}

void PresetsRamp::SeteazaUnghiPastreazaLungimea(float unghi) {
    const Vec3 size = object().localScale();
    object().setLocalScale({size.x, size.z * std::tan(Radians(unghi)), size.z});
}

} // namespace velk
