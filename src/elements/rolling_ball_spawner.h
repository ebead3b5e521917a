#pragma once

#include <memory>

#include "elements/spawner.h"

namespace velk {

/// Lets balls out ahead of it, to roll down the course.
class RollingBallSpawner : public Spawner {
public:
    std::shared_ptr<const Template> rollingBall; ///< It carries a RollingBall.
    float fallDistance = 100;                    ///< A ball is gone once it is this far below the spawner.

    void Shot() override;
    void Describe(Fields& fields) override;
};

} // namespace velk
