/*
 * Looks up a material's values with a fallback, and edits its shader keywords as words of one
 * string. GetColor and GetInt fall back on Property, so a name that was never set still gives a
 * value. The keyword methods split `defines` afresh at each call, so words written straight into
 * that field count too.
 */
#include "Engine/Rendering/Material.h"

#include "Base/Errors.h"
#include "Base/Text.h"
#include "Engine/Rendering/Gpu/Shader.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {

REGISTER(Material)

Vec4 Material::Property(std::string_view name) const {
    const bool isFactor = name == "_Color" || name == "_Opacity" || name == "_Alpha";
    return properties.Find(name).value_or(Vec4(isFactor ? 1 : 0));
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = Property(name);
    return {value.r, value.g, value.b, value.a};
}

int Material::GetInt(std::string_view name) const {
    if (const std::optional<int> own = properties.FindInt(name))
        return *own;
    return TruncateToInt(Property(name).x);
}

namespace {

// An empty keyword splits into no words, so it throws just as "A B" does.
void CheckKeyword(std::string_view keyword) {
    if (Base::SplitWords(keyword) != std::vector{std::string(keyword)})
        throw Base::RangeError("\"{}\" is not a keyword: that is one word.", keyword);
}

}  // namespace

void Material::EnableKeyword(std::string_view keyword) {
    CheckKeyword(keyword);
    // Enabling twice adds the word once. Trim takes off the leading space that an empty `defines`
    // leaves.
    if (!IsKeywordEnabled(keyword))
        defines = Base::Trim(fmt::format("{} {}", defines, keyword));
}

void Material::DisableKeyword(std::string_view keyword) {
    CheckKeyword(keyword);
    std::vector<std::string> words = Base::SplitWords(defines);
    // Takes out every repeat of the word.
    std::erase(words, keyword);
    defines = Base::Join(words, " ");
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    const std::vector<std::string> words = Base::SplitWords(defines);
    return std::ranges::find(words, keyword) != words.end();
}

const Material& Material::Plain() {
    static const Material plain;
    return plain;
}

}  // namespace Engine
