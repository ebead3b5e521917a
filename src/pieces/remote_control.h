#pragma once

#include <array>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace velk {

class MeshRenderer;

/// Where a box sits against another along one axis. Left is the low end of the axis, right the high one.
enum class BoxAlignment { None, LeftOut, LeftIn, Center, RightIn, RightOut };
VELK_ENUM(BoxAlignment, None, LeftOut, LeftIn, Center, RightIn, RightOut)

/// The editing handle of a piece: an unseen box that the author moves, turns and scales, and that the piece follows.
/// It can be placed against another handle, which it then follows in turn. It exists in edit mode only.
class RemoteControl : public Component {
public:
    static constexpr bool kRunsInEditMode = true;

    static inline bool showPlacementBounds = true;
    /// Set while the author picks `pickParentNew` as the placement parent of `pickParentTarget`.
    static inline bool pickParent = false;
    static inline Ref<RemoteControl> pickParentTarget, pickParentNew;

    /// In the world, along its axes.
    Bounds GetPlacementBounds() const;
    /// Both are zero without a parent.
    Bounds GetPlacementParentBounds() const;
    Vec3 GetPlacementParentPosition() const;

    void CalculateDisplacement();
    /// Only along the axes that are aligned.
    void CalculateDisplacementExceptAlignment();
    void DoRecursiveCalculateDisplacement();
    /// Goes to where the displacement says.
    void UpdatePosition();
    void SetPosition(Vec3 newPosition);

    /// Null also clears the alignments.
    void SetPlacementParent(RemoteControl* par);
    void AddPlacementChild(RemoteControl* child);
    void RemovePlacementChild(RemoteControl* child);
    bool ContainsPlacementChild(const RemoteControl* child) const;
    /// Also true for the handle itself.
    bool ContainsPlacementChildInSubtree(const RemoteControl* search) const;
    void DetachPlacementChildren();

    /// Setting the alignment that an axis already has clears it.
    void SetAlignX(BoxAlignment newAlign) { Toggle(alignX, newAlign); }
    void SetAlignY(BoxAlignment newAlign) { Toggle(alignY, newAlign); }
    void SetAlignZ(BoxAlignment newAlign) { Toggle(alignZ, newAlign); }
    /// The three alignments and their offsets.
    void CopyAlignment(const RemoteControl& other);

    /// Snaps against the parent's bounds along one axis (0 for x, 1 for y, 2 for z), and adds that axis's offset.
    void Align(int axis, BoxAlignment alignment, bool affectDisplacement);
    void EnforceAlignment(bool affectDisplacement);

#define VELK_ALIGN(Axis, axis, Side)                         \
    void Align##Axis##Side(bool affectDisplacement) {        \
        Align(axis, BoxAlignment::Side, affectDisplacement); \
    }
#define VELK_ALIGN_ALL(Axis, axis)  \
    VELK_ALIGN(Axis, axis, LeftOut) \
    VELK_ALIGN(Axis, axis, LeftIn)  \
    VELK_ALIGN(Axis, axis, Center)  \
    VELK_ALIGN(Axis, axis, RightIn) \
    VELK_ALIGN(Axis, axis, RightOut)
    /// The fifteen snaps by name, from AlignXLeftOut to AlignZRightOut.
    VELK_ALIGN_ALL(X, 0)
    VELK_ALIGN_ALL(Y, 1)
    VELK_ALIGN_ALL(Z, 2)
#undef VELK_ALIGN_ALL
#undef VELK_ALIGN

    /// Turns about its own axes, and takes along all that is placed against it.
    void RotateWithChildren(Vec3 toRotate);
    /// Only a quarter turn about y changes the alignments.
    void RotateAlignment(Vec3 toRotate);
    /// Nests its object under its placement parent's, and puts it back among the handles.
    void HierarchyParenting();
    void HierarchyUnparenting();
    /// These reach every descendant of the handle, children first, but never `topRemote`.
    void DoRecursiveHierarchyParenting(const RemoteControl* topRemote);
    void DoRecursiveHierarchyUnparenting(const RemoteControl* topRemote);
    void DoRecursiveRotateAlignment(Vec3 toRotate, const RemoteControl* topRemote);

    /// Follows the parent and the alignments, if anything changed.
    void Refresh(bool forced);
    /// An editor offers these two on every component. A handle is copied through its piece, and has nothing to reset.
    void Duplicate() {}
    void Reset() {}
    /// Adds to this frame the guides that show it as selected.
    void DrawSelected() const;

    void OnEnable() override;
    void OnFrame() override;

    Ref<SceneObject> controller; ///< The piece.
    /// Whether the piece follows the handle. Otherwise the handle takes the piece's sizes.
    bool isActive = true;
    Ref<RemoteControl> placementParent;
    std::vector<Ref<RemoteControl>> placementChildren;
    Vec3 displacement; ///< From the parent, or else from the origin.
    bool manualDisplacement = false;
    /// Holds the local scale at `scale`, which otherwise only records it.
    bool manualScale = false;
    Vec3 scale;
    bool showChildrenBounds = false;
    Ref<SceneObject> remotesParent;
    bool destroyable = true, duplicable = true, rotatable = true;
    BoxAlignment alignX = BoxAlignment::None, alignY = BoxAlignment::None, alignZ = BoxAlignment::None;
    float alignXOffset = 0, alignYOffset = 0, alignZOffset = 0;
    /// Refreshes since the last change, up to 2.
    int recentUpdated = 0;

private:
    struct Snapping {
        std::array<BoxAlignment, 3> sides{};
        Vec3 offsets;
        bool operator==(const Snapping&) const = default;
    };
    Snapping snapping() const {
        return {{alignX, alignY, alignZ}, {alignXOffset, alignYOffset, alignZOffset}};
    }

    static void Toggle(BoxAlignment& axis, BoxAlignment to) {
        axis = axis == to ? BoxAlignment::None : to;
    }
    /// Its descendants and then itself, each after its own children, without `except`.
    std::vector<RemoteControl*> Family(const RemoteControl* except = nullptr);
    Routine RefreshAfterDrawing();

    Ref<MeshRenderer> renderer;
    Bounds oldPlacementBounds, oldPlacementParentBounds;
    Snapping oldSnapping;
};

/// Marks what selects a piece's handle in an editor. It removes itself in play.
class SelectRemoteControl : public Component {
public:
    void OnFirstFrame() override { Destroy(); }
};

} // namespace velk
