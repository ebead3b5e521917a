#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/scene/resources.h"
#include "platform/scene/routine.h"

namespace velk {

class SceneObject;

/// A tree of objects and components to make instances from; docs/content.md tells how one is written.
/// An instance is named as the template's root is, and its components are created before the call returns.
class Template : public Resource {
public:
    explicit Template(Value tree) : tree_(std::move(tree)) {}

    static std::shared_ptr<Template> Load(const std::string& name);
    /// Leaves `result` empty when there is none of that name. The frame of the call passes before the file is read.
    static Routine LoadAcrossFrames(std::string name, std::shared_ptr<Template>& result);
    /// The declared fields of the object and all below it, as they are now.
    static std::shared_ptr<Template> Capture(SceneObject& root);

    /// The template's pose is taken as relative to the parent.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;
    /// Throws the ContentError that an instance would, without touching the scene.
    void Check() const;

    const std::string& name() const { return tree_["name"].text(); }
    const Value& tree() const { return tree_; }

private:
    Value tree_;
};

/// A copy of the object and all below it, with the same local pose. References within the tree follow the copy.
SceneObject& Duplicate(SceneObject& source, SceneObject* parent = nullptr);

} // namespace velk
