/*
 * Keeps the tree of objects: who owns whom, which ones are active, and how they come and go.
 * Ownership moves as a unique_ptr, out of one parent through Detach and into another through
 * Adopt, and neither touches activity. Create and setParent therefore finish with UpdateActivity,
 * which settles the flags from the top down and then lets the affected components react.
 * DestroyNow retires the components before it takes the object out of the tree and hands it to the
 * scene.
 */
#include "platform/scene/scene_object.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

namespace velk {
namespace {

template <class T>
auto PositionOf(const T& wanted, std::vector<std::unique_ptr<T>>& list) {
    return std::ranges::find(list, &wanted, &std::unique_ptr<T>::get);
}

// `wanted` must be in the list, as the position found is used as it is. The pointer is moved out
// first because erasing a filled slot would destroy the item.
template <class T>
std::unique_ptr<T> TakeOut(const T& wanted, std::vector<std::unique_ptr<T>>& list) {
    const auto position = PositionOf(wanted, list);
    std::unique_ptr<T> taken = std::move(*position);
    list.erase(position);
    return taken;
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> fresh(new SceneObject(std::move(name)));
    SceneObject& object = (parent ? *parent : Scene::World()).Adopt(std::move(fresh));
    object.UpdateActivity();
    return object;
}

void SceneObject::Destroy(double delay) {
    Scene::DestroyLater(*this, delay);
}

void SceneObject::DestroyNow() {
    // A second call does nothing, even one made by a hook during the first.
    if (std::exchange(destroyed, true)) return;
    // Hooks may add components as they go, and those must end too.
    for (bool busy = true; busy;) {
        busy = false;
        for (Component* component : ComponentsOfSubtree()) {
            // The list is a snapshot, so a hook may since have retired a component or moved its
            // object out of this subtree. The passes repeat until one finds nothing left to
            // retire.
            if (component->retired || !component->object().IsWithin(*this)) continue;
            component->Retire();
            busy = true;
        }
    }
    for (SceneObject* object : Subtree()) {
        object->destroyed = true;
        object->active = false;
        object->Expire();
        for (const auto& component : object->components_) component->Expire();
    }
    Scene::Bury(Detach());
}

void SceneObject::setActive(bool activeSelf) {
    activeSelf_ = activeSelf;
    UpdateActivity();
}

/// All flags change before the first hook runs, so that a hook sees the whole tree in its new state.
void SceneObject::UpdateActivity() {
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    for (Component* component : affected) component->Reconcile();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
    // Without a parent an object is inactive, which keeps a tree asleep while it is built outside
    // the scene. If the flag stays as it was, nothing below can change either, so the walk stops
    // there.
    const bool shouldBeActive = activeSelf_ && parent_ && parent_->active;
    if (active == shouldBeActive) return;
    active = shouldBeActive;
    Collect(affected);
    for (const auto& child : children_) child->UpdateActiveFlags(affected);
}

void SceneObject::setParent(SceneObject* parent, Keep keep) {
    SceneObject& target = parent ? *parent : Scene::World();
    if (&target == parent_ || destroyed) return;
    if (target.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot become its own descendant", name_));

    if (keep == Keep::World) {
        // A copy, taken while the old parent is still in place. Adopt marks the cached matrix as
        // stale, so the local values can be written directly here.
        const Mat4 before = localToWorld();
        localRotation_ = Normalized(Inverse(target.rotation()) * rotation());
        localPosition_ = target.PointToLocal(Vec3(before[3]));
        // Each axis keeps as much of its length as lies along the direction that it now has.
        for (int axis = 0; axis < 3; ++axis) {
            // An object of scale 2 that moves without rotation under a parent of scale 4 gets 2 /
            // 4 = 0.5 on each axis.
            localScale_[axis] = (Inverse(localRotation_) * target.VectorToLocal(Vec3(before[axis])))[axis];
        }
    }
    target.Adopt(Detach());
    UpdateActivity();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    // The parent is set before the two notes go out, so components that react already see the new
    // place.
    SceneObject& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    adopted.NoteMove();
    adopted.NoteNewParent();
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    return TakeOut(*this, std::exchange(parent_, nullptr)->children_);
}

void SceneObject::NoteNewParent() {
    for (const auto& component : components_) component->OnParentChanged();
    for (const auto& child : children_) child->NoteNewParent();
}

SceneObject& SceneObject::root() {
    return parent() ? parent_->root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) list.push_back(child.get());
    return list;
}

std::vector<SceneObject*> SceneObject::Subtree() {
    std::vector<SceneObject*> visited, pending{this};
    while (!pending.empty()) {
        const auto& children = visited.emplace_back(pending.back())->children_;
        pending.pop_back();
        // Pushed in reverse, so that the first child is popped next. For A with children B and C,
        // and D below B, the order is A, B, D, C.
        for (auto child = children.rbegin(); child != children.rend(); ++child) pending.push_back(child->get());
    }
    return visited;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

SceneObject* SceneObject::FindBelow(std::string_view name) const {
    std::vector<const SceneObject*> queue{this};
    // The queue holds the objects level by level, so a match nearer to the start wins over a
    // deeper one. The start itself is not compared.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (SceneObject* found = queue[next]->FindChild(name)) return found;
        for (const auto& child : queue[next]->children_) queue.push_back(child.get());
    }
    return nullptr;
}

int SceneObject::siblingIndex() const {
    return parent_ ? static_cast<int>(PositionOf(*this, parent_->children_) - parent_->children_.begin()) : 0;
}

void SceneObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::unique_ptr<SceneObject> self = TakeOut(*this, siblings);
    // The index counts places after the object has been taken out. In A, B, C, D, moving B to 2
    // gives A, C, B, D; an index of 9 is clamped to 3 and makes B the last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

Component& SceneObject::Add(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.make());
    component.object_ = this;
    component.type_ = &type;
    // Comes last because hooks may run here and need the object and type. They may also add
    // components: the reference stays good, since it points to the component and not into the
    // list.
    component.Reconcile();
    return component;
}

std::unique_ptr<Component> SceneObject::Release(Component& component) {
    return TakeOut(component, components_);
}

std::vector<Component*> SceneObject::ComponentsOfSubtree() {
    return GetAllBelow<Component>(true);
}

bool SceneObject::Send(std::string_view handler) {
    bool received = false;
    // Walks a copy of the list, so handlers may add or remove components. One that an earlier
    // handler retired is passed over.
    for (Component* component : GetAll<Component>())
        if (!component->retired) received |= Fields(*component).Call(handler);
    return received;
}

} // namespace velk
