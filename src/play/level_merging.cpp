// The merging of a level's static geometry. Parts are known by their names alone, which the pieces give them.

#include <array>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/stopwatch.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "play/level_controller.h"
#include "util/layers.h"
#include "util/rounding.h"

namespace velk {
namespace {

using Parts = std::vector<Ref<SceneObject>>;

/// An object at the world's origin that carries many colliders.
struct Holder {
    // The level's field that remembers the holder. It is null until ObjectOf() first needs it.
    Ref<SceneObject> LevelController::*object;
    const char* name;
    int layer;
    const char* tag = "";
};

constexpr Holder kBoxes{&LevelController::boxCollidersParent, "Box Colliders Combined", kGroundLayer};
constexpr Holder kSlipperyBoxes{&LevelController::boxCollidersSlipperyParent, "Box Colliders Slippery Combined",
                                kGroundLayer, "slippery"};
constexpr Holder kCapsules{&LevelController::capsuleCollidersParent, "Capsule Colliders Combined", kPipeLayer};
constexpr Holder kSpheres{&LevelController::sphereCollidersParent, "Sphere Colliders Combined", kGroundLayer};

/// What becomes of the parts of a group once their meshes are merged.
enum class Fate {
    // The parts go along with their colliders, and only the merged picture remains.
    Vanish,
    MergedCollider, ///< The merged mesh is the collider.
    // The part stays as an object without a renderer, moved below the capsule holder.
    KeepCollider,
    Box, ///< A box along the axes is rebuilt on the holder, and any other kept.
    // As Box, but a quarter turn about y still counts as lying along the axes, and the prisms of
    // the slopes are merged afterwards.
    Floor,
    SlipperyFloor,
    SphereByScaleX,
    SphereByScaleY,
};

// One row of the merging table. Sub-mesh i of a part goes into sub-mesh i of the merged mesh, for
// i below subMeshes. The layer is that of the merged object, not of the colliders on a holder.
struct Group {
    std::array<std::string_view, 2> names; ///< One that ends in "*" stands for all that begin with the rest.
    const char* label;
    const char* mergedName;
    int subMeshes;
    int layer;
    Fate fate;
};

using enum Fate;

// clang-format off
constexpr Group kWalls{{"Wall"}, "walls", "Walls Combined", 1, 0, Box};
// Names without a star must match whole, so the slippery blocks and the prisms stay out of this
// group.
constexpr Group kFloors{{"FloorBlock", "FloorSlope"}, "floors", "Floors Combined", 4, 0, Floor};
constexpr Group kFloorsSlippery{
    {"FloorBlockSlippery", "FloorSlopeSlippery"}, "floorsSlippery", "Floors Slippery Combined", 4, 0, SlipperyFloor};
// The ramps share one mesh collider on the merged object itself, so that object has to be on the
// ground layer.
constexpr Group kRampsFlat{{"RampFlat"}, "rampsFlat", "Ramps Flat Combined", 2, kGroundLayer, MergedCollider};
constexpr Group kRampsCurved{{"RampCurved"}, "rampsCurved", "Ramps Curved Combined", 2, kGroundLayer, MergedCollider};
constexpr Group kRampsCircular{
    {"RampCircular"}, "rampsCircular", "Ramps Circular Combined", 2, kGroundLayer, MergedCollider};
constexpr Group kPipes{{"Pipe*"}, "pipes", "Pipes Combined", 1, 0, KeepCollider};
constexpr Group kPlatformBalanceNuts{
    {"Platform Balance Nut*"}, "Balance Nuts", "Balance Nuts Combined", 2, kGroundLayer, Vanish};
constexpr Group kRollerNuts{{"Roller Nut*"}, "Roller Nuts", "Roller Nuts Combined", 1, kGroundLayer, SphereByScaleY};
constexpr Group kBumps{{"bump"}, "bumps", "Bumps Combined", 1, 0, SphereByScaleX};
constexpr Group kPlatformHinge{
    {"Platform Hinge Base"}, "Platform Hinge Bases", "Platform Hinge Base Combined", 1, 0, Vanish};
constexpr Group kTrampoline{{"TrampolineOutside"}, "TrampolineOutside", "TrampolineOutside Combined", 1, 0, Vanish};

// These are not merged. Optimize() only lists them in allModifiedObjects.
constexpr std::string_view kMovingParts[] = {
    "FloorGateBack", "FloorGateForward", "Platform Balance", "Platform Hinge", "Platform Mobile",
    "Platform Mobile Slope", "Platform Mobile Slope Prisma 1", "Platform Mobile Slope Prisma 2",
    "Platform Mobile Slope Prisma 3", "Platform Mobile Slope Prisma 4", "Platform Temporary", "Crate push", "Roller",
    "Conveyor", "ConveyorSlope", "Propeller Hub Renderer", "Propeller Blade 0",
};
// clang-format on

/// For each of the four prisms that round a slope's bends: the merged sub-mesh that each of its own three goes into.
constexpr std::array<std::array<int, 3>, 4> kPrismSubMeshes{{{0, 1, 0}, {1, 1, 0}, {2, 2, 0}, {0, 2, 0}}};

// "Pipe*" takes "Pipe" and whatever continues it. A group with one name leaves its second pattern
// empty, and an empty pattern must match nothing.
bool Matches(std::string_view name, std::string_view pattern) {
    if (pattern.ends_with('*')) return name.starts_with(pattern.substr(0, pattern.size() - 1));
    return !pattern.empty() && name == pattern;
}

/// The size of the part's box along the world's axes, if it lies along them. Only floors may be turned to do so.
std::optional<Vec3> AlignedSize(const SceneObject& part, const BoxCollider& box, bool mayTurn) {
    // Rounded, so that a quarter turn is not missed for reading as 89.99999.
    const Vec3 angles = Zemlorak::Utils::RoundVector3(part.euler(), 3);
    // Whole turns count as none, so 360 passes as 0 does.
    const auto isZero = [](float angle) { return std::fmod(angle, 360.f) == 0; };
    if (!isZero(angles.x) || !isZero(angles.z)) return std::nullopt;
    // Past a quarter turn, less than one degree is let through for floors: 90.5 leaves 0.5 and
    // passes, 45 leaves 45 and fails.
    if (mayTurn ? std::fmod(angles.y, 90.f) >= 1 : !isZero(angles.y)) return std::nullopt;

    const Vec3 size = box.size() * part.localScale();
    // An odd number of quarter turns swaps x and z. At 270 degrees the count is 3, so a box of 2
    // by 1 by 6 becomes 6 by 1 by 2.
    const bool isAcross = static_cast<int>(angles.y / 90) % 2 == 1;
    return isAcross ? Vec3(size.z, size.y, size.x) : size;
}

/// A mesh in world space that grows part by part. Each sub-mesh takes the material of the first part that joins it.
class MergedMesh {
public:
    void Add(const SceneObject& part, int partSubMesh, int subMesh) {
        const MeshRenderer* renderer = part.Get<MeshRenderer>();
        if (!renderer || !renderer->sharedMesh()) return;
        // The part's matrix brings its vertices into world space, so the merged object must stand
        // at the world's origin to show them in place.
        mesh->Append({renderer->sharedMesh().get(), partSubMesh, part.localToWorld()}, subMesh);
        if (std::ssize(materials) <= subMesh) materials.resize(subMesh + 1);
        if (!materials[subMesh]) materials[subMesh] = renderer->sharedMaterial(partSubMesh);
    }

