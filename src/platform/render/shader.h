#pragma once

#include <memory>

#include "platform/render/gpu_copy.h"
#include "platform/scene/resources.h"

namespace velk {

/// "Shaders/Tiles" is content/shaders/Tiles.glsl: both stages in one text, told apart by `#ifdef VERTEX`, with
/// `#include "file"` for what shaders share. It is compiled when it is first drawn with.
class Shader : public Resource {
public:
    explicit Shader(std::string source) : source_(std::move(source)) {}
    static std::shared_ptr<Shader> Load(const std::string& name);

    const std::string& source() const { return source_; }
    /// Whether a material can set a uniform of that name.
    bool Declares(std::string_view property) const;

private:
    friend class Program;

    std::string source_;
    GpuSlot program;
};

} // namespace velk
