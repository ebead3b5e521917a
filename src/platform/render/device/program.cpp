/*
 * Builds a GL program from one shader text, keeps a table of its active uniforms and fills them by
 * name. A program lives in its shader's slot, so Use builds it the first time and fetches it
 * afterwards. Use has to come before Set and Apply, because glUniform calls go to whichever
 * program is in use. Compile and link errors leave the constructor as a ContentError.
 */
#include "platform/render/device/program.h"

#include <GLES3/gl3.h>

#include "platform/render/device/texture_storage.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace velk {
namespace {

// Shaders and programs are queried through functions of the same signature, so one check serves
// both. The message keeps the first line of the driver's log; without a line break, find gives
// npos and substr takes the whole text.
void Check(GLuint object, GLenum status, decltype(&glGetShaderiv) ask, decltype(&glGetShaderInfoLog) readLog,
           const Shader& shader) {
    GLint good = 0;
    ask(object, status, &good);
    if (good) return;
    char log[512] = "";
    readLog(object, sizeof log, nullptr, log);
    const std::string_view text = log;
    throw ContentError(shader.resourceName() + ": " + std::string(text.substr(0, text.find('\n'))));
}

void AttachStage(GLuint program, GLenum kind, const Shader& shader) {
    // GLSL wants the version line first, hence this prelude ahead of the source that both stages
    // share. The word varying turns into out for the vertex stage and into in for the fragment
    // stage.
    const char* texts[] = {"#version 300 es\nprecision highp float;\n",
                           kind == GL_VERTEX_SHADER ? "#define VERTEX\n#define varying out\n" : "#define varying in\n",
                           shader.source().c_str()};
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, std::size(texts), texts, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // GL puts off the deletion while the stage is attached, so Check can still read its status and
    // log.
    glDeleteShader(stage);
    Check(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, shader);
}

} // namespace

Program::Program(const Shader& shader) : id(glCreateProgram()) {
    AttachStage(id, GL_VERTEX_SHADER, shader);
    AttachStage(id, GL_FRAGMENT_SHADER, shader);
    glLinkProgram(id);
    Check(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, shader);

    // Reached only after a successful link, so a failed build does not count as news.
    anyIsNew = true;
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[64];
        GLint size;
        GLenum type;
        // GL lists an array under its first element, as in bones[0]; the overload of Set for
        // several matrices looks it up that way.
        glGetActiveUniform(id, i, sizeof name, nullptr, &size, &type, name);
        uniforms.push_back({name, glGetUniformLocation(id, name), type});
    }
}

Program::~Program() {
    if (isCurrent()) glDeleteProgram(id);
}

Program& Program::Use(const Shader& shader) {
    Program& program = shader.program.GetOrMake<Program>(shader);
    glUseProgram(program.id);
    return program;
}

Program& Program::Use(std::string_view name) {
    const auto shader = Resources::Require<Shader>(name);
    if (!IsBuilt(*shader)) Resources::Provide(name, shader);
    return Use(*shader);
}

bool Program::IsBuilt(const Shader& shader) {
    return shader.program.isFilled();
}

const Program::Uniform* Program::Find(std::string_view name) const {
    const auto found = std::ranges::find(uniforms, name, &Uniform::name);
    return found == uniforms.end() ? nullptr : &*found;
}

// Types without a case here are left untouched.
void Program::Set(const Uniform& uniform, Vec4 numbers) {
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1fv(uniform.location, 1, &numbers.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &numbers.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &numbers.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &numbers.x);
        case GL_SAMPLER_2D: return glUniform1i(uniform.location, static_cast<GLint>(numbers.x));
    }
}

void Program::Set(std::string_view name, Vec4 numbers) const {
    if (const Uniform* uniform = Find(name)) Set(*uniform, numbers);
}

void Program::Set(std::string_view name, const Mat4& matrix) const {
    if (const Uniform* uniform = Find(name)) glUniformMatrix4fv(uniform->location, 1, GL_FALSE, &matrix[0].x);
}

void Program::Set(std::string_view name, std::span<const Mat4> matrices) const {
    if (const Uniform* uniform = Find(std::string(name) + "[0]"))
        glUniformMatrix4fv(uniform->location, static_cast<GLsizei>(matrices.size()), GL_FALSE, &matrices[0][0].x);
}

void Program::Apply(const Material& material) const {
    constexpr std::string_view kOffset = "Offset";
    int unit = 0;
    // Samplers take texture units in table order: the first gets 0, the second 1.
    for (const Uniform& uniform : uniforms) {
        const std::string_view name = uniform.name;
        if (!name.starts_with('_')) continue;
        if (uniform.type == GL_SAMPLER_2D) {
            glUniform1i(uniform.location, unit);
            TextureStorage::Bind(material.Find(name).texture.get(), unit++);
        } else if (name.ends_with(kOffset)) {
            // A uniform _MainOffset reads the property _Main: two of its numbers go to x and y,
            // the texture's mip bias to z. A vec2 uniform takes just the offset.
            const auto& property = material.Find(name.substr(0, name.size() - kOffset.size()));
            Set(uniform, {Vec2(property.numbers), property.texture ? property.texture->sampling.mipBias : 0, 0});
        } else {
            Set(uniform, material.Find(name).value());
        }
    }
}

} // namespace velk
