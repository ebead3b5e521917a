#include "elements/conveyor.h"

#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace velk {
namespace {

constexpr int kSurface = 1;
constexpr float kTexturePerUnit = 0.25f;

} // namespace

VELK_COMPONENT(Conveyor);

void Conveyor::Describe(Fields& fields) {
    fields.Add("speed", speed);
}

void Conveyor::OnCreate() {
    LevelElement::OnCreate();
    renderer = object().Get<MeshRenderer>();
}

void Conveyor::Start() {
    rigidbody->setKinematic(true);
    // Poses between the steps would show how it is set back.
    rigidbody->setInterpolated(false);
    textureOffset = renderer->OwnMaterial(kSurface).GetTextureOffset("_MainTex");
    initialPosition = rigidbody->position();
}

/// Set back and moved forward again, the belt has a speed in every step and gets nowhere.
void Conveyor::OnStep() {
    if (!isRunning()) return;
    if (std::exchange(init, false)) Start();
    const float distance = speed * Time::Step();
    rigidbody->setPosition(initialPosition - object().forward() * distance);
    rigidbody->MovePosition(initialPosition);
    Scroll(std::abs(distance));
}

void Conveyor::Scroll(float distance) {
    textureOffset = {0, textureOffset.y - kTexturePerUnit * distance};
    if (textureOffset.y < 0) textureOffset.y += 1;
    renderer->OwnMaterial(kSurface).SetTextureOffset("_MainTex", textureOffset);
}

} // namespace velk
