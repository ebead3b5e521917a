#pragma once

namespace velk {

class Fields;

/// How a surface grips and bounces. Where two meet their values are averaged, unless either asks for the minimum.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounce = 0; ///< The share of the speed of an impact that is given back.
    bool takesMinimum = false;

    void Describe(Fields& fields);
    PhysicsMaterial MixedWith(const PhysicsMaterial& other) const;
    bool operator==(const PhysicsMaterial&) const = default;
};

} // namespace velk
