#pragma once

#include <memory>

#include "elements/spawn_schedule.h"
#include "pieces/converting_piece.h"
#include "pieces/presets.h"

namespace velk {

class Spawner;
class Template;

/// When a spawner fires, in seconds.
struct SpawnTiming {
    void DescribeTiming(Fields& fields);
    /// Keeps the shots apart, and in their order.
    void ClampTiming();
    void WriteTimingInto(Spawner& element) const;

    float delay = 0;
    float interval = 1;
    float intervalVariation = 0;
};

/// What the author sets of either kind of cannon.
struct BulletValues : SpawnTiming {
    void DescribeBullets(Fields& fields);
    /// Clamps them first.
    void WriteBulletsInto(BulletValues& piece);

    float bulletSpeed = 1;
};

/// Lets out balls that roll. In a course it faces the player.
class ControllerRollingBallSpawner : public FixedSizePiece<ConvertingPiece>, public SpawnTiming {
public:
    ControllerRollingBallSpawner() : FixedSizePiece(Vec3(1)) {}

    void CopyFromRemoteControl(RemoteControl& rc) override;
    Passage GetPassage() const override;
    void SetParenting() override {}
    std::string Fault() const override { return Parts::Lacking({{"rollingBall", rollingBall.get()}}); }
    void Describe(Fields& fields) override;

    std::shared_ptr<const Template> rollingBall;
    float fallDistance = 100;
    Ref<SceneObject> ballDummy; ///< Shows in edit mode only.

protected:
    void OnHandleMade(RemoteControl& handle) override;
    void AfterRelease() override;
    void Leave() override;
};

/// Two portals, with bullets that fly from one to the other. In a course they cross from left to right.
class ControllerBulletBallSpawner2 : public ConvertingPiece, public BulletValues {
public:
    void CopyFromRemoteControl(RemoteControl& rc) override;
    Passage GetPassage() const override;
    void Setup() override;
    void SetParenting() override;
    std::string Fault() const override;
    void Describe(Fields& fields) override;

    std::shared_ptr<const Template> bulletBall;
    float bulletRange = 10;             ///< Its length: one more than a bullet flies.
    Ref<SceneObject> spawner, receiver; ///< They mark the ends of the flight.
    Ref<SceneObject> startPortal, endPortal;

protected:
    Vec3 HandleScale() const override { return {1, 1, bulletRange}; }
    Sizing sizing() const override { return Sizing::Fixed; }
    void OnHandleMade(RemoteControl& handle) override;
    void TakeSizes(Vec3 handleScale) override { bulletRange = handleScale.z; }
    void AfterRelease() override;
    void Leave() override;
};

/// The one piece that is never converted. It fires by itself, on a schedule that no reset starts over.
/// In a course it stands to the left, and fires across.
class ControllerBulletBallSpawner : public FixedSizePiece<ControllerGeneric>, public BulletValues {
public:
    ControllerBulletBallSpawner() : FixedSizePiece(Vec3(1)) {}

    void Shot();

    void OnLevelReady(SceneObject& levelTransform) override { isActive |= &levelTransform == &object().root(); }
    void CopyFromRemoteControl(RemoteControl& rc) override;
    Passage GetPassage() const override;
    std::string Fault() const override;
    void Describe(Fields& fields) override;
    void OnStep() override;

    std::shared_ptr<const Template> bulletBall;
    float bulletRange = 200;
    Ref<SceneObject> startClipPlane; ///< Optional: a bullet emerges on its upper side.
    Ref<SceneObject> endClipPlane;   ///< Nothing reads it.
    bool isActive = false;           ///< Its level is ready.

protected:
    void OnHandleMade(RemoteControl& handle) override;

private:
    SpawnSchedule schedule{SpawnSchedule::First::AfterAnInterval};
};

/// A marker of the ball's size, which nothing reads.
class ControllerBallSpawnPoint : public FixedSizePiece<ControllerGeneric> {
public:
    ControllerBallSpawnPoint() : FixedSizePiece(Vec3(1)) {}
};

class PresetsRollingBallSpawner : public Presets<ControllerRollingBallSpawner>, public SpawnTiming {
public:
    void SetValues() override;
    void Describe(Fields& fields) override;

    float fallDistance = 100;

protected:
    void TakeValues() override;
};

template <class Controller>
class BulletPresets : public Presets<Controller>, public BulletValues {
public:
    void SetValues() override { WriteBulletsInto(*this->controller); }
    void Describe(Fields& fields) override { DescribeBullets(fields); }

protected:
    void TakeValues() override { BulletValues::operator=(*this->controller); }
};

class PresetsBulletBallSpawner : public BulletPresets<ControllerBulletBallSpawner> {};
class PresetsBulletBallSpawner2 : public BulletPresets<ControllerBulletBallSpawner2> {};

} // namespace velk
