/*
 * Loads a shader's text and pastes in the files that it includes. A missing shader gives null, but
 * a missing include throws.
 */
#include "platform/render/shader.h"

#include <fmt/core.h>

namespace velk {
namespace {

std::string WithIncludes(std::string source, const std::string& name) {
    constexpr std::string_view kDirective = "#include \"";
    constexpr int kMostIncludes = 32;
    // Each search starts at the top again, so includes inside pasted text are found too. The limit
    // counts all of them together, and ends a circle of files that would otherwise grow forever.
    for (int count = 0; count < kMostIncludes; ++count) {
        const std::size_t start = source.find(kDirective);
        if (start == std::string::npos) return source;
        const std::size_t first = start + kDirective.size(), quote = source.find('"', first);
        const std::string file = source.substr(first, quote - first);
        const auto included = Resources::ReadFile("Shaders/" + file);
        if (!included) throw ContentError(fmt::format("{}: includes \"{}\", which is missing", name, file));
        source.replace(start, quote + 1 - start, *included);
    }
    throw ContentError(name + ": includes itself");
}

} // namespace

std::shared_ptr<Shader> Shader::Load(const std::string& name) {
    auto source = Resources::ReadFile(name + ".glsl");
    return source ? std::make_shared<Shader>(WithIncludes(std::move(*source), name)) : nullptr;
}

bool Shader::Declares(std::string_view property) const {
    // The space and the semicolon make the name match whole: "_Tint" is not found in "_Tint2;" or
    // "_MainTint;".
    return property.starts_with('_') && source_.find(fmt::format(" {};", property)) != std::string::npos;
}

} // namespace velk
