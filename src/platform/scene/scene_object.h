#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velk {

/// A named thing in the scene, with a place, children and components. The scene owns it; keep a Ref to it.
/// One that is destroyed stays in memory until the frame ends, so the code that destroyed it can finish safely.
class SceneObject : public Tracked {
public:
    /// Whether a change of parent keeps the pose in the world or the pose relative to the parent.
    enum class Keep { World, Local };

    /// An active, empty object at its parent's origin.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject(const SceneObject&) = delete;

    /// Destroys it with all below it at the end of the frame in which that much game time has passed.
    void Destroy(double delay = 0);
    void DestroyNow();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    /// A promise that it will not move.
    bool isStatic() const { return static_; }
    void setStatic(bool isStatic) { static_ = isStatic; }

    /// Active itself, and so are all its ancestors.
    bool isActive() const { return active; }
    bool activeSelf() const { return activeSelf_; }
    void setActive(bool activeSelf);

    // The tree.

    SceneObject* parent() const { return parent_ && !parent_->isWorld ? parent_ : nullptr; }
    /// Makes it the last child of `parent`, or an object of its own for null.
    void setParent(SceneObject* parent, Keep keep = Keep::World);
    SceneObject& root();
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject& child(int index) const { return *children_[index]; }
    /// A copy of the list, so children may be moved or destroyed while walking it.
    std::vector<SceneObject*> children() const;
    /// The object and everything below it, active or not, parents first.
    std::vector<SceneObject*> Subtree();
    /// A direct child, active or not.
    SceneObject* FindChild(std::string_view name) const;
    /// The nearest descendant of that name, active or not.
    SceneObject* FindBelow(std::string_view name) const;
    int siblingIndex() const;
    /// An index beyond the end makes it the last.
    void setSiblingIndex(int index);

    // The pose, relative to the parent and in the world.

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return ToEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 angles) { setLocalRotation(FromEuler(angles)); }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    Quat rotation() const;
    Vec3 euler() const { return ToEuler(rotation()); }
    /// The scale along its own axes; approximate under a parent that shears it.
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 angles) { setRotation(FromEuler(angles)); }
    void setPose(Vec3 position, Quat rotation);

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void LookAt(Vec3 target, Vec3 up = kUp) { setRotation(LookRotation(target - position(), up)); }
    /// Turns about a line in the world.
    void RotateAround(Vec3 point, Vec3 axis, float angle);

    const Mat4& localToWorld() const;
    Vec3 PointToWorld(Vec3 local) const { return TransformPoint(localToWorld(), local); }
    /// Along an axis that is scaled to nothing, the result is 0.
    Vec3 PointToLocal(Vec3 world) const { return VectorToLocal(world - position()); }
    Vec3 VectorToLocal(Vec3 world) const;

    // Components. T may also be a base class, or an interface that components implement.

    /// On an active object, OnCreate and OnEnable have run when this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ComponentType::Of<T>()));
    }
    Component& Add(const ComponentType& type);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* present = Get<T>();
        return present ? *present : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }
    /// On the object or its nearest ancestor that has one.
    template <class T>
    T* GetAbove() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetAbove<T>();
    }
    /// On the object and below it, parents first. Children that are switched off are passed over unless asked for.
    template <class T>
    std::vector<T*> GetAllBelow(bool includeInactive = false) const {
        std::vector<T*> matches;
        CollectBelow(matches, includeInactive);
        return matches;
    }
    template <class T>
    T* GetBelow(bool includeInactive = false) const {
        const std::vector<T*> matches = GetAllBelow<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

    /// Calls the handler of that name on each component that has one. Returns whether any did.
    bool Send(std::string_view handler);

private:
    friend class Component;
    friend class Scene;
    friend class TreeReader;

    explicit SceneObject(std::string name) : name_(std::move(name)) {}

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    template <class T>
    void CollectBelow(std::vector<T*>& matches, bool includeInactive) const {
        Collect(matches);
        for (const auto& child : children_)
            if (includeInactive || child->activeSelf_) child->CollectBelow(matches, includeInactive);
    }

    /// Takes a child and tells it and its components of their new place, but leaves their activity as it is.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    std::unique_ptr<Component> Release(Component& component);
    std::vector<Component*> ComponentsOfSubtree();
    void UpdateActivity();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void NoteMove();
    void NoteNewParent();

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool static_ = false;
    bool activeSelf_ = true;
    bool active = false;
    bool isWorld = false; ///< The unseen parent of all objects that have no other.
    bool destroyed = false;

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable bool worldIsStale = true;
};

} // namespace velk
