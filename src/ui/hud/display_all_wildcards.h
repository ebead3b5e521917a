#pragma once

#include "ui/hud/counter.h"

namespace velk {

/// The wildcards. It turns red when they run low.
class DisplayAllWildcards : public Counter {
public:
    enum class DisplayStyle { normal, lowValue };

    void OnFirstFrame() override;

    DisplayStyle currentDisplayStyle = DisplayStyle::normal;

private:
    int EconomyValue() const override;
    Token FlowToken() const override;
    void TryUpdateDisplayStyle() override;
};

} // namespace velk