    // Shared, because the renderer and, for ramps, the mesh collider are both given it.
    const std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    MeshRenderer::Materials materials;
};

// Does the merging for one level. Its only member is the level, and all results are kept there, so
// a new Merger for each group carries on where the last one stopped.
class Merger {
public:
    explicit Merger(LevelController& level) : level(level) {}

    void Combine(const Group& group) {
        const Parts parts = Collect(group.names);
        if (!parts.empty()) CombineParts(group, parts);
        // The prisms are looked for even if the level has no floor blocks or slopes of the group.
        if (group.fate == Floor) CombinePrisms(kBoxes, "");
        if (group.fate == SlipperyFloor) CombinePrisms(kSlipperyBoxes, "Slippery");
    }

    /// The level's active objects of those names, parents first.
    Parts Find(std::span<const std::string_view> patterns) const {
        Parts found;
        for (SceneObject* object : level.object().Subtree())
            if (object->isActive() &&
                std::ranges::any_of(patterns, [&](auto pattern) { return Matches(object->name(), pattern); }))
                found.emplace_back(object);
        return found;
    }

private:
    Parts Collect(std::span<const std::string_view> patterns) const {
        Parts parts = Find(patterns);
        // Parts that live on as colliders are made static again in KeepAsCollider().
        for (SceneObject* part : parts) part->setStatic(false);
        return parts;
    }

