/*
 * Finds files below one folder, packs and unpacks documents there, and caches what was loaded.
 * Load asks the cache first and remembers only a successful result, so later requests share one
 * object until ReleaseUnused or Clear drops it. The folder and the cache are shared by the whole
 * program.
 */
#include "platform/scene/resources.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <typeindex>

namespace velk {
namespace {

namespace fs = std::filesystem;

struct CacheEntry {
    std::shared_ptr<Resource> resource;
    bool pinned;
};

// The type is part of the key, so a mesh and a texture may bear the same name.
std::map<std::pair<std::type_index, std::string>, CacheEntry> cache;

std::string& CurrentFolder() {
    // Worked out on the first call from the link that Linux keeps to the running program:
    // /opt/game/bin/run leads to /opt/game/share/velkorinth.
    static std::string folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/velkorinth";
    return folder;
}

std::string DocumentFile(std::string_view name) {
    return fmt::format("{}.data", name);
}

} // namespace

Value Resource::Encode() const {
    throw ContentError("a resource that was made at run time cannot be stored");
}

const std::string& Resources::Folder() {
    return CurrentFolder();
}
void Resources::SetFolder(std::string folder) {
    // What is already cached stays, even if it came from the former folder.
    CurrentFolder() = std::move(folder);
}
std::string Resources::PathOf(std::string_view file) {
    return fmt::format("{}/{}", Folder(), file);
}

std::optional<std::string> Resources::ReadFile(std::string_view file) {
    const std::ifstream stream(PathOf(file), std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    // An empty file gives an empty string, which callers can tell from a missing one.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::optional<Value> Resources::ReadDocument(std::string_view name) {
    const auto packed = ReadFile(DocumentFile(name));
    if (!packed) return std::nullopt;
    return Value::Unpack(*packed, PathOf(DocumentFile(name)));
}

void Resources::WriteDocument(std::string_view name, const Value& document) {
    const fs::path path = PathOf(DocumentFile(name));
    // A name may contain slashes, so its folders may have to be made first.
    fs::create_directories(path.parent_path());
    std::ofstream stream(path, std::ios::binary);
    // Without the flush, an error in writing the buffered bytes could surface only after this
    // check.
    if (!(stream << document.Pack() << std::flush)) throw ContentError(path.string() + ": cannot be written");
}

std::shared_ptr<Resource> Resources::Cached(const std::type_info& type, std::string_view name) {
    const auto found = cache.find({type, std::string(name)});
    return found == cache.end() ? nullptr : found->second.resource;
}

void Resources::Remember(const std::type_info& type, std::string_view name, std::shared_ptr<Resource> resource,
                         bool pinned) {
    // The first name sticks: a resource that is provided again under another name is still written
    // under its first one.
    if (resource->resourceName_.empty()) resource->resourceName_ = name;
    // Replaces an earlier entry; whoever holds the former resource keeps it.
    cache[{type, std::string(name)}] = {std::move(resource), pinned};
}

void Resources::FailOnMissing(std::string_view name) {
    throw ContentError(fmt::format("the resource \"{}\" is missing from {}", name, Folder()));
}

void Resources::ReleaseUnused() {
    // A count of one means that the cache is the sole owner.
    const auto isUnused = [](const auto& item) { return !item.second.pinned && item.second.resource.use_count() == 1; };
    // Freeing a material may leave its texture unused in turn.
    while (std::erase_if(cache, isUnused) > 0) {
    }
}

void Resources::Clear() {
    // Pinned entries go too.
    cache.clear();
}
int Resources::loadedCount() {
    return static_cast<int>(cache.size());
}

} // namespace velk
