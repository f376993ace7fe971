#include "Engine/Rendering/Material.h"

#include "Engine/Rendering/Gpu/Shader.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {

REGISTER(Material)

Vec4 Material::Property(std::string_view name) const {
    const bool isFactor = name == "_Color" || name == "_Opacity" || name == "_Alpha";
    return properties.Find(name).value_or(Vec4(isFactor ? 1 : 0));
}

const Material& Material::Plain() {
    static const Material plain;
    return plain;
}

}  // namespace Engine
