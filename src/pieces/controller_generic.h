#pragma once

#include <string_view>
#include <vector>

#include "pieces/authored.h"
#include "pieces/parts.h"
#include "pieces/passage.h"
#include "pieces/remote_control.h"
#include "platform/scene/scene_object.h"

namespace velk {

/// The base of every level-building component. In edit mode it follows its handle and rebuilds its piece on each
/// frame; in play it hears of its level's events. A kind fills in the protected steps.
class ControllerGeneric : public Component, public Authored {
public:
    static constexpr bool kRunsInEditMode = true;
    /// The thickness of every slab.
    static constexpr float floorHeight = 0.5f;
    /// Keeps a size that has no other limit from collapsing.
    static constexpr float kLeastSize = 0.0001f;
    /// Numbers the handles in their names.
    static inline int remotesCount = 0;

    /// A handle of another piece that belongs to this one, such as a platform's target.
    struct Marker {
        std::string_view key; ///< What a level's source calls it.
        RemoteControl* handle;
        Vec3 offset; ///< From the piece (right, up, onward), unless the source gives another.
    };

    virtual void OnLevelInPlace(SceneObject& /*levelTransform*/) {}
    virtual void OnLevelReady(SceneObject& /*levelTransform*/) {}
    /// Takes the pose and size of another piece's handle. A kind adds the placement and its own values.
    virtual void CopyFromRemoteControl(RemoteControl& rc);
    /// The conversion, of which the base only writes the log line.
    virtual void PrepareForGame();

    /// By default a box of the handle's size that stands on the course.
    virtual Passage GetPassage() const { return Passage::Fitting(HandleScale()); }
    virtual std::vector<Marker> Markers() const { return {}; }

    /// Makes the handle, once, at the piece's pose and size.
    void SetupRemoteControl();
    /// Makes a bare handle, once.
    void InitRemoteControl();
    bool IsRemoteControlActive() const { return remoteControl && remoteControl->isActive; }
    void SelectRemoteControl(SceneObject& /*sender*/) {}
    void SetRemoteControl(RemoteControl* rc) { remoteControl = rc; }
    void CopyParentingFromRemoteControl(RemoteControl& rc);

    /// The root "LEVEL", which is made when the scene has none.
    SceneObject& GetLevelParent();
    void AssureParenting();

    /// Places the parts from the sizes.
    virtual void Setup() { AssureParenting(); }
    /// Fits the parts' textures to the sizes.
    virtual void SetupUVs() {}
    /// Gives the parts the names by which the merging knows them.
    virtual void SetNames() {}
    void SetStatic(bool newStaticState);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    Ref<RemoteControl> remoteControl;
    /// Forces the next rebuild of a kind that otherwise waits for a size to change.
    bool needsRefresh = false;
    bool staticState = false;

protected:
    /// How the piece's sizes are written back into its handle.
    enum class Sizing {
        Free,   ///< Unless the handle's scale is manual.
        Slab,   ///< Likewise, but a manual scale still takes the thickness.
        Always, ///< Into the local scale, manual or not.
        Fixed,  ///< Into the manual scale as well.
    };

    /// The piece's sizes as a scale of its handle: width, height, length.
    virtual Vec3 HandleScale() const = 0;
    virtual Sizing sizing() const { return Sizing::Free; }
    /// Where a kind adds its preset and its markers.
    virtual void OnHandleMade(RemoteControl& /*handle*/) {}
    /// Reads the sizes from the scale of an active handle.
    virtual void TakeSizes(Vec3 /*handleScale*/) {}
    virtual void ClampSizes() {}
    virtual void WriteSizes(RemoteControl& handle) const;
    /// What SetStatic marks.
    virtual std::vector<SceneObject*> StaticParts() const { return {}; }

    /// The base's two copies together, as every kind begins its own.
    void CopyHandle(RemoteControl& rc);

private:
    Ref<SceneObject> levelParent;
};

/// A kind that the author cannot resize.
template <class Base>
class FixedSizePiece : public Base {
public:
    Vec3 fixedScale;

protected:
    explicit FixedSizePiece(Vec3 fixedScale) : fixedScale(fixedScale) {}

    Vec3 HandleScale() const override { return fixedScale; }
    typename Base::Sizing sizing() const override { return Base::Sizing::Fixed; }
};

} // namespace velk
