#pragma once

#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace velk {

class DrawList;

/// What cameras see. It is drawn while it is enabled, in edit mode too.
class Drawable : public Component {
public:
    static constexpr bool kRunsInEditMode = true;

    /// All that are enabled, oldest first.
    static const std::vector<Drawable*>& AllLive();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// In its object's own space.
    virtual Bounds localBounds() const = 0;
    /// In the world, enabled or not.
    Bounds bounds() const;
    virtual void Submit(DrawList& list) const = 0;

    /// A soft shadow on whatever lies beneath it, in the shape of its bounds.
    bool castsShadows = false;
    /// From 0, a box, to 1, a ball.
    float shadowRoundness = 1;
};

} // namespace velk
