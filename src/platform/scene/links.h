#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/value.h"

namespace velk {

class Component;
class Resource;
class SceneObject;

/// Translates the references of fields to and from their written form, while a tree of objects is read or written.
///
/// People write a path of names. The tree's own writer numbers the objects instead, and when it writes for a copy it
/// also numbers what lies outside the tree, so that the copy refers to the very same things.
class Links {
public:
    enum class Purpose { Store, Copy };
    explicit Links(Purpose purpose = Purpose::Store) : purpose(purpose) {}

    /// Gives the object the next number.
    void Number(SceneObject& object);
    /// The object whose component is being read; paths start from it.
    SceneObject* holder = nullptr;

    SceneObject* ReadObject(const Value& value) const;
    /// `accepts` tells the components of the wanted class.
    Component* ReadComponent(const Value& value, bool (*accepts)(const Component&)) const;
    std::shared_ptr<Resource> ReadHeldResource(const Value& value) const;

    /// A reference that leaves the tree is stored as nothing.
    Value Write(SceneObject* object);
    Value Write(Component* component);
    Value Write(const std::shared_ptr<Resource>& resource);

    /// Between writing a copy and reading it: the numbers of the tree are given anew.
    void ForgetTree();

private:
    SceneObject& Follow(const Value& value, std::string_view path) const;

    Purpose purpose;
    std::vector<SceneObject*> tree, outside;
    std::unordered_map<const SceneObject*, int> numbers;
    std::vector<std::shared_ptr<Resource>> heldResources;
};

} // namespace velk
