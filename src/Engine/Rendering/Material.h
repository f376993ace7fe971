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
