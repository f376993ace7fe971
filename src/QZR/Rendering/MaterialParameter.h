#pragma once

#include "Base/Color.h"
#include "Base/Reflection/Describe.h"

#include <optional>
#include <string>

namespace Engine {
class Material;
class MaterialProperties;
}  // namespace Engine

namespace QZR {

// One named property of a material, of one of four kinds: read from and written to a material or a renderer's block
// of properties, blended, zeroed, and shown as text. Only the value of its kind means anything. A kind outside the
// four, and a kind that a block does not hold (an int or a keyword), throw RangeError before anything is written.
struct MaterialParameter {
    enum class EPameterType { Float, Color, Int, Keyword };

    MaterialParameter() = default;
    // The name, the kind and the value of that kind; the other values are zero. The id is other's, or is looked up.
    MaterialParameter(const MaterialParameter& other);
    MaterialParameter& operator=(const MaterialParameter& other);
    MaterialParameter(MaterialParameter&&) = default;
    MaterialParameter& operator=(MaterialParameter&&) = default;
    // As other, with the value that the block or the material holds now.
    MaterialParameter(const MaterialParameter& other, const Engine::MaterialProperties& block);
    MaterialParameter(const MaterialParameter& other, const Engine::Material& material);

    // The property's id, looked up on the first read.
    int NameID();

    void SetMaterial(Engine::MaterialProperties& block) const;
    void SetMaterial(Engine::Material& material) const;

    // "_Color = 0xFF0000": the value that the material holds.
    std::string GetMaterialStatus(const Engine::Material& material) const;
    // "_Tint = (1.0, 0.5, 0.0, 1.0)": the value that the block holds.
    std::string GetMaterialPropertyBlockStatus(const Engine::MaterialProperties& block) const;
    // "Color _Color = RGBA(1.000, 0.000, 0.000, 1.000)"
    std::string ToString() const;

    // The same property with the zero of its kind; this one is left as it is.
    MaterialParameter Zero() const;
    // Adds other's value weighted by `weight`. An int adds the product truncated; a keyword takes other's past a
    // weight of one half.
    void Add(const MaterialParameter& other, float weight);

    std::string name;  // of the property, or of the keyword
    EPameterType parameterType = EPameterType::Float;
    float floatValue = 0;
    Base::Color colorValue = Base::kClear;
    int intValue = 0;
    bool keywordValue = false;
    std::optional<int> nameID;

private:
    // The name of the cached id where there is one, else `name`.
    const std::string& PropertyName() const;

public:
    DESCRIBE_RECORD(MaterialParameter, name, parameterType, floatValue, colorValue, intValue, keywordValue)
};

}  // namespace QZR
