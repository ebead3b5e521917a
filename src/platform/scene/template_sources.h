#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/value.h"

namespace velk {

/// The YAML files in and below a folder, each under its path from there without the extension. Sorted by name.
std::map<std::string, Value> ReadYamlFolder(const std::string& folder);

/// Templates as people write them, where one may start from another and override its parts.
class TemplateSources {
public:
    void Add(const std::string& name, Value source);
    void AddFolder(const std::string& folder);

    /// The tree of that template with every `use` unfolded.
    Value Expand(const std::string& name) const;
    /// Stores each template but the fragments among the resources, and then checks them all.
    void Bake() const;

private:
    Value ExpandObject(const Value& source, int depth) const;
    void Apply(Value& object, const Value& overrides, int depth) const;

    std::map<std::string, Value> sources;
};

} // namespace velk
