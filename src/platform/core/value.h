#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

/// A mistake in content or settings, or a damaged resource. The message is one line that names the file.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A node of a document: nothing, a text, a list or a map. It remembers where it was written, so that whoever reads it
/// can complain with file, line and key. Every accessor throws a ContentError when the node is not what it expects.
class Value {
public:
    enum class Kind : char { Nothing, Text, List, Map };

    Value() = default;
    explicit Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    /// Written so that it reads back exactly.
    static Value Of(float number);
    static Value Of(double number);
    static Value Of(int number);
    static Value Of(bool flag);
    static Value List();
    static Value Map();

    /// `file` is the name that errors will give.
    static Value ParseYaml(std::string_view yaml, std::string_view file);
    static Value ReadYamlFile(const std::string& path);
    /// The baked form: compact, quick to read, and without origins.
    std::string Pack() const;
    static Value Unpack(std::string_view packed, std::string_view file);

    Kind kind() const { return kind_; }
    bool isNothing() const { return kind_ == Kind::Nothing; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }

    /// The key under which it stands in a map.
    const std::string& key() const { return key_; }
    const std::string& text() const;
    /// Finite.
    double number() const;
    float real() const;
    int integer() const;
    bool flag() const;
    /// The items of a list, or the entries of a map, in order. Nothing passes for an empty one of either.
    const std::vector<Value>& items() const;
    const std::vector<Value>& entries() const;

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// An entry that must be there.
    const Value& operator[](std::string_view key) const;
    /// Refuses any other key.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    Value& Append(Value item);
    /// Adds an entry even if the key is taken.
    Value& Append(std::string key, Value entry);
    /// Replaces the entry of that key, or adds one.
    Value& Set(std::string key, Value entry);
    void Erase(std::string_view key);
    /// The items or entries, for changing them.
    std::vector<Value>& contents() { return contents_; }

    /// Whether a person wrote it, rather than the bake or a copy.
    bool isAuthored() const { return file != nullptr; }
    /// "file:line"
    std::string origin() const;
    /// Throws "file:line: key: problem".
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Throws "file:line: key: expected ..., found ...".
    [[noreturn]] void Expected(std::string_view what) const;

private:
    friend class YamlReader;

    Kind kind_ = Kind::Nothing;
    int line = 0;
    const std::string* file = nullptr;
    std::string key_;
    std::string text_;
    std::vector<Value> contents_;
};

} // namespace velk
