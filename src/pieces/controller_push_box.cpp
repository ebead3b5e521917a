/*
 * Gives a pushable box or ball its sizes, texture mapping and physics. TakeSizes puts the handle's
 * scale both into the size fields and onto the piece, and SetupUVs and BeforeRelease work from
 * those fields, so the sizes have to be taken first. The conversion then finishes the rigid body
 * and adds the PushObject while the part is still under the piece.
 */
#include "pieces/controller_push_box.h"

#include "elements/push_object.h"
#include "pieces/texture_rules.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

// High enough for a pushed ball to roll rather than slide.
constexpr float kPushedTopSpin = 20;
// So far that the player never sees it go.
constexpr float kPushedFallDistance = 400;

} // namespace

VELK_COMPONENT(ControllerPushBox);
VELK_COMPONENT(PresetsPushBox);

void ControllerPushBox::Describe(Fields& fields) {
    BoxPiece::Describe(fields);
    fields.Add("box", box);
    fields.Add("density", density).AtLeast(0.01);
    fields.Add("objectType", objectType);
}

std::string ControllerPushBox::Fault() const {
    return Parts::Lacking({{"box", box}, {"box with a rigid body", Parts::BodyOf(box)}});
}

void ControllerPushBox::TakeSizes(Vec3 handleScale) {
    BoxPiece::TakeSizes(handleScale);
    object().setLocalScale(handleScale);
}

void ControllerPushBox::SetupUVs() {
    if (objectType != PushObjectType::box) return;
    for (auto& [position, normal, uv] : OwnVertices(box)) {
        // The sign of a coordinate picks 0 or the full size. With width 4, x = -0.5 gives 0 and x
        // = 0.5 gives 4, so one texture unit covers one unit of length.
        const Vec3 corner(position.x < 0 ? 0 : width, position.y < 0 ? 0 : height, position.z < 0 ? 0 : length);
        if (std::abs(normal.y) > kFacing) {
            uv = {corner.x, corner.z};
        } else if (std::abs(normal.z) > kFacing) {
            uv = {corner.x, corner.y};
        } else if (std::abs(normal.x) > kFacing) {
            uv = {corner.z, corner.y};
        }
    }
}

void ControllerPushBox::BeforeRelease() {
    RigidBody* body = Parts::BodyOf(box);
    if (!body) return;
    // Density times volume: sizes 2, 2, 2 at density 3 give 24. The objectType plays no part.
    body->setMass(density * (width * (height * length)));
    body->setMaxAngularVelocity(kPushedTopSpin);
    box->Add<PushObject>().fallDistance = kPushedFallDistance;
}

} // namespace velk
