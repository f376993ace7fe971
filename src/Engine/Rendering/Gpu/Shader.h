#pragma once

#include "Base/FunctionRef.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Rendering/Gpu/Gpu.h"

#include <filesystem>
#include <map>
#include <span>

namespace Engine {

// A compiled shader that is in use. Setting a uniform that it does not have does nothing.
class Program {
public:
    // For a float, a vector, an int or a sampler: it takes as many components as it has.
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, Vec3 value) { Set(uniform, Vec4(value, 0)); }
    void Set(std::string_view uniform, Vec2 value) { Set(uniform, Vec4(value, 0, 0)); }
    void Set(std::string_view uniform, float value) { Set(uniform, Vec4(value)); }
    void Set(std::string_view uniform, Color value) { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(std::string_view uniform, const Mat4& value) { Set(uniform, std::span(&value, 1)); }
    void Set(std::string_view uniform, std::span<const Mat4> values);
    void Set(std::string_view uniform, std::span<const Vec4> values);

    // Sets every uniform whose name begins with an underscore: those that materials fill.
    void FillProperties(Base::FunctionRef<Vec4(std::string_view)> valueOf);

private:
    friend class Shader;

    struct Uniform {
        int location;
        unsigned type;
    };

    void Link(const std::string& source);
    const Uniform* Find(std::string_view uniform) const;

    Gpu::Name name{Gpu::Name::Kind::Program};
    std::map<std::string, Uniform, std::less<>> uniforms;
};

// assets/shaders/NAME.glsl: GLSL ES 3.00 without the version and precision lines, compiled once with VERTEX defined
// and once with FRAGMENT. `VARYING` is `out` in the one and `in` in the other, the result goes to `fragColor`, and
// `#include "Name.inc"` takes in a file of the same folder.
class Shader : public Asset {
public:
    static std::unique_ptr<Shader> Load(const std::filesystem::path& file);

    // Makes it current, compiled with the words of `defines`. Throws what the compiler says.
    Program& Use(std::string_view defines = {});

private:
    std::string source;
    std::map<std::string, Program, std::less<>> variants;

    DESCRIBE(Shader, Asset)
};

}  // namespace Engine
