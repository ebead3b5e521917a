/*
 * Turns documents into trees of objects and trees back into documents. To read, a TreeReader
 * builds all objects and components, then fills in their fields, and Enter puts the finished tree
 * into the scene and wakes it. To write, WriteTree numbers the objects and WriteObject records
 * what differs from the defaults. Duplicate does one after the other, with the same Links for
 * both.
 */
#include "platform/scene/template.h"

#include <cctype>

#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

namespace velk {

/// Builds a tree outside the scene, so that no hook runs until every field and reference is set.
class TreeReader {
public:
    // MakeObject fills `unread` while `root` is being initialised, so `root` must stay the last
    // member. Fields are read only once the whole tree stands and is numbered, so one may refer to
    // an object that comes later in the document.
    TreeReader(const Value& tree, Links& links) : links(links), root(MakeObject(tree)) {
        for (const auto& [component, fields] : unread) ReadFields(*component, *fields);
    }

    /// `place` may move the root while the tree is still asleep.
    template <class Place>
    SceneObject& Enter(SceneObject* parent, Place place) {
        // The tree is handed over here, so a reader can enter only once. `place` runs when the
        // parent is known but before UpdateActivity, so components wake in their final place.
        SceneObject& object = (parent ? *parent : Scene::World()).Adopt(std::move(root));
        place(object);
        object.UpdateActivity();
        return object;
    }
    SceneObject& Enter(SceneObject* parent) {
        return Enter(parent, [](SceneObject&) {});
    }

private:
    std::unique_ptr<SceneObject> MakeObject(const Value& node) {
        std::unique_ptr<SceneObject> object(new SceneObject(node["name"].text()));
        // Comes before the children, so objects are numbered parents first and siblings in order,
        // the same sequence that WriteTree follows through Subtree.
        links.Number(*object);
        for (const Value& entry : node.entries()) {
            // A capital first letter marks a component, and anything else is a property of the
            // object. The cast is needed because isupper is undefined for negative char values.
            if (std::isupper(static_cast<unsigned char>(entry.key()[0]))) {
                AddComponents(*object, entry);
            } else {
                ReadProperty(*object, entry);
            }
        }
        return object;
    }

    // Writes the members directly instead of through the setters, which would notify components in
    // a half-built tree. `name` is accepted without effect, since MakeObject has already used it.
    void ReadProperty(SceneObject& object, const Value& entry) {
        const std::string& key = entry.key();
        if (key == "position")
            object.localPosition_ = As<Vec3>(entry);
        else if (key == "rotation")
            object.localRotation_ = As<Quat>(entry);
        else if (key == "scale")
            object.localScale_ = As<Vec3>(entry);
        else if (key == "tag")
            object.tag_ = entry.text();
        else if (key == "layer")
            object.layer_ = ReadLayer(entry);
        else if (key == "static")
            object.static_ = entry.flag();
        else if (key == "active")
            object.activeSelf_ = entry.flag();
        else if (key == "children")
            AddChildren(object, entry);
        else if (key != "name")
            entry.Fail(
                "unknown key; expected a component or one of name, use, parts, without, position, rotation, scale, "
                "tag, "
                "layer, static, active, children");
    }

    static int ReadLayer(const Value& entry) {
        if (!LayerMask::All().Has(entry.integer())) entry.Expected("a layer from 0 to 31");
        return entry.integer();
    }

    void AddChildren(SceneObject& object, const Value& list) {
        // Links the child by hand rather than through Adopt, which would call the components'
        // hooks.
        for (const Value& child : list.items()) object.children_.emplace_back(MakeObject(child))->parent_ = &object;
    }

    void AddComponents(SceneObject& object, const Value& entry) {
        const ComponentType* type = ComponentType::Named(entry.key());
        if (!type) entry.Fail("there is no such component");
        if (!entry.isList()) return unread.push_back({&object.Add(*type), &entry});
        // A list under a component's key adds one component for each item, so a list of two maps
        // gives two of that type.
        for (const Value& fields : entry.items()) unread.push_back({&object.Add(*type), &fields});
    }