    // Merges first and settles after: settling destroys parts or their renderers, which the
    // merging reads.
    void CombineParts(const Group& group, const Parts& parts) {
        Log::Info("Combine {} {} ...", parts.size(), group.label);
        MergedMesh merged;
        for (int subMesh = 0; subMesh < group.subMeshes; ++subMesh)
            for (const SceneObject* part : parts) merged.Add(*part, subMesh, subMesh);

        SceneObject& object = Show(merged, group.mergedName);
        object.setLayer(group.layer);
        if (group.fate == MergedCollider) AddCollider<MeshCollider>(object).setMesh(merged.mesh);
        // A part may have gone with an earlier one that it lay below.
        for (const Ref<SceneObject>& part : parts)
            if (part) Settle(*part, group.fate);
    }

    // Merges the four kinds of prism into one object with three sub-meshes, then leaves each prism
    // as a bare collider below the holder.
    void CombinePrisms(const Holder& holder, std::string_view suffix) {
        std::array<Parts, kPrismSubMeshes.size()> prisms;
        for (std::size_t kind = 0; kind < prisms.size(); ++kind) {
            // Kinds count from 0 but names from 1: kind 0 is "FloorSlopePrism1", or
            // "FloorSlopePrism1Slippery" with the suffix. The string must outlive the view passed
            // to Collect().
            const std::string name = fmt::format("FloorSlopePrism{}{}", kind + 1, suffix);
            prisms[kind] = Collect(std::array{std::string_view(name)});
        }
        // Unless all four kinds are present, nothing is merged and the prisms keep their
        // renderers.
        if (std::ranges::any_of(prisms, &Parts::empty)) return;

        const std::string word = suffix.empty() ? "" : fmt::format(" {}", suffix);
        Log::Info("Combine {} prisms{} ...", prisms[0].size(), word);
        MergedMesh merged;
        // The table row gives the target of each own sub-mesh in turn. For kind 2, with the row 2,
        // 2, 0, the first two go into sub-mesh 2 and the third into sub-mesh 0.
        for (std::size_t kind = 0; kind < prisms.size(); ++kind)
            for (const SceneObject* prism : prisms[kind])
                for (int own = 0; const int subMesh : kPrismSubMeshes[kind]) merged.Add(*prism, own++, subMesh);
        Show(merged, fmt::format("Prisms{} Combined", word));

        for (const Parts& ofKind : prisms)
            for (SceneObject* prism : ofKind) KeepAsCollider(*prism, prism->Get<BoxCollider>(), holder);
    }

    // Makes the object that draws a merged mesh and lists it in allCombinedObjects. The mesh and
    // its materials must be complete by now.
    SceneObject& Show(const MergedMesh& merged, std::string name) {
        SceneObject& object = CreateAtOrigin(std::move(name));
        object.setStatic(true);
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.setSharedMesh(merged.mesh);
        renderer.setSharedMaterials(merged.materials);
        renderer.castsShadows = false;
        level.allCombinedObjects.emplace_back(object);
        return object;
    }

    // Deals with one part after its mesh has been merged. The part may be destroyed here, so the
    // caller must not use it afterwards.
    void Settle(SceneObject& part, Fate fate) {
        switch (fate) {
            case Vanish:
            case MergedCollider: return part.DestroyNow();
            case KeepCollider: return KeepAsCollider(part, part.Get<Collider>(), kCapsules);
            case Box:
            case Floor:
            case SlipperyFloor: return SettleBox(part, fate);
            case SphereByScaleX: return SettleSphere(part, part.localScale().x);
            case SphereByScaleY: return SettleSphere(part, part.localScale().y);
        }
    }

    void SettleBox(SceneObject& part, Fate fate) {
        BoxCollider* old = part.Get<BoxCollider>();
        if (!old) return;
        const Holder& holder = fate == SlipperyFloor ? kSlipperyBoxes : kBoxes;
        const auto size = AlignedSize(part, *old, fate != Box);
        // A box on the holder can only lie along the axes, since the holder is not turned. A
        // tilted part therefore keeps its own object and collider.
        if (!size) return KeepAsCollider(part, old, holder);

        BoxCollider& box = AddCollider<BoxCollider>(ObjectOf(holder));
        // The holder has the world's space as its own, so a world position serves as the local
        // centre.
        box.setCenter(part.PointToWorld(old->center()));
        box.setSize(*size);
        if (fate == SlipperyFloor) box.setMaterial(old->material());
        // Last, because the old collider is read up to here and goes with the part.
        part.DestroyNow();
    }

    void SettleSphere(SceneObject& part, float scale) {
        if (const SphereCollider* old = part.Get<SphereCollider>()) {
            SphereCollider& sphere = AddCollider<SphereCollider>(ObjectOf(kSpheres));
            sphere.setCenter(part.PointToWorld(old->center()));
            // A sphere has one radius, so one axis of the part's scale stands for all: 0.5 at a
            // scale of 2 becomes 1.
            sphere.setRadius(old->radius() * scale);
        }
        part.DestroyNow();
    }

