/*
 * Looks up a property by name: the renderer's own value wins, then its material's, or the plain
 * material's without one.
 */
#include "Engine/Rendering/Renderer.h"

namespace Engine {

Color Renderer::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Vec4 Renderer::GetVector(std::string_view name) const {
    return properties.Find(name).value_or((material ? *material : Material::Plain()).Property(name));
}

}  // namespace Engine
