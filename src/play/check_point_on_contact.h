#pragma once

#include "play/checkpoint.h"

namespace velk {

/// The unseen checkpoint. It takes effect a moment after the ball has touched it, once the ball is on the ground.
class CheckPointOnContact : public Checkpoint {
public:
    void Activate();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    float activationDelay = 1.2f;
    bool useDelay = true;

private:
    Routine ActivateCO();

    bool willActivate = false; ///< A death or the finish calls it off.
};

} // namespace velk
