/*
 * Keeps the registry of component types and drives each component through its life. Changes of
 * state go through Reconcile, which compares what the component should be with what it is and
 * calls the hooks that close the gap. Retiring is one way and ends in OnDisable, then OnDestroy.
 */
#include "platform/scene/component.h"

#include <unordered_map>

#include "platform/core/failures.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace velk {
namespace {

std::unordered_map<std::string_view, const ComponentType*>& TypesByName() {
    // Built at first use, because VELK_COMPONENT registers from static initialisers, whose order
    // across source files is not fixed.
    static std::unordered_map<std::string_view, const ComponentType*> types;
    return types;
}

} // namespace

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : found->second;
}

bool ComponentType::Register(ComponentType& type, std::string_view name) {
    type.name = name;
    // The first type to take a name keeps it, and a second gets false. The key is a view, so the
    // name must outlive the map.
    return TypesByName().emplace(name, &type).second;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) Reconcile();
}

void Component::Reconcile() {
    if (!object_->isActive()) StopRoutines();
    const auto isAwake = [this] {
        return !retired && object_->isActive() && (Scene::isPlaying() || type_->runsInEditMode);
    };
    if (!created && isAwake()) {
        // Set before the hook, so that a Reconcile from within OnCreate does not create it twice.
        created = true;
        Scene::Enlist(*this);
        Failures::Contain([this] { OnCreate(); });
    }
    // Asked afresh, since OnCreate may have disabled the component or deactivated its object.
    if (live == (enabled_ && isAwake())) return;
    live = !live;
    if (live && !started) Scene::AwaitFirstFrame(*this);
    Failures::Contain([this] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    // Once retired it can no longer be awake, so the Reconcile below disables it if it was live.
    if (std::exchange(retired, true)) return;
    Reconcile();
    if (created) Failures::Contain([this] { OnDestroy(); });
}

void Component::Destroy() {
    Scene::DestroyLater(*this);
}

void Component::DestroyNow() {
    if (retired) return;
    Retire();
    // Comes after the hooks, so references hold during OnDestroy.
    Expire();
    Scene::Bury(object_->Release(*this));
}

RoutineHandle Component::Run(Routine routine) {
    if (object_->isActive()) return Scheduler::Start(*this, std::move(routine));
    Log::Warning("A routine cannot start on the inactive object {}", object_->name());
    return {};
}

void Component::CallLater(std::string_view handler, double seconds) {
    // Fails here, where the wrong name was given, and not when the time is up.
    if (!Fields(*this).HasHandler(handler))
        throw std::logic_error(fmt::format("{} has no handler {}", object_->name(), handler));
    Scheduler::CallLater(*this, handler, seconds);
}

void Component::CancelCalls(std::string_view handler) {
    Scheduler::CancelCalls(*this, handler);
}

} // namespace velk
