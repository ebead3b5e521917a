/*
 * Wraps Bullet's dynamic bounds tree. Each leaf carries the pointer of its solid, which a search
 * casts back and collects. Insert returns the leaf that the caller needs for Move and Remove, and
 * both searches balance the tree first when enough has been inserted.
 */
#include "platform/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/bullet_math.h"

namespace velk {
namespace {

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

struct Gatherer : btDbvt::ICollide {
    explicit Gatherer(std::vector<Solid*>& into) : found(into) {}
    using btDbvt::ICollide::Process;
    // Overriding one Process hides its other overloads, hence the using-declaration above.
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Solid*>(leaf->data)); }

    std::vector<Solid*>& found;
};

} // namespace

BoundsTree::BoundsTree() : tree(std::make_unique<btDbvt>()) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf* BoundsTree::Insert(Solid& solid, const Bounds& bounds) {
    ++insertedSinceBalancing;
    return tree->insert(VolumeOf(bounds), &solid);
}

void BoundsTree::Move(Leaf* leaf, const Bounds& bounds) {
    // Bullet's update takes the volume by non-const reference, so it needs a named variable.
    btDbvtVolume volume = VolumeOf(bounds);
    tree->update(leaf, volume);
}

void BoundsTree::Remove(Leaf* leaf) {
    tree->remove(leaf);
}

/// A course arrives in the order of its way, which would leave the tree as deep as a list.
void BoundsTree::Balance() {
    constexpr int kWorthBalancing = 32, kSmallestSplit = 4;
    // With 40 leaves it takes 32 insertions, with 100 it takes 50, so the cost of rebuilding is
    // spread over many.
    if (insertedSinceBalancing < std::max(kWorthBalancing, tree->m_leaves / 2)) return;
    tree->optimizeTopDown(kSmallestSplit);
    insertedSinceBalancing = 0;
}

void BoundsTree::Find(const Bounds& bounds, std::vector<Solid*>& found) {
    Balance();
    Gatherer gatherer(found);
    tree->collideTV(tree->m_root, VolumeOf(bounds), gatherer);
}

void BoundsTree::FindAlong(Vec3 from, Vec3 to, std::vector<Solid*>& found) {
    Balance();
    Gatherer gatherer(found);
    // This tests boxes, not shapes, so what it finds are only candidates.
    btDbvt::rayTest(tree->m_root, ToBullet(from), ToBullet(to), gatherer);
}

} // namespace velk