    void KeepAsCollider(SceneObject& part, Collider* collider, const Holder& holder) {
        // The merged mesh draws this part now, and its own renderer would draw it a second time.
        if (MeshRenderer* renderer = part.Get<MeshRenderer>()) renderer->DestroyNow();
        part.setParent(&ObjectOf(holder));
        part.setStatic(true);
        // A part may come without a collider, and then nothing is listed.
        if (collider) level.allColliders.emplace_back(collider);
    }

    // Colliders must be added through here to be in allColliders, which Optimize() goes through to
    // switch them off.
    template <class Shape>
    Shape& AddCollider(SceneObject& object) {
        Shape& collider = object.Add<Shape>();
        level.allColliders.emplace_back(collider);
        return collider;
    }

    // Makes the holder on first use, so a level without spheres gets no sphere holder. The layer
    // and tag are set only then.
    SceneObject& ObjectOf(const Holder& holder) {
        Ref<SceneObject>& object = level.*holder.object;
        if (!object) {
            object = CreateAtOrigin(holder.name);
            object->setLayer(holder.layer);
            object->setTag(holder.tag);
        }
        return *object;
    }

    /// Under the level's root, but with the world's space as its own.
    SceneObject& CreateAtOrigin(std::string name) const {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.setParent(&level.object());
        return object;
    }

    LevelController& level;
};

} // namespace

// Turns a level of many pieces into a few merged meshes and holders full of colliders. The lists
// and holders are reset first, then each group is merged, and at the end the colliders listed on
// the way are switched off.
void LevelController::Optimize() {
    if (SceneObject* cameraFly = Scene::Find("CameraFly")) cameraFly->DestroyNow();
    allColliders.clear();
    allCombinedObjects.clear();
    // Counted before the merging starts to destroy and create objects.
    CacheObjectCount();
    const Stopwatch stopwatch;
    // ObjectOf() makes a holder only where the field is null, so old references would be taken up
    // again.
    boxCollidersParent = boxCollidersSlipperyParent = capsuleCollidersParent = sphereCollidersParent = nullptr;

    CombineWalls();
    CombineFloors();
    CombineFloorsSlippery();
    CombineRampsFlat();
    CombineRampsCurved();
    CombineRampsCircular();
    CombinePipes();
    CombinePlatformBalanceNuts();
    CombineRollerNuts();
    CombineBumps();
    CombinePlatformHinge();
    CombineTrampoline();
    // Looked up after the merging, so that no part destroyed by it is listed.
    allModifiedObjects = Merger(*this).Find(kMovingParts);

    // A holder is null if no part needed it.
    for (SceneObject* holder : {boxCollidersParent, capsuleCollidersParent, sphereCollidersParent})
        if (holder) holder->setStatic(true);
    // A listed collider may have gone with its object since, hence the test.
    for (Collider* collider : allColliders)
        if (collider) collider->setEnabled(false);

    optimized = true;
    Log::Info("OPTIMIZED '{}' in {:.5f}", object().name(), stopwatch.seconds());
    // By then the pieces that converted are gone.
    CallLater("PrintObjectCount", 0.1);
}

// clang-format off
void LevelController::CombineWalls() { Merger(*this).Combine(kWalls); }
// Also merges the prisms of the plain slopes, into an object of their own.
void LevelController::CombineFloors() { Merger(*this).Combine(kFloors); }
void LevelController::CombineFloorsSlippery() { Merger(*this).Combine(kFloorsSlippery); }
void LevelController::CombineRampsFlat() { Merger(*this).Combine(kRampsFlat); }
void LevelController::CombineRampsCurved() { Merger(*this).Combine(kRampsCurved); }
void LevelController::CombineRampsCircular() { Merger(*this).Combine(kRampsCircular); }
void LevelController::CombinePipes() { Merger(*this).Combine(kPipes); }
void LevelController::CombinePlatformBalanceNuts() { Merger(*this).Combine(kPlatformBalanceNuts); }
void LevelController::CombineRollerNuts() { Merger(*this).Combine(kRollerNuts); }
void LevelController::CombineBumps() { Merger(*this).Combine(kBumps); }
void LevelController::CombinePlatformHinge() { Merger(*this).Combine(kPlatformHinge); }
void LevelController::CombineTrampoline() { Merger(*this).Combine(kTrampoline); }
// clang-format on

} // namespace velk
