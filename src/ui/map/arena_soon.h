#pragma once

#include "ui/map/arena.h"

namespace velk {

/// A block that announces levels still to come: all its slots stay, and none can be tapped.
class ArenaSoon : public Arena {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void SetParenting() override;
    void UpdateVisibility() override;
    void UpdateAspect() override {}

    Ref<Image> centerBg;
    Ref<Text> centerLabel;
};

} // namespace velk
