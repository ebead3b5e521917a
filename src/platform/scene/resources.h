#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/value.h"

namespace velk {

/// Something that is loaded by name and shared: a template, mesh, material, texture, font or sound.
///
/// A class T of these has `static std::shared_ptr<T> Load(const std::string& name)`, which gives null when there is
/// none of that name and throws a ContentError when its file is damaged. If those that are made at run time can be
/// stored in a level, it also overrides Encode and has `static std::shared_ptr<T> Decode(const Value&)`.
class Resource {
public:
    Resource() = default;
    /// A copy is its maker's own, and no longer the resource of that name.
    Resource(const Resource&) {}
    Resource& operator=(const Resource&) { return *this; }
    virtual ~Resource() = default;

    /// Empty for one that was made at run time.
    const std::string& resourceName() const { return resourceName_; }
    /// A map; a text in it may hold any bytes.
    virtual Value Encode() const;

private:
    friend class Resources;
    std::string resourceName_;
};

/// The baked files that come with the game, and the cache of what was loaded from them.
class Resources {
public:
    /// By default "share/velkorinth" beside the program's own folder.
    static const std::string& Folder();
    static void SetFolder(std::string folder);
    static std::string PathOf(std::string_view file);
    /// Nothing when there is no such file.
    static std::optional<std::string> ReadFile(std::string_view file);
    /// A document that the bake stored under that name.
    static std::optional<Value> ReadDocument(std::string_view name);
    static void WriteDocument(std::string_view name, const Value& document);

    /// Null when there is none of that name.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        if (auto cached = Cached(typeid(T), name)) return std::static_pointer_cast<T>(cached);
        std::shared_ptr<T> loaded = T::Load(std::string(name));
        if (loaded) Remember(typeid(T), name, loaded, false);
        return loaded;
    }
    /// For what the game cannot do without.
    template <class T>
    static std::shared_ptr<T> Require(std::string_view name) {
        auto resource = Load<T>(name);
        if (!resource) FailOnMissing(name);
        return resource;
    }
    /// Puts a resource in the place of the file of that name, for good.
    template <class T>
    static void Provide(std::string_view name, std::shared_ptr<T> resource) {
        Remember(typeid(T), name, std::move(resource), true);
    }

    /// Frees what only the cache still holds.
    static void ReleaseUnused();
    static void Clear();
    static int loadedCount();

private:
    static std::shared_ptr<Resource> Cached(const std::type_info& type, std::string_view name);
    static void Remember(const std::type_info& type, std::string_view name, std::shared_ptr<Resource> resource,
                         bool pinned);
    [[noreturn]] static void FailOnMissing(std::string_view name);
};

} // namespace velk
