/*
 * Unfolds hand-written template trees, in which one may build on another, into trees that stand
 * alone. Sources are gathered by name first; expanding one copies the tree its `use` names and
 * lays its own entries over that. ExpandObject and Apply call each other for this, down through
 * children and bases. A base is looked up during expansion, so templates may be added in any order
 * as long as all are in before Expand or Bake.
 */
#include "platform/scene/template_sources.h"

#include <filesystem>

#include "platform/scene/template.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

// Deeper than this, templates must be using each other in a circle.
constexpr int kDeepestUse = 32;

/// The nearest descendant of that name.
Value* FindPart(Value& object, std::string_view name) {
    // The search goes level by level, so a child is found before a grandchild of the same name.
    // The object itself is not a candidate.
    std::vector<Value*> queue{&object};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Value* children = queue[next]->Find("children");
        if (!children) continue;
        for (Value& child : children->contents()) {
            if (child["name"].text() == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

/// The part that the entry's key names, as a path.
Value& PartFor(Value& object, const Value& entry) {
    // A key of "arm/hand" finds the nearest "arm" and then the nearest "hand" below it. Levels
    // between the two may be left out of the path.
    Value* part = &object;
    for (const fs::path& step : fs::path(entry.key())) {
        part = FindPart(*part, step.string());
        if (!part) entry.Fail("the template has no part of that name");
    }
    return *part;
}

/// A component's fields are overridden one by one; anything else is replaced whole.
void Override(Value& object, const Value& entry) {
    Value* present = object.Find(entry.key());
    // An entry without a value comes this way too, so it does not replace the map with nothing.
    // This goes one level deep: a field that is itself a map is replaced whole.
    if (present && present->isMap() && (entry.isMap() || entry.isNothing())) {
        for (const Value& field : entry.entries()) present->Set(field.key(), field);
    } else {
        object.Set(entry.key(), entry);
    }
}

void RemoveComponents(Value& object, const Value& names) {
    for (const Value& name : names.items()) {
        if (!object.Find(name.text())) name.Expected("a component that the template has");
        object.Erase(name.text());
    }
}

/// An empty map that still knows where it was written.
Value Emptied(Value map) {
    map.entries();
    map.contents().clear();
    return map;
}

// Has to be asked of the source, because Apply keeps the mark out of the expanded tree. A template
// that starts from a fragment is therefore not one itself.
bool IsFragment(const Value& source) {
    const Value* mark = source.Find("fragment");
    return mark && mark->flag();
}

} // namespace

std::map<std::string, Value> ReadYamlFolder(const std::string& folder) {
    std::map<std::string, Value> documents;
    // The iterator would throw on a missing folder; here that counts as an empty one.
    if (!fs::exists(folder)) return documents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (const fs::path& file = entry.path(); file.extension() == ".yaml")
            documents.emplace(file.lexically_relative(folder).replace_extension(), Value::ReadYamlFile(file));
    return documents;
}

void TemplateSources::Add(const std::string& name, Value source) {
    if (sources.contains(name)) source.Fail("there is another template named " + name);
    // "enemies/bat" gets the name "bat". It is set in the source, so it also overrides the name of
    // a base that the template uses.
    if (!source.Find("name")) source.Set("name", Value(fs::path(name).filename()));
    sources.emplace(name, std::move(source));
}

void TemplateSources::AddFolder(const std::string& folder) {
    for (auto& [name, source] : ReadYamlFolder(folder)) Add(name, std::move(source));
}

Value TemplateSources::Expand(const std::string& name) const {
    return ExpandObject(sources.at(name), 0);
}

// The depth grows with a `use` and not with a level of children, so deep trees are no problem. A
// template whose own child uses it still runs into the limit.
Value TemplateSources::ExpandObject(const Value& source, int depth) const {
    Value object = Emptied(source);
    if (const Value* use = source.Find("use")) {
        const auto base = sources.find(use->text());
        if (base == sources.end()) use->Expected("the name of a template");
        if (depth > kDeepestUse) use->Fail("templates use each other in a circle");
        object = ExpandObject(base->second, depth + 1);
    }
    Apply(object, source, depth);
    return object;
}

// Entries take effect in the order that they are gone through, so `parts` finds the children that
// an earlier `children` entry has added.
void TemplateSources::Apply(Value& object, const Value& overrides, int depth) const {
    for (const Value& entry : overrides.entries()) {
        if (entry.key() == "children") {
            Value& children =
                object.Find("children") ? *object.Find("children") : object.Set("children", Value::List());
            // Children are added behind those of the base, which stay.
            for (const Value& child : entry.items()) children.Append(ExpandObject(child, depth));
        } else if (entry.key() == "parts") {
            for (const Value& part : entry.entries()) {
                // Apply skips the key `use`, so without this check it would be ignored in silence.
                if (const Value* use = part.Find("use")) use->Fail("a part cannot start from another template");
                Apply(PartFor(object, part), part, depth);
            }
        } else if (entry.key() == "without") {
            RemoveComponents(object, entry);
        } else if (entry.key() != "use" && entry.key() != "fragment") {
            Override(object, entry);
        }
    }
}

void TemplateSources::Bake() const {
    std::vector<Template> baked;
    for (const auto& [name, source] : sources) {
        // Fragments are expanded as well, which brings out mistakes in them although they are not
        // stored.
        Value tree = Expand(name);
        if (IsFragment(source)) continue;
        Resources::WriteDocument(name, tree);
        baked.emplace_back(std::move(tree));
    }
    for (const Template& each : baked) each.Check();
}

} // namespace velk
