#pragma once

#include <memory>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/scene/routine.h"

namespace velk {

class Component;
class Fields;
class SceneObject;

/// What the scene knows of a class of components.
struct ComponentType {
    std::string_view name; ///< Empty unless VELK_COMPONENT made the class known to content.
    std::unique_ptr<Component> (*make)();
    bool runsInEditMode, hasStep, hasFrame, hasAfterFrame;

    template <class T>
    static ComponentType& Of();
    static const ComponentType* Named(std::string_view name);
    static bool Register(ComponentType& type, std::string_view name);
};

/// A piece of behaviour or data on a scene object. The scene calls the hooks that a class overrides.
class Component : public Tracked {
public:
    /// In edit mode no hook is called, unless a class declares this again as true.
    static constexpr bool kRunsInEditMode = false;

    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component() = default;

    /// Declares the fields that content sets and copies keep, and the handlers that can be called by name.
    virtual void Describe(Fields&) {}

    /// Once, as soon as the object is active, enabled or not. All fields of its template are set by then, but other
    /// components of that template may not have had this hook yet.
    virtual void OnCreate() {}
    /// Whenever it comes to be both enabled and on an active object.
    virtual void OnEnable() {}
    /// Once, at the start of the next frame or physics step in which it is enabled.
    virtual void OnFirstFrame() {}
    /// Before each physics step.
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// After every OnFrame, routine and tween; before drawing.
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created. References to it still hold during the hook.
    virtual void OnDestroy() {}
    /// The app went to the background, or came back.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// For the platform's caches, in any mode and state: the object or an ancestor moved, turned or was scaled.
    /// It should only take note, and must not add, remove or move objects.
    virtual void OnMoved() {}
    /// Likewise: the object or an ancestor got another parent.
    virtual void OnParentChanged() {}

    SceneObject& object() const { return *object_; }
    const ComponentType& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool isLive() const { return live; }

    /// Removes it from its object at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs the routine up to its first wait. It ends when the object goes inactive, and cannot start on such a one.
    RoutineHandle Run(Routine routine);
    void StopRoutines() { ++routineGeneration; }

    /// Calls one of its handlers after some game time, even if the object has gone inactive by then.
    void CallLater(std::string_view handler, double seconds);
    void CancelCalls(std::string_view handler);

private:
    friend class Scene;
    friend class SceneObject;
    friend struct RoutineTask;

    /// Calls the hooks that bring it in line with its object's state and its own.
    void Reconcile();
    void Retire();

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    int routineGeneration = 0;
    bool enabled_ = true;
    bool created = false, live = false, started = false, retired = false;
};

template <class T>
ComponentType& ComponentType::Of() {
    // Where a class does not override a hook, the hook's address is still that of a method of Component.
    using Inherited = void (Component::*)();
    static ComponentType type{.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                              .runsInEditMode = T::kRunsInEditMode,
                              .hasStep = !requires(Inherited hook){hook = &T::OnStep;
}
, .hasFrame = !requires(Inherited hook) {
    hook = &T::OnFrame;
}
, .hasAfterFrame = !requires(Inherited hook) {
    hook = &T::OnAfterFrame;
}
,
}; // namespace velk
return type;
}

} // namespace velk

/// Lets content name a class of components, and copies keep it. It stands in the class's source file.
#define VELK_COMPONENT(Class)                              \
    [[maybe_unused]] static const bool registered##Class = \
        ::velk::ComponentType::Register(::velk::ComponentType::Of<Class>(), #Class)
