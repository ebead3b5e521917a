#pragma once

#include "ui/hud/counter.h"

namespace velk {

/// The total of points. No event tells of a change, so it moves only when it is written or synchronised.
class DisplayAllPoints : public Counter {
private:
    int EconomyValue() const override;
    Token FlowToken() const override;
};

} // namespace velk
