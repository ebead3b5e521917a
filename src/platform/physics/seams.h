#pragma once

#include <vector>

#include "platform/physics/shape.h"

namespace velk {

/// A course is many colliders, and whatever crosses from one to the next also touches the edge between them. Obeyed,
/// that touch would kick a ball into the air and stop a box dead. It gives itself away by lying in a surface that the
/// body already touches.
class Seams {
public:
    /// One of the touches of a solid.
    struct Candidate {
        ContactPoint touch;
        float approach; ///< How fast the two close in along the normal.
        int other;      ///< The same for all touches with one other solid.
    };

    /// Each removes the false touches. Those that remain may be in another order.
    static void SmoothForSphere(std::vector<Candidate>& candidates);
    static void SmoothForSlider(std::vector<Candidate>& candidates);

    /// For tests, to show what happens without.
    static inline bool areSmoothed = true;
};

} // namespace velk
