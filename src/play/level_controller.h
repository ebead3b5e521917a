#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/scene_object.h"

namespace velk {

class Collider;

/// On the root of a level. It turns the authored level into a playable one, and tells the level's objects of it.
class LevelController : public Component {
public:
    /// The argument is the root of the level that raises it.
    using LevelEventHandler = Event<SceneObject&>;

    /// The pieces convert on this one, before the merging.
    static inline LevelEventHandler LevelInPlaceEvent;
    /// The merged colliders are on; the level's objects initialise.
    static inline LevelEventHandler LevelReadyEvent;
    /// After every world reset.
    static inline LevelEventHandler LevelFinishResetEvent;
    static inline LevelEventHandler LevelFinishedBeforeEvent;
    static inline LevelEventHandler LevelDestroyEvent;

    static void FireLevelInPlace(SceneObject& levelTransform) { LevelInPlaceEvent.Raise(levelTransform); }
    static void FireLevelReady(SceneObject& levelTransform) { LevelReadyEvent.Raise(levelTransform); }
    static void FireLevelFinishReset(SceneObject& levelTransform) { LevelFinishResetEvent.Raise(levelTransform); }
    static void FireLevelFinishedBefore(SceneObject& levelTransform) { LevelFinishedBeforeEvent.Raise(levelTransform); }
    static void FireLevelDestroy(SceneObject& levelTransform) { LevelDestroyEvent.Raise(levelTransform); }

    /// Has one of these events call a method of a component, but only when it is the component's own level that raises.
    template <class Listener, class Base>
    static void ForOwnLevel(LevelEventHandler& event, Listener* listener, void (Base::*method)()) {
        event.Add(listener, [listener, method](SceneObject& level) {
            if (&listener->object().root() == &level) (listener->*method)();
        });
    }

    static constexpr std::string_view kStartName = "Level Start";
    static constexpr std::string_view kOldStartName = "Level Start Old";
    static constexpr std::string_view kFinishName = "Level Finish";
    static SceneObject* StartOf(const SceneObject& level);
    static SceneObject* FinishOf(const SceneObject& level) { return level.FindChild(kFinishName); }

    /// At the end of the frame: converts the pieces, merges what is static, and declares the level ready.
    Routine StartRoutine();
    void StartLevel() { Run(StartRoutine()); }
    void SetInPlace() { FireLevelInPlace(object()); }
    void SetReady() { FireLevelReady(object()); }

    /// Merges the static meshes and colliders, once. It leaves `allColliders` disabled.
    void Optimize();

    SceneObject* GetStartObject() const { return StartOf(object()); }
    SceneObject* GetFinishObject() const { return FinishOf(object()); }
    /// As the crow flies; -1 without a start or a finish.
    float GetLength() const;

    /// The active objects, with the root.
    int GetObjectCount() const;
    void CacheObjectCount() { cacheObjectCount = GetObjectCount(); }
    void PrintObjectCount();
    /// Logs a countdown of three seconds.
    static Routine StartCounter(std::string message);

    /// For authoring: numbers the instant checkpoints from 1, in the order in which the course reaches them.
    void OrderCheckpoints();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    bool optimized = false;
    /// The colliders of the merged geometry.
    std::vector<Ref<Collider>> allColliders;
    std::vector<Ref<SceneObject>> allCombinedObjects;
    /// The moving parts that the merging passed by.
    std::vector<Ref<SceneObject>> allModifiedObjects;
    /// The holders of the merged colliders, each made when first needed.
    Ref<SceneObject> boxCollidersParent, boxCollidersSlipperyParent, capsuleCollidersParent, sphereCollidersParent;
    int cacheObjectCount = 0;

private:
    // Each merges the parts of one kind.
    void CombineWalls();
    void CombineFloors();
    void CombineFloorsSlippery();
    void CombineRampsFlat();
    void CombineRampsCurved();
    void CombineRampsCircular();
    void CombinePipes();
    void CombinePlatformBalanceNuts();
    void CombineRollerNuts();
    void CombineBumps();
    void CombinePlatformHinge();
    void CombineTrampoline();
};

} // namespace velk
