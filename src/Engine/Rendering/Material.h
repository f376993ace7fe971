#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Rendering/Gpu/Gpu.h"
#include "Engine/Rendering/MaterialProperties.h"

#include <map>

namespace Engine {

class Shader;

// How a mesh is drawn: a data asset, shared by all that use it. See docs/rendering.md.
class Material : public Asset {
public:
    // Opaque and lit: what a renderer without a material uses.
    static const Material& Plain();

    // The material's own value, or else white for "_Color", 1 for "_Opacity" and "_Alpha", and zero.
    Vec4 Property(std::string_view name) const;
    float GetFloat(std::string_view name) const { return Property(name).x; }
    Color GetColor(std::string_view name) const;
    int GetInt(std::string_view name) const;

    // These change the asset, and so every renderer that draws with it.
    void SetFloat(std::string_view name, float value) { properties.Set(name, Vec4(value)); }
    void SetColor(std::string_view name, Color value) { properties.Set(name, ToVector(value)); }
    void SetVector(std::string_view name, Vec4 value) { properties.Set(name, value); }
    void SetInt(std::string_view name, int value) { properties.SetInt(name, value); }

    // A keyword is a word of `defines`.
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    OptionalRef<Shader> shader;  // "Lit" when empty
    std::string defines;         // words that switch parts of the shader on
    Blend blend = Blend::Opaque;
    OptionalRef<Sprite> sprite;
    MaterialProperties properties;
    std::map<std::string, Color> palette;  // in place of a voxel model's colours of these names
    bool doubleSided = false;
    bool depthTest = true;

    DESCRIBE(Material, Asset, shader, defines, blend, sprite, properties, palette, doubleSided, depthTest)
};

}  // namespace Engine
