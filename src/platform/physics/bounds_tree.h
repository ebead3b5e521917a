#pragma once

#include <memory>
#include <vector>

#include "platform/core/geometry.h"

struct btDbvt;
struct btDbvtNode;

namespace velk {

struct Solid;

/// Finds the solids near a place without looking at the others. The order of what it finds means nothing.
class BoundsTree {
public:
    using Leaf = btDbvtNode;

    BoundsTree();
    ~BoundsTree();

    Leaf* Insert(Solid& solid, const Bounds& bounds);
    void Move(Leaf* leaf, const Bounds& bounds);
    void Remove(Leaf* leaf);

    /// These append to `found`.
    void Find(const Bounds& bounds, std::vector<Solid*>& found);
    void FindAlong(Vec3 from, Vec3 to, std::vector<Solid*>& found);

private:
    void Balance();

    std::unique_ptr<btDbvt> tree;
    int insertedSinceBalancing = 0;
};

} // namespace velk
