// Written forms: an object is a path, or [number], where numbers below zero lie outside the tree; a component is a
// path with an optional "[n]", or [number, index]; a resource is its name, its encoded map, or [number].

#include "platform/scene/links.h"

#include <fmt/core.h>

#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"

namespace velk {
namespace {

/// Looks below the object first, then ever further out, as a name is looked up in nested scopes.
SceneObject* FindNearest(SceneObject& start, std::string_view name) {
    // A scope's own name is tried after everything below it, so a child that shares its parent's
    // name wins.
    for (SceneObject* scope = &start; scope; scope = scope->parent()) {
        if (SceneObject* found = scope->FindBelow(name)) return found;
        if (scope->name() == name) return scope;
    }
    return nullptr;
}

/// The components that a written tree holds, in the order in which it holds them.
std::vector<Component*> Stored(const SceneObject& object) {
    std::vector<Component*> stored = object.GetAll<Component>();
    // Components without a type name are not written, so they must not count in the index either.
    // Writing and reading both number components through this list; if only one of them skipped
    // these, references would shift.
    std::erase_if(stored, [](const Component* component) { return component->type().name.empty(); });
    return stored;
}

template <class T>
const T& ItemAt(const std::vector<T>& list, int index, const Value& source) {
    if (index < 0 || index >= std::ssize(list)) source.Expected("the name of something that exists");
    return list[index];
}

int NumberIn(const Value& value, int position) {
    return ItemAt(value.items(), position, value).integer();
}

} // namespace

void Links::Number(SceneObject& object) {
    // The number is the object's place in the tree list, so it is taken before the object is
    // added.
    numbers.emplace(&object, static_cast<int>(tree.size()));
    tree.push_back(&object);
}

void Links::ForgetTree() {
    // What lies outside the tree and the held resources stay, because the written copy still
    // refers to them by their place in those lists.
    tree.clear();
    numbers.clear();
}

// From the holder, "../Door/Handle" goes to the parent, then to Door below it, then to Handle
// below that. An empty path is the holder itself. A step that leads nowhere, such as ".." at the
// top, ends the loop and is reported.
SceneObject& Links::Follow(const Value& value, std::string_view path) const {
    SceneObject* at = holder;
    for (bool first = true; at && !path.empty(); first = false) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Drops the step and its slash; the last step has no slash, hence the minimum.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            at = at->parent();
        } else if (step != ".") {
            // Only a name at the very start of the path is searched for outward. After any other
            // step, even "." or "..", names are looked up strictly below.
            at = first ? FindNearest(*at, step) : at->FindBelow(step);
        }
    }
    if (!at) value.Expected("the name of an object in this template");
    return *at;
}

SceneObject* Links::ReadObject(const Value& value) const {
    if (value.isNothing()) return nullptr;
    if (!value.isList()) return &Follow(value, value.text());
    const int number = NumberIn(value, 0);
    // Numbers below zero count from -1, as 0 is the first object of the tree: -1 is outside[0] and
    // -2 is outside[1].
    return number >= 0 ? ItemAt(tree, number, value) : ItemAt(outside, -(number + 1), value);
}

Component* Links::ReadComponent(const Value& value, bool (*accepts)(const Component&)) const {
    if (value.isNothing()) return nullptr;
    if (value.isList()) {
        // The list is a temporary, so the pointer is copied out of it within this statement.
        Component* component = ItemAt(Stored(*ReadObject(value)), NumberIn(value, 1), value);
        if (accepts(*component)) return component;
    } else {
        std::string_view path = value.text();
        int toSkip = 0;
        // The index is a single digit: "Door[2]" becomes the path "Door" with two matches to skip.
        // Something must stand before the bracket.
        if (path.size() > 3 && path.ends_with(']') && path[path.size() - 3] == '[') {
            toSkip = path[path.size() - 2] - '0';
            path.remove_suffix(3);
        }
        for (const auto& component : Follow(value, path).components())
            if (accepts(*component) && toSkip-- == 0) return component.get();
    }
    value.Expected("an object that has the kind of component this field takes");
}

std::shared_ptr<Resource> Links::ReadHeldResource(const Value& value) const {
    return ItemAt(heldResources, NumberIn(value, 0), value);
}

Value Links::Write(SceneObject* object) {
    Value written;
    if (const auto known = numbers.find(object); known != numbers.end()) {
        written.Append(Value::Of(known->second));
    } else if (object && purpose == Purpose::Copy) {
        // An outside object gets no entry in the numbers, so two references to it take two places
        // that both lead to the same object.
        outside.push_back(object);
        written.Append(Value::Of(-static_cast<int>(outside.size())));
    }
    return written;
}

Value Links::Write(Component* component) {
    if (!component || component->type().name.empty()) return {};
    Value written = Write(&component->object());
    if (written.isNothing()) return written;
    const std::vector<Component*> stored = Stored(component->object());
    // The component is always found, as unnamed types were turned away above.
    written.Append(Value::Of(static_cast<int>(std::ranges::find(stored, component) - stored.begin())));
    return written;
}

Value Links::Write(const std::shared_ptr<Resource>& resource) {
    if (!resource) return {};
    if (!resource->resourceName().empty()) return Value(resource->resourceName());
    if (purpose == Purpose::Store) return resource->Encode();
    // A copy shares a run-time resource instead of encoding it. The list keeps it alive until the
    // copy has been read, and its place there is the number written.
    Value written;
    written.Append(Value::Of(static_cast<int>(heldResources.size())));
    heldResources.push_back(resource);
    return written;
}

} // namespace velk
