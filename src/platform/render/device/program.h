#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gpu_copy.h"

namespace velk {

class Material;
class Shader;

/// A compiled shader. Setting a uniform that it lacks does nothing.
class Program : public GpuCopy {
public:
    /// Makes it the one that draws. Throws a ContentError when it does not compile.
    static Program& Use(const Shader& shader);
    /// One of the platform's own, which is kept for good.
    static Program& Use(std::string_view name);
    static bool IsBuilt(const Shader& shader);

    explicit Program(const Shader& shader);
    ~Program() override;

    /// Takes as many of the four numbers as the uniform has; a sampler takes the number of its texture unit.
    void Set(std::string_view name, Vec4 numbers) const;
    void Set(std::string_view name, const Mat4& matrix) const;
    /// Fills an array of matrices from its start.
    void Set(std::string_view name, std::span<const Mat4> matrices) const;
    /// Sets every uniform whose name begins with an underscore.
    void Apply(const Material& material) const;

    /// Whether any was built since the last call.
    static bool TakeNews() { return std::exchange(anyIsNew, false); }

    /// For the renderer, to set what a view shares only once.
    int preparedFor = 0;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };
    const Uniform* Find(std::string_view name) const;
    static void Set(const Uniform& uniform, Vec4 numbers);

    static inline bool anyIsNew = false;

    unsigned id;
    std::vector<Uniform> uniforms;
};

} // namespace velk
