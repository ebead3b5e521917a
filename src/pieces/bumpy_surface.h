#pragma once

#include <memory>
#include <vector>

#include "pieces/authored.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velk {

class Template;

/// Covers a floor's slab with a staggered grid of bumps, in edit mode. In play they are plain objects to be merged.
class BumpySurface : public Component, public Authored {
public:
    static constexpr bool kRunsInEditMode = true;

    void FreezeBumps() { freeze = true; }
    /// Measures the surface, and lays the bumps out again if anything has changed.
    void Refresh(bool forced);
    /// Lays them out, with those of the last layout first.
    void SetBumps();
    /// Makes the holder, once.
    void SetBumpsParent();
    /// The first bump of the pool that is not in use, or else a new one. Both give null without a template.
    SceneObject* NewBump();
    SceneObject* CreateBump();
    /// Sees to it that the pool has a place that is not in use.
    void InitBumps() { bumps.resize(std::max(bumps.size(), bumpsInUse + 1)); }
    void UnuseAllBumps() { bumpsInUse = 0; }
    /// Destroys the bumps that are not in use.
    void ClearBumpPool();

    std::string Fault() const override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    std::shared_ptr<const Template> bumpPrefab;
    float surfaceHeight = 1, surfaceWidth = 1, surfaceLenght = 1;
    float bumpSize = 1;
    float bumpHeight = 0;  ///< Of their middles, above half the surface's height.
    float bumpDistace = 1; ///< From one to the next.
    Vec3 scaleFactor{1};   ///< From the object's scale to the surface's size.
    bool freeze = false;
    std::vector<Ref<SceneObject>> bumps;
    Ref<SceneObject> bumpsParent; ///< Beside the surface, so that it is not scaled.

private:
    /// All that a layout depends on.
    struct Grid {
        Vec3 surface{1};
        float size = 1, height = 0, distance = 1;
        bool operator==(const Grid&) const = default;
    };

    bool isEditable() const;
    bool hasRoom() const { return surfaceWidth >= bumpSize && surfaceLenght >= bumpSize; }
    void LayRow(int row);
    /// A bump at that place, and at each of its mirror images.
    void LayMirrored(float x, float z);

    Grid oldGrid;
    std::size_t bumpsInUse = 0; ///< They are the first of the pool.
};

} // namespace velk
