/*
 * Keeps handles where their placement puts them in edit mode. Refresh compares bounds and
 * alignments with those it last stored; on a change it either carries the handle along with its
 * parent or measures its displacement anew, and then snaps the aligned axes. A handle's parent and
 * that parent's list of children describe one tree from both sides, so SetPlacementParent changes
 * them together. Family walks this tree for the operations that reach all descendants.
 */
#include "pieces/remote_control.h"

#include "platform/core/log.h"
#include "platform/render/guides.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "util/alignment.h"
#include "util/shapes.h"

namespace velk {
namespace {

namespace Utils = Zemlorak::Utils;

// LeftIn becomes RightIn and LeftOut becomes RightOut, while None and Center stay. The table is
// indexed by the enum's value, so it must keep the enum's order.
BoxAlignment Mirrored(BoxAlignment alignment) {
    using enum BoxAlignment;
    constexpr BoxAlignment kMirror[] = {None, RightOut, RightIn, Center, LeftIn, LeftOut};
    return kMirror[static_cast<int>(alignment)];
}

/// Lines are one pixel wide, so the box is drawn again a little to every side.
void DrawThickBox(const Bounds& box, Color color) {
    Guides::WireBox(box.center, box.size(), color);
    for (const float shift : {0.005f, -0.005f, 0.0005f, -0.0005f})
        for (const Vec3& axis : {kRight, kUp, kForward}) Guides::WireBox(box.center + axis * shift, box.size(), color);
}

} // namespace

VELK_COMPONENT(RemoteControl);
VELK_COMPONENT(SelectRemoteControl);

void RemoteControl::OnEnable() {
    CalculateDisplacement();
    renderer = object().Get<MeshRenderer>();
}

void RemoteControl::OnFrame() {
    if (Scene::isPlaying() || !controller) return object().DestroyNow();
    Refresh(false);
    // Catches what changed after the first refresh, such as a parent that moved later in the same
    // frame.
    Run(RefreshAfterDrawing());
}

Routine RemoteControl::RefreshAfterDrawing() {
    co_await EndOfFrame();
    Refresh(false);
}

void RemoteControl::Refresh(bool forced) {
    if (!controller) return Log::Warning("RemoteControl: target object missing: {}", object().name());
    if (Scene::isPlaying()) return;

    const bool parentChanged = !Utils::AreEqualBounds(GetPlacementParentBounds(), oldPlacementParentBounds);
    // Stores the new alignments as it compares. Inside the condition below, a forced refresh would
    // skip it and the same change would be seen again next time.
    const bool snappingChanged = std::exchange(oldSnapping, snapping()) != snapping();
    if (!forced && !parentChanged && !snappingChanged &&
        Utils::AreEqualBounds(GetPlacementBounds(), oldPlacementBounds)) {
        if (recentUpdated <= 1) ++recentUpdated;
        return;
    }

    recentUpdated = 0;
    // A parent that moves from x 10 to 20 takes a handle at 13 along to 23, by its kept
    // displacement of 3. If the handle itself was moved to 15 instead, the displacement becomes 5.
    if (parentChanged) {
        oldPlacementParentBounds = GetPlacementParentBounds();
    } else {
        CalculateDisplacement();
    }
    // The scale comes before the alignment, which works from the handle's bounds. The bounds are
    // stored last, so that the moves made here don't count as a change in the next refresh.
    UpdatePosition();
    if (manualScale) object().setLocalScale(scale);
    EnforceAlignment(false);
    scale = object().localScale();
    oldPlacementBounds = GetPlacementBounds();
}

// Needs the renderer that OnEnable looks up, on a placement parent as well.
Bounds RemoteControl::GetPlacementBounds() const {
    return renderer->bounds();
}

Bounds RemoteControl::GetPlacementParentBounds() const {
    return placementParent ? placementParent->GetPlacementBounds() : Bounds();
}

Vec3 RemoteControl::GetPlacementParentPosition() const {
    return placementParent ? placementParent->object().position() : Vec3();
}

void RemoteControl::CalculateDisplacement() {
    displacement = object().position() - GetPlacementParentPosition();
}

void RemoteControl::CalculateDisplacementExceptAlignment() {
    if (!placementParent) return;
    const Vec3 actual = object().position() - GetPlacementParentPosition();
    for (int axis = 0; axis < 3; ++axis)
        if (snapping().sides[axis] != BoxAlignment::None) displacement[axis] = actual[axis];
}

void RemoteControl::DoRecursiveCalculateDisplacement() {
    for (RemoteControl* member : Family()) member->CalculateDisplacement();
}

void RemoteControl::UpdatePosition() {
    object().setPosition(GetPlacementParentPosition() + displacement);
}

void RemoteControl::SetPosition(Vec3 newPosition) {
    object().setPosition(newPosition);
    CalculateDisplacement();
    UpdatePosition();
}

// The old parent is reached through the pointer, so the lists are changed first. The displacement
// is then measured from the new parent, which leaves the handle where it is. `par` must not lie in
// this handle's own subtree, or Family would walk in circles without end.
void RemoteControl::SetPlacementParent(RemoteControl* par) {
    if (par != placementParent) {
        if (placementParent) placementParent->RemovePlacementChild(this);
        if (par) par->AddPlacementChild(this);
    }
    placementParent = par;
    if (!par) alignX = alignY = alignZ = BoxAlignment::None;
    CalculateDisplacement();
}

void RemoteControl::AddPlacementChild(RemoteControl* child) {
    if (!ContainsPlacementChild(child)) placementChildren.emplace_back(child);
}

void RemoteControl::RemovePlacementChild(RemoteControl* child) {
    std::erase(placementChildren, child);
}

bool RemoteControl::ContainsPlacementChild(const RemoteControl* child) const {
    return std::ranges::find(placementChildren, child, &Ref<RemoteControl>::get) != placementChildren.end();
}

bool RemoteControl::ContainsPlacementChildInSubtree(const RemoteControl* search) const {
    std::vector<const RemoteControl*> stack{this};
    while (!stack.empty()) {
        const RemoteControl* member = stack.back();
        stack.pop_back();
        if (member == search) return true;
        for (const RemoteControl* child : member->placementChildren)
            if (child) stack.push_back(child);
    }
    return false;
}

void RemoteControl::DetachPlacementChildren() {
    // The list is emptied first, since SetPlacementParent removes the child from it and would
    // otherwise change it during the loop.
    for (RemoteControl* child : std::exchange(placementChildren, {}))
        if (child) child->SetPlacementParent(nullptr);
}

// The list grows while it is walked, so a child lands behind its parent, and reversing it puts
// children first: A with B and C, and D under B, gives D, C, B, A. `except` is taken out after the
// walk, so its descendants stay in.
std::vector<RemoteControl*> RemoteControl::Family(const RemoteControl* except) {
    std::vector<RemoteControl*> family{this};
    for (std::size_t i = 0; i < family.size(); ++i)
        for (RemoteControl* child : family[i]->placementChildren)
            if (child) family.push_back(child);
    std::erase(family, except);
    std::ranges::reverse(family);
    return family;
}

void RemoteControl::CopyAlignment(const RemoteControl& other) {
    alignX = other.alignX;
    alignY = other.alignY;
    alignZ = other.alignZ;
    alignXOffset = other.alignXOffset;
    alignYOffset = other.alignYOffset;
    alignZOffset = other.alignZOffset;
}

void RemoteControl::Align(int axis, BoxAlignment alignment, bool affectDisplacement) {
    if (alignment == BoxAlignment::None) return;
    // Subtracting 1 drops None, so Side must list the other five in the same order.
    const auto side = static_cast<Utils::Alignment::Side>(static_cast<int>(alignment) - 1);
    Vec3 position = Utils::Alignment{axis, side}(GetPlacementBounds(), GetPlacementParentBounds());
    position[axis] += snapping().offsets[axis];
    object().setPosition(position);
    if (affectDisplacement) CalculateDisplacement();
}

void RemoteControl::EnforceAlignment(bool affectDisplacement) {
    for (int axis = 0; axis < 3; ++axis) Align(axis, snapping().sides[axis], affectDisplacement);
}

// While they are nested, the descendants are carried by the turn of this one object. Its own
// alignments stay, as its parent does not turn. The displacements come last, since they are
// measured from the turned positions.
void RemoteControl::RotateWithChildren(Vec3 toRotate) {
    DoRecursiveHierarchyParenting(this);
    object().setRotation(object().rotation() * FromEuler(toRotate));
    DoRecursiveHierarchyUnparenting(this);
    DoRecursiveRotateAlignment(toRotate, this);
    DoRecursiveCalculateDisplacement();
}

// At 90, x goes to -z and z to x: an x of LeftIn with offset 2 becomes a z of RightIn with offset
// -2. A turn of -90 undoes this. The angle is compared exactly, so 180 changes nothing.
void RemoteControl::RotateAlignment(Vec3 toRotate) {
    if (toRotate.y == 90) {
        alignZOffset = -std::exchange(alignXOffset, alignZOffset);
        alignZ = Mirrored(std::exchange(alignX, alignZ));
    } else if (toRotate.y == -90) {
        alignXOffset = -std::exchange(alignZOffset, alignXOffset);
        alignX = Mirrored(std::exchange(alignZ, alignX));
    }
}

void RemoteControl::HierarchyParenting() {
    if (placementParent) object().setParent(&placementParent->object());
}

void RemoteControl::HierarchyUnparenting() {
    object().setParent(remotesParent);
}

void RemoteControl::DoRecursiveHierarchyParenting(const RemoteControl* topRemote) {
    for (RemoteControl* member : Family(topRemote)) member->HierarchyParenting();
}

void RemoteControl::DoRecursiveHierarchyUnparenting(const RemoteControl* topRemote) {
    for (RemoteControl* member : Family(topRemote)) member->HierarchyUnparenting();
}

void RemoteControl::DoRecursiveRotateAlignment(Vec3 toRotate, const RemoteControl* topRemote) {
    for (RemoteControl* member : Family(topRemote)) member->RotateAlignment(toRotate);
}

void RemoteControl::DrawSelected() const {
    if (placementParent && !pickParent) DrawThickBox(GetPlacementParentBounds(), {1, 0, 0, 1});
    if (pickParent && pickParentNew) DrawThickBox(pickParentNew->GetPlacementBounds(), {1, 1, 0, 1});
    if (showPlacementBounds) DrawThickBox(GetPlacementBounds(), kWhite);
    if (!showChildrenBounds) return;
    for (const RemoteControl* child : placementChildren)
        if (child) DrawThickBox(child->GetPlacementBounds(), {0, 1, 0, 1});
}

} // namespace velk
