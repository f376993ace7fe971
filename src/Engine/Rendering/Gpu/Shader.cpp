/*
 * Turns GLSL files into linked programs and sets their uniforms. Load only reads the text, with
 * its includes expanded; Use links one program for each string of defines, the first time it is
 * asked for, and makes it current. Link also lists the active uniforms with their types, so that
 * Set and FillProperties find a location by name and Upload picks the matching GL call. Uniforms
 * go to the program that is current, so Use comes before any Set.
 */
#include "Engine/Rendering/Gpu/Shader.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Text.h"
#include "Engine/Assets/Assets.h"

#include <GLES3/gl3.h>

namespace Engine {

REGISTER_ASSET(Shader, "shaders", ".glsl", Shader::Load)

namespace {

// GLSL wants #version ahead of all but blanks and comments, so this leads and the switches follow.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
constexpr std::string_view kVertexPreamble = "#define VERTEX\n#define VARYING out\n";
constexpr std::string_view kFragmentPreamble = "#define FRAGMENT\n#define VARYING in\nout vec4 fragColor;\n";
constexpr std::string_view kInclude = "#include \"";

// Calls itself for each include, looked up in the shaders folder whichever file names it. Nothing
// records what was taken in: a file included twice appears twice.
std::string ReadWithIncludes(const std::filesystem::path& file) {
    std::string source;
    for (const std::string& line : Base::Split(Base::Files::Read(file), '\n')) {
        if (line.starts_with(kInclude)) {
            // For `#include "Noise.inc"` the prefix is 10 long and the last quote is at 19, which
            // leaves 9 characters: Noise.inc.
            const std::string name = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
            source += ReadWithIncludes(Assets::Locate("shaders/" + name));
        } else {
            source += line + '\n';
        }
    }
    return source;
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks it for deletion while it is attached. Done before the throw, so that on failure
    // the shader goes with the program.
    glDeleteShader(shader);
    if (!isCompiled)
        throw Base::FormatError(log.data());
}

// A stage that stays attached keeps its source, and the compiler's tree of it, for as long as the program lives; the
// linked program needs neither. Mesa keeps some 0.1 MB a program that way where it compiled the stages, and their
// source alone where its shader cache had the program. Deleted once attached, a stage goes when it is detached.
void DetachStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    GLsizei count = 0;
    glGetAttachedShaders(program, stages.size(), &count, stages.data());
    for (GLsizei index = 0; index < count; ++index)
        glDetachShader(program, stages[index]);
}

void Upload(GLint location, GLenum type, Vec4 value) {
    switch (type) {
    case GL_FLOAT: glUniform1f(location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2f(location, value.x, value.y); break;
    case GL_FLOAT_VEC3: glUniform3f(location, value.x, value.y, value.z); break;
    case GL_FLOAT_VEC4: glUniform4f(location, value.x, value.y, value.z, value.w); break;
    // Ints and samplers: a sampler's unit comes as a float, so 3.0 selects unit 3.
    default: glUniform1i(location, static_cast<GLint>(value.x));
    }
}

}  // namespace

void Program::Set(std::string_view uniform, Vec4 value) {
    if (const Uniform* found = Find(uniform))
        Upload(found->location, found->type, value);
}

void Program::Set(std::string_view uniform, std::span<const Mat4> values) {
    // values[0] of an empty span must not be touched. The matrices lie one after another, by
    // columns, as GL expects without transposing.
    if (const Uniform* found = Find(uniform); found && !values.empty())
        glUniformMatrix4fv(found->location, static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) {
    if (const Uniform* found = Find(uniform); found && !values.empty())
        glUniform4fv(found->location, static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::FillProperties(Base::FunctionRef<Vec4(std::string_view)> valueOf) {
    for (const auto& [uniformName, uniform] : uniforms) {
        if (uniformName.starts_with('_'))
            Upload(uniform.location, uniform.type, valueOf(uniformName));
    }
}

const Program::Uniform* Program::Find(std::string_view uniform) const {
    const auto found = uniforms.find(uniform);
    return found == uniforms.end() ? nullptr : &found->second;
}

void Program::Link(const std::string& source) {
    const GLuint id = name.Id();
    AttachStage(id, GL_VERTEX_SHADER, fmt::format("{}{}{}", kPreamble, kVertexPreamble, source));
    AttachStage(id, GL_FRAGMENT_SHADER, fmt::format("{}{}{}", kPreamble, kFragmentPreamble, source));
    glLinkProgram(id);
    Gpu::CountProgramLinked();

    std::array<char, 2048> text{};
    GLint isLinked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        glGetProgramInfoLog(id, text.size(), nullptr, text.data());
        throw Base::FormatError(text.data());
    }
    DetachStages(id);

    uniforms.clear();
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id, index, text.size(), nullptr, &length, &type, text.data());
        // GL reports an array as `uBones[0]`; it is kept as `uBones`, the name that Set is given.
        uniforms[Base::Replace(text.data(), "[0]", "")] = {glGetUniformLocation(id, text.data()), type};
    }
}

std::unique_ptr<Shader> Shader::Load(const std::filesystem::path& file) {
    auto shader = std::make_unique<Shader>();
    shader->source = ReadWithIncludes(file);
    return shader;
}

Program& Shader::Use(std::string_view defines) {
    // The key is the string as written: "A B" and "B A" make two programs. Map nodes stay put, so
    // a returned reference outlives later additions.
    auto found = variants.find(defines);
    if (found == variants.end())
        found = variants.try_emplace(std::string(defines)).first;
    Program& program = found->second;

    if (program.name.Ensure()) {
        std::string switches;
        for (const std::string& word : Base::SplitWords(defines))
            switches += "#define " + word + '\n';
        try {
            // The switches do not count: compile errors number their lines from the start of the
            // source, its includes expanded.
            program.Link(switches + "#line 1\n" + source);
        } catch (const Base::FormatError& error) {
            // Without this the next Use would find a name, skip Link and make an unlinked program
            // current.
            program.name.Free();
            throw Base::FormatError("Shader {}: {}", AssetName(), error.what());
        }
    }
    glUseProgram(program.name.Id());
    return program;
}

}  // namespace Engine
