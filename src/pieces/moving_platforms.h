#pragma once

#include <memory>

#include "pieces/marker_piece.h"
#include "pieces/slope_lock.h"
#include "pieces/slope_shape.h"

namespace velk {

class PlatformMobile;

/// What the author sets of a moving platform.
struct ShuttleTiming {
    void DescribeTiming(Fields& fields);

    float startDelay = 0;
    float speed = 1;
    float pause = 0; ///< At each end.
};

/// What the flat and the sloped moving platform share: two targets, between which they travel.
class Shuttle : public ShuttleTiming {
public:
    std::shared_ptr<const Template> controllerStartPrefab, controllerFinishPrefab;
    Ref<SceneObject> start, finish;

protected:
    void DescribeShuttle(Fields& fields);
    std::string ShuttleFault() const;
    std::vector<ControllerGeneric::Marker> TargetMarkers() const;
    /// Makes the targets for a handle that has its preset, and lines the three up.
    void SetupTargets(RemoteControl& handle, float length);
    /// Gives its handle and its targets the places and placements of another platform's, and takes its timing.
    void CopyShuttle(RemoteControl& handle, RemoteControl& rc);
    /// Null when the platform could not travel; its slab then stays where it is.
    PlatformMobile* AddElement(SceneObject* slab, Vec3 origin) const;
    void DiscardTargets() const;
};

/// A slab that travels back and forth.
class ControllerPlatformMobile : public SlabPiece, public Shuttle {
public:
    void CopyFromRemoteControl(RemoteControl& rc) override;
    std::vector<Marker> Markers() const override { return TargetMarkers(); }
    void Setup() override;
    void SetupUVs() override;
    /// The same by vertex index, which suits the slab meshes only.
    void SetupUVs_old();
    void SetNames() override { Parts::Name(cube, "Platform Mobile"); }
    std::string Fault() const override;
    void Describe(Fields& fields) override;

    float unit = floorHeight; ///< The height of its handle.
    Ref<SceneObject> cube;    ///< It carries a kinematic body.

protected:
    Vec3 HandleScale() const override { return {width, unit, length}; }
    void OnHandleMade(RemoteControl& handle) override;
    void AfterRelease() override;
};

/// A slope that travels back and forth. Each of its five parts carries a kinematic body.
class ControllerPlatformMobileSlope : public SlopedPiece, public Shuttle {
public:
    static constexpr float platformMobileSlopeHeight = floorHeight;

    void CopyFromRemoteControl(RemoteControl& rc) override;
    std::vector<Marker> Markers() const override { return TargetMarkers(); }
    void Setup() override;
    void SetNames() override { NameParts("Platform Mobile Slope", "Platform Mobile Slope Prisma "); }
    std::string Fault() const override;
    void Describe(Fields& fields) override;

protected:
    void OnHandleMade(RemoteControl& handle) override;
    std::vector<SceneObject*> StaticParts() const override { return {}; }
    void AfterRelease() override;
};

/// What the presets of both share.
class ShuttlePresets : public ShuttleTiming {
public:
    /// These make a target from its template.
    void SetupControllerStart(const Template* pattern) { controllerStart = MarkerPiece::Make(pattern, owner()); }
    void SetupControllerFinish(const Template* pattern) { controllerFinish = MarkerPiece::Make(pattern, owner()); }
    void SetPositionControllerStart(Vec3 position);
    void SetPositionControllerFinish(Vec3 position);

    Ref<MarkerPiece> controllerStart, controllerFinish;

protected:
    ~ShuttlePresets() = default;

    virtual RemoteControl& owner() const = 0;
    void WriteShuttleInto(Shuttle& piece) const;
};

class PresetsPlatformMobile : public Presets<ControllerPlatformMobile>, public ShuttlePresets {
public:
    void Refresh() { OnAfterFrame(); }
    void SetValues() override { WriteShuttleInto(*controller); }
    void Describe(Fields& fields) override { DescribeTiming(fields); }

protected:
    RemoteControl& owner() const override { return *object().Get<RemoteControl>(); }
    void TakeValues() override { ShuttleTiming::operator=(*controller); }
};

class PresetsPlatformMobileSlope : public SlopePresets<ControllerPlatformMobileSlope>, public ShuttlePresets {
public:
    void Refresh() { OnAfterFrame(); }
    void SetValues() override;
    void Describe(Fields& fields) override;

protected:
    RemoteControl& owner() const override { return *object().Get<RemoteControl>(); }
    float StartingAngle() const override { return controller->unghiRampa; }
    void TakeValues() override { ShuttleTiming::operator=(*controller); }
};

} // namespace velk
