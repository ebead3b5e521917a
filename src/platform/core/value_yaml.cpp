/*
 * Reads YAML text into a tree of values that carry their file, line and key. ReadYamlFile loads
 * the text and hands it to ParseYaml, where yaml-cpp builds its nodes and a YamlReader copies them
 * recursively. Syntax errors from yaml-cpp are rethrown as ContentError, so callers meet one type
 * of error for bad content. One reader serves one document, because its count of values runs on
 * through the whole tree.
 */
#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/value.h"

namespace velk {

/// Turns a parsed YAML document into values that know their file and line.
class YamlReader {
public:
    explicit YamlReader(std::string_view name) {
        // Values hold a bare pointer to their file's name, so the names stay here until the
        // program ends. A set does not move its elements when it grows, and a name that is read
        // again reuses its entry.
        static std::set<std::string, std::less<>> fileNames;
        file = &*fileNames.emplace(name).first;
    }

    Value Read(const YAML::Node& node, const YAML::Mark& mark, const std::string& key, int depth) {
        Value value;
        value.file = file;
        value.line = std::max(mark.line, 0) + 1;
        value.key_ = key;
        if (depth > kDeepest || ++count > kMostValues) value.Fail("the document is too large or contains itself");
        if (node.IsScalar()) {
            value.kind_ = Value::Kind::Text;
            value.text_ = node.Scalar();
        } else if (node.IsSequence()) {
            value.kind_ = Value::Kind::List;
            // Items carry their list's key, so that an error in one still names it.
            for (const YAML::Node& item : node) value.Append(Read(item, item.Mark(), key, depth + 1));
        } else if (node.IsMap()) {
            value.kind_ = Value::Kind::Map;
            for (const auto& entry : node) AddEntry(value, entry.first, entry.second, depth + 1);
        }
        return value;
    }

private:
    // Aliases let a few lines unfold without end.
    static constexpr int kDeepest = 64;
    static constexpr int kMostValues = 200'000;

    void AddEntry(Value& map, const YAML::Node& key, const YAML::Node& node, int depth) {
        // The entry takes the mark of its key, so an error points at the line of the key even when
        // the value starts further down.
        Value entry = Read(node, key.Mark(), key.Scalar(), depth);
        if (!key.IsScalar()) entry.Fail("a key must be a text");
        if (map.Find(entry.key_)) entry.Fail("the key is given twice");
        map.contents_.push_back(std::move(entry));
    }

    const std::string* file;
    int count = 0;
};

Value Value::ParseYaml(std::string_view yaml, std::string_view file) {
    try {
        const YAML::Node root = YAML::Load(std::string(yaml));
        return YamlReader(file).Read(root, root.Mark(), "", 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

Value Value::ReadYamlFile(const std::string& path) {
    const std::ifstream file(path);
    if (!file) throw ContentError(fmt::format("{}: cannot be read", path));
    std::ostringstream text;
    text << file.rdbuf();
    return ParseYaml(text.str(), path);
}

} // namespace velk
