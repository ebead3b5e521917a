#pragma once

#include "elements/level_element.h"
#include "platform/core/math.h"

namespace velk {

class MeshRenderer;

/// A belt that stays where it is and carries what rests on it. Its second material is the surface, which it scrolls.
class Conveyor : public LevelElement {
public:
    float speed = 2; ///< Along its forward direction.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStep() override;

private:
    void OnWorldReset() override { init = true; }
    void Start();
    void Scroll(float distance);

    Ref<MeshRenderer> renderer;
    Vec2 textureOffset;
    Vec3 initialPosition;
    bool init = true;
};

} // namespace velk
