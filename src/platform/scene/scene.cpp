/*
 * Drives the game frame by frame: clocks, first frames, fixed steps, input, frame hooks, routines,
 * tweens, drawing and, last, destruction. Components join the hook lists through Enlist, and
 * installed systems take part in their phases in the order of installation. Destroyed things are
 * handed to Bury and freed only at the end of the frame, so that hooks can destroy things while
 * the lists are being walked. All state is global to the program, so there is one scene.
 */
#include "platform/scene/scene.h"

#include "platform/core/failures.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/tween.h"

namespace velk {
namespace {

// After a stall the game skips ahead no further than this, so that catching up cannot cause the next stall.
constexpr double kLongestFrame = 1.0 / 3;
// Keeps a step that is due exactly at a frame's time from slipping into the next by a rounding error.
constexpr double kTolerance = 1e-7;

// The slot is the owner's plain pointer to the system. Clear writes null to it, so it must live at
// least until then.
struct InstalledSystem {
    std::unique_ptr<FrameSystem> system;
    FrameSystem** slot;
};

struct DoomedObject {
    Ref<SceneObject> object;
    double dueAt;
};

Scene::Mode mode = Scene::Mode::Game;
// Counts nested entries into the background; components hear only of the first entry and the last
// exit.
int backgroundDepth = 0;
bool wantsToQuit = false;
float stepBlend = 0;

std::vector<InstalledSystem> systems;
std::vector<Ref<Component>> awaitingFirstFrame, stepping, framing, afterFraming, doomedComponents;
std::vector<DoomedObject> doomedObjects;
std::vector<std::unique_ptr<Component>> buriedComponents;
std::vector<std::unique_ptr<SceneObject>> buriedObjects;

template <class... Args>
void RunSystems(void (FrameSystem::*phase)(Args...), Args... args) {
    // Walks by index, because a system may install another during its phase and so move the list.
    for (std::size_t i = 0; i < systems.size(); ++i) Failures::Contain([&] { (*systems[i].system.*phase)(args...); });
}

// Searches depth first, and an inactive object hides everything below it. The parent itself is not
// considered.
SceneObject* FindActive(const SceneObject& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        SceneObject& child = parent.child(i);
        if (!child.isActive()) continue;
        if (child.name() == name) return &child;
        if (SceneObject* found = FindActive(child, name)) return found;
    }
    return nullptr;
}

} // namespace

void Scene::SetMode(Mode newMode) {
    mode = newMode;
}
bool Scene::isEditor() {
    return mode != Mode::Game;
}
bool Scene::isPlaying() {
    return mode != Mode::Edit;
}

SceneObject& Scene::World() {
    static const std::unique_ptr<SceneObject> world = [] {
        std::unique_ptr<SceneObject> object(new SceneObject(""));
        object->isWorld = object->active = true;
        return object;
    }();
    return *world;
}

SceneObject* Scene::Find(std::string_view name) {
    return FindActive(World(), name);
}

void Scene::RunFrame(double realSeconds, const std::function<void()>& draw) {
    AdvanceClocks(realSeconds);
    // Has to come before the steps and hooks, which pass over components that have not started.
    RunFirstFrames();
    if (isPlaying()) RunSteps();
    RunSystems(&FrameSystem::SampleInput);
    RunSystems(&FrameSystem::DispatchPointer);
    RunHook(framing, &Component::OnFrame);
    Scheduler::RunDue();
    Tween::AdvanceAll();
    RunHook(afterFraming, &Component::OnAfterFrame);
    RunSystems(&FrameSystem::BeforeDrawing);
    if (draw) draw();
    Scheduler::RunEndOfFrame();
    DestroyWhatIsDue();
}

void Scene::AdvanceClocks(double realSeconds) {
    ++Time::frameCount;
    Time::realDelta = realSeconds;
    Time::realClock += realSeconds;
    // The real clock takes the full time, the game only the capped one: at scale 1, a stall of 2
    // seconds moves the game by a third of a second.
    Time::delta = std::min(realSeconds, kLongestFrame) * Time::scale;
    Time::gameClock += Time::delta;
    // No steps run in these cases, so the step clock follows along here. Otherwise the first step
    // afterwards would find a backlog to work off.
    if (!isPlaying() || Time::step <= 0) Time::stepClock += Time::delta;
}

void Scene::RunFirstFrames() {
    // A first frame may create further components; the size is read anew each round, so they get
    // theirs in the same pass.
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* component = awaitingFirstFrame[i];
        // Marked as started before the call, so that the hook runs once even if it fails or the
        // component is listed twice. A component that is not live now leaves the list without its
        // first frame.
        if (component && component->live && !std::exchange(component->started, true))
            Failures::Contain([component] { component->OnFirstFrame(); });
    }
    awaitingFirstFrame.clear();
}

void Scene::RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)()) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        // The plain pointer is taken out first, since the hook may add components and so move the
        // list's storage.
        Component* component = components[i];
        if (component && component->live && component->started) Failures::Contain([=] { (component->*hook)(); });
    }
}

