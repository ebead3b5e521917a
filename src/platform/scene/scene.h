#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace velk {

/// A part of the platform that has work to do at fixed points of every frame. The methods are in the frame's order.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;

    /// Before the frame's physics steps, even if there will be none. Not in edit mode, like the next two.
    virtual void BeforeSteps() {}
    /// After the OnStep hooks of each step.
    virtual void Simulate(float /*step*/) {}
    /// `blend` tells how far the frame lies from the last step but one (0) to the last (1).
    virtual void AfterSteps(float /*blend*/) {}
    virtual void SampleInput() {}
    virtual void DispatchPointer() {}
    /// After the OnAfterFrame hooks, whether or not the frame is drawn.
    virtual void BeforeDrawing() {}
};

/// The one scene, and the frame that drives it.
class Scene {
public:
    /// In `Edit` there is no physics, and only components that ask for it are called.
    /// `EditorPlay` is a game that runs inside the authoring tool.
    enum class Mode { Game, Edit, EditorPlay };

    static void SetMode(Mode mode);
    static bool isEditor();
    static bool isPlaying();

    /// Runs one frame that covers so much real time. `draw` is called at the point where the picture is due.
    static void RunFrame(double realSeconds, const std::function<void()>& draw = {});
    /// Destroys every object and system, between frames. The clocks go on.
    static void Clear();

    /// The one system of that class, made at first use.
    template <class T>
    static T& System() {
        static FrameSystem* instance = nullptr;
        if (!instance) Install(std::make_unique<T>(), instance);
        return static_cast<T&>(*instance);
    }

    static std::vector<SceneObject*> Roots() { return World().children(); }
    /// The first active object of that name.
    static SceneObject* Find(std::string_view name);
    /// The components of all active objects.
    template <class T>
    static std::vector<T*> FindAll() {
        return World().GetAllBelow<T>();
    }
    /// The singleton lookup: what `cache` holds, or else the T on the active object of that name, which it then holds.
    template <class T>
    static T* FindOnce(Ref<T>& cache, std::string_view name) {
        if (!cache)
            if (const SceneObject* object = Find(name)) cache = object->Get<T>();
        return cache;
    }

    /// Calls may overlap, as when the window loses focus during a video: components hear of the first entry and the
    /// last return only. Frames go on in the background.
    static void EnterBackground();
    static void LeaveBackground();
    static bool inBackground();

    /// Asks the host to end the run after this frame, or takes that back.
    static void RequestQuit(bool wanted = true);
    static bool quitRequested();
    /// For the host: tells every component that the app ends, and clears the scene.
    static void Quit();

    static int objectCount() { return static_cast<int>(World().Subtree().size()) - 1; }

private:
    friend class Component;
    friend class SceneObject;
    friend class TreeReader;

    static SceneObject& World();
    static void Install(std::unique_ptr<FrameSystem> system, FrameSystem*& slot);
    static void Enlist(Component& component);
    static void AwaitFirstFrame(Component& component);
    static void DestroyLater(Component& component);
    static void DestroyLater(SceneObject& object, double delay);
    static void Bury(std::unique_ptr<Component> component);
    static void Bury(std::unique_ptr<SceneObject> object);

    static void AdvanceClocks(double realSeconds);
    static void RunFirstFrames();
    static void RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)());
    static void RunSteps();
    static void DestroyWhatIsDue();
    static void TellAll(const std::function<void(Component&)>& news);
};

} // namespace velk
