#pragma once

#include <memory>

#include "elements/spawner.h"
#include "platform/core/math.h"

namespace velk {

/// Fires bullets from one portal to another, along its own z axis.
class BulletBallSpawner2 : public Spawner {
public:
    std::shared_ptr<const Template> bulletBall; ///< It carries a BulletBall.
    float bulletSpeed = 1;
    float bulletRange = 10; ///< The length of the piece; the two points decide the flight.
    Vec3 bulletStartLocal, bulletEndLocal;
    Vec3 bulletStart, bulletEnd; ///< In the world, from when it is activated.

    void Activate() override;
    void Shot() override;
    void Describe(Fields& fields) override;
};

} // namespace velk