    void ReadFields(Component& component, const Value& map) {
        bool enabled = true;
        Fields fields(component);
        fields.Add("enabled", enabled);
        links.holder = &component.object();
        fields.Read(map, links);
        // Applied after the component's own fields are read. Without an `enabled` entry the local
        // stays true and nothing is changed.
        if (!enabled) component.setEnabled(false);
    }

    Links& links;
    std::vector<std::pair<Component*, const Value*>> unread;
    std::unique_ptr<SceneObject> root;
};

namespace {

Value WriteObject(const SceneObject& object, Links& links) {
    Value node;
    node.Append("name", Value(object.name()));
    // The usual values must match those of a new SceneObject, because a key left out here is not
    // set on reading. An object on layer 0 with scale 1 gets neither key.
    const auto writeUnless = [&node]<class T>(const char* key, const T& value, const T& usual) {
        if (value != usual) node.Append(key, ToValue(value));
    };
    writeUnless("position", object.localPosition(), Vec3());
    writeUnless("rotation", object.localRotation(), Quat());
    writeUnless("scale", object.localScale(), Vec3(1));
    writeUnless("tag", object.tag(), std::string());
    writeUnless("layer", object.layer(), 0);
    writeUnless("static", object.isStatic(), false);
    writeUnless("active", object.activeSelf(), true);

    for (const auto& component : object.components()) {
        // A type without a name could not be looked up again on reading.
        if (component->type().name.empty()) continue;
        Value& fields = node.Append(std::string(component->type().name), Fields(*component).Write(links));
        if (!component->enabled()) fields.Append("enabled", Value::Of(false));
    }
    if (object.childCount() == 0) return node;
    Value& children = node.Append("children", Value::List());
    for (const SceneObject* child : object.children()) children.Append(WriteObject(*child, links));
    return node;
}

Value WriteTree(SceneObject& root, Links& links) {
    // The whole tree is numbered before anything is written, so a field can refer to an object
    // that is written later.
    for (SceneObject* object : root.Subtree()) links.Number(*object);
    return WriteObject(root, links);
}

} // namespace

std::shared_ptr<Template> Template::Load(const std::string& name) {
    auto tree = Resources::ReadDocument(name);
    return tree ? std::make_shared<Template>(std::move(*tree)) : nullptr;
}

// The name is taken by value because the routine outlives the call. `result` is a reference, so
// its target must last until the routine has finished. The wait puts the load in a later frame,
// where it then runs in one go.
Routine Template::LoadAcrossFrames(std::string name, std::shared_ptr<Template>& result) {
    co_await NextFrame();
    result = Resources::Load<Template>(name);
}

std::shared_ptr<Template> Template::Capture(SceneObject& root) {
    Links links;
    return std::make_shared<Template>(WriteTree(root, links));
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    // Each instance gets its own Links, so numbering starts afresh every time.
    Links links;
    return TreeReader(tree_, links).Enter(parent);
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    Links links;
    // The pose is in world space even under a parent, and it is set before the components wake.
    return TreeReader(tree_, links).Enter(parent, [&](SceneObject& root) { root.setPose(position, rotation); });
}

void Template::Check() const {
    Links links;
    // Builds the tree and reads every field, but never calls Enter, so the objects are dropped on
    // return without having been in the scene.
    const TreeReader discarded(tree_, links);
}

SceneObject& Duplicate(SceneObject& source, SceneObject* parent) {
    Links links(Links::Purpose::Copy);
    const Value tree = WriteTree(source, links);
    // Comes between writing and reading, because the reader numbers the new objects through the
    // same Links.
    links.ForgetTree();
    return TreeReader(tree, links).Enter(parent);
}

} // namespace velk