void Scene::RunSteps() {
    RunSystems(&FrameSystem::BeforeSteps);
    Time::inStep = true;
    // With a step of 0.02 and a backlog of 0.05, two steps run and 0.01 is left over. The step
    // length is read anew each round.
    while (Time::step > 0 && Time::stepClock + Time::step <= Time::gameClock + kTolerance) {
        const float step = Time::Step();
        Time::stepClock += Time::step;
        // Components created by the previous step start before this one reaches them.
        RunFirstFrames();
        RunHook(stepping, &Component::OnStep);
        RunSystems(&FrameSystem::Simulate, step);
    }
    Time::inStep = false;
    // The share of a step that is left over, for blending between the last two states: 0.01 of
    // 0.02 gives 0.5. The tolerance can put the step clock slightly ahead, which the clamp turns
    // from a negative share into 0.
    if (Time::step > 0) stepBlend = Clamp01(static_cast<float>((Time::gameClock - Time::stepClock) / Time::step));
    RunSystems(&FrameSystem::AfterSteps, stepBlend);
}

void Scene::DestroyWhatIsDue() {
    // Destruction may doom more, so the lists can grow while they are walked.
    for (std::size_t i = 0; i < doomedComponents.size(); ++i)
        if (Component* component = doomedComponents[i]) component->DestroyNow();
    doomedComponents.clear();
    for (std::size_t i = 0; i < doomedObjects.size(); ++i)
        if (SceneObject* object = doomedObjects[i].object; object && doomedObjects[i].dueAt <= Time::Now())
            object->DestroyNow();
    // Judged by whether the object still exists, so those with time left stay, and those destroyed
    // some other way go as well.
    std::erase_if(doomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });

    Scheduler::Sweep();
    if (buriedComponents.empty() && buriedObjects.empty()) return;
    // The hook lists are thinned out here, when no hook is walking them; removing entries during a
    // walk would make it skip components.
    for (auto* list : {&stepping, &framing, &afterFraming})
        std::erase_if(*list, [](const Ref<Component>& component) { return !component; });
    buriedComponents.clear();
    buriedObjects.clear();
}

void Scene::Clear() {
    while (World().childCount() > 0) World().child(World().childCount() - 1).DestroyNow();
    // Run by hand, as no frame end may follow that would free what was just destroyed.
    DestroyWhatIsDue();
    awaitingFirstFrame.clear();
    Tween::KillEverything();
    // The last installed goes first, so a system can still use earlier ones while it is destroyed.
    // It is off the list and its slot is null before its destructor runs, at the end of each
    // round.
    while (!systems.empty()) {
        const InstalledSystem last = std::move(systems.back());
        systems.pop_back();
        *last.slot = nullptr;
    }
}

void Scene::Install(std::unique_ptr<FrameSystem> system, FrameSystem*& slot) {
    slot = system.get();
    systems.push_back({std::move(system), &slot});
}

// Meant to be called once for each component: a second entry would run its hooks twice a frame.
void Scene::Enlist(Component& component) {
    if (component.type().hasStep) stepping.emplace_back(component);
    if (component.type().hasFrame) framing.emplace_back(component);
    if (component.type().hasAfterFrame) afterFraming.emplace_back(component);
}

void Scene::AwaitFirstFrame(Component& component) {
    awaitingFirstFrame.emplace_back(component);
}
void Scene::DestroyLater(Component& component) {
    doomedComponents.emplace_back(component);
}
void Scene::DestroyLater(SceneObject& object, double delay) {
    doomedObjects.push_back({object, Time::Now() + delay});
}
// Takes ownership, so that the memory stays valid for code that is still running in the component.
void Scene::Bury(std::unique_ptr<Component> component) {
    buriedComponents.push_back(std::move(component));
}
void Scene::Bury(std::unique_ptr<SceneObject> object) {
    buriedObjects.push_back(std::move(object));
}

void Scene::TellAll(const std::function<void(Component&)>& news) {
    // The list is made beforehand, and the news may destroy components further along in it. Hence
    // the state is checked just before each call.
    for (Component* component : FindAll<Component>())
        if (component->created && !component->retired) Failures::Contain([&] { news(*component); });
}

void Scene::EnterBackground() {
    if (++backgroundDepth == 1) TellAll([](Component& component) { component.OnAppPause(true); });
}

void Scene::LeaveBackground() {
    // A call without a matching entry is ignored, so the depth never falls below zero.
    if (backgroundDepth > 0 && --backgroundDepth == 0)
        TellAll([](Component& component) { component.OnAppPause(false); });
}

bool Scene::inBackground() {
    return backgroundDepth > 0;
}
void Scene::RequestQuit(bool wanted) {
    wantsToQuit = wanted;
}
bool Scene::quitRequested() {
    return wantsToQuit;
}

void Scene::Quit() {
    // Components are told while the whole scene still stands; the flags are then reset so that a
    // new scene starts afresh.
    TellAll(&Component::OnAppQuit);
    Clear();
    wantsToQuit = false;
    backgroundDepth = 0;
}

} // namespace velk
