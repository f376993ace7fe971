/*
 * Carries one typed value between a material, a block of properties and text. Each operation
 * switches on the kind and touches only the value of that kind; a kind it can't handle ends in
 * Unsupported. The constructors that take a block or a material read the present value, and
 * SetMaterial writes it back. Zero and Add together blend: start from Zero, then Add each source
 * with its weight.
 */
#include "QZR/Rendering/MaterialParameter.h"

#include "Base/Errors.h"
#include "Base/Format.h"
#include "Base/Maths.h"
#include "Engine/Rendering/Material.h"
#include "QZR/Extensions/ColorExtensions.h"

namespace QZR {

using Type = MaterialParameter::EPameterType;
using Engine::MaterialProperties;

namespace {

// Shows the kind as a number, because it may lie outside the enumeration and have no name.
[[noreturn]] void Unsupported(Type type, std::string_view where) {
    throw Base::RangeError("A material parameter of type {} has no value {}.", static_cast<int>(type), where);
}

// The range relies on Keyword being the last kind; one added after it would be refused here.
void CheckType(Type type) {
    if (static_cast<int>(type) < 0 || static_cast<int>(type) > static_cast<int>(Type::Keyword))
        Unsupported(type, "at all");
}

// A property that the block does not hold reads as zero, so callers can't tell it from one set to
// zero.
Base::Vec4 BlockVector(const MaterialProperties& block, std::string_view name) {
    return block.Find(name).value_or(Base::Vec4(0));
}

}  // namespace

// Only the value of the kind is copied; the others keep their initial values from the class. The
// copy has an id even when other has none yet.
MaterialParameter::MaterialParameter(const MaterialParameter& other)
    : name(other.name),
      parameterType(other.parameterType),
      nameID(other.nameID ? other.nameID : MaterialProperties::IdOf(other.name)) {
    switch (parameterType) {
    case Type::Float: floatValue = other.floatValue; break;
    case Type::Color: colorValue = other.colorValue; break;
    case Type::Int: intValue = other.intValue; break;
    case Type::Keyword: keywordValue = other.keywordValue; break;
    default: Unsupported(parameterType, "to copy");
    }
}

MaterialParameter& MaterialParameter::operator=(const MaterialParameter& other) {
    // The copy is made in full and then moved in, so a kind that throws leaves this parameter
    // unchanged, and assigning a parameter to itself works. The temporary selects the move
    // assignment, so this does not call itself.
    return *this = MaterialParameter(other);
}

MaterialParameter::MaterialParameter(const MaterialParameter& other, const MaterialProperties& block)
    : name(other.name),
      parameterType(other.parameterType),
      nameID(other.nameID ? other.nameID : MaterialProperties::IdOf(other.name)) {
    // The id was set just above, so it can be read without a check. The value is looked up under
    // the name that belongs to the id.
    const std::string& property = MaterialProperties::NameOf(*nameID);
    switch (parameterType) {
    // A block keeps vectors, so a float is taken from the x component.
    case Type::Float: floatValue = BlockVector(block, property).x; break;
    case Type::Color: {
        const Base::Vec4 value = BlockVector(block, property);
        colorValue = {value.x, value.y, value.z, value.w};
        break;
    }
    default: Unsupported(parameterType, "in a block of properties");
    }
}

MaterialParameter::MaterialParameter(const MaterialParameter& other, const Engine::Material& material)
    : name(other.name),
      parameterType(other.parameterType),
      nameID(other.nameID ? other.nameID : MaterialProperties::IdOf(other.name)) {
    const std::string& property = MaterialProperties::NameOf(*nameID);
    switch (parameterType) {
    case Type::Float: floatValue = material.GetFloat(property); break;
    case Type::Color: colorValue = material.GetColor(property); break;
    case Type::Int: intValue = material.GetInt(property); break;
    // A keyword is switched by its name; the property id plays no part.
    case Type::Keyword: keywordValue = material.IsKeywordEnabled(name); break;
    default: Unsupported(parameterType, "in a material");
    }
}

const std::string& MaterialParameter::PropertyName() const {
    // An id that is already cached outranks `name`. Being const, this does not look up or store a
    // missing id; NameID does that.
    return nameID ? MaterialProperties::NameOf(*nameID) : name;
}

int MaterialParameter::NameID() {
    if (!nameID)
        nameID = MaterialProperties::IdOf(name);
    return *nameID;
}

void MaterialParameter::SetMaterial(MaterialProperties& block) const {
    const std::string& property = PropertyName();
    switch (parameterType) {
    case Type::Float: block.Set(property, Base::Vec4(floatValue)); break;
    case Type::Color: block.Set(property, Engine::ToVector(colorValue)); break;
    default: Unsupported(parameterType, "in a block of properties");
    }
}

void MaterialParameter::SetMaterial(Engine::Material& material) const {
    // The switch below has no default, so without this check an unknown kind would pass silently
    // and write nothing.
    CheckType(parameterType);
    const std::string& property = PropertyName();
    switch (parameterType) {
    case Type::Float: material.SetFloat(property, floatValue); break;
    case Type::Color: material.SetColor(property, colorValue); break;
    case Type::Int: material.SetInt(property, intValue); break;
    case Type::Keyword:
        if (keywordValue)
            material.EnableKeyword(name);
        else
            material.DisableKeyword(name);
        break;
    }
}

std::string MaterialParameter::GetMaterialStatus(const Engine::Material& material) const {
    std::string value;
    switch (parameterType) {
    case Type::Float: value = Base::FormatNumber(material.GetFloat(name), "0.00"); break;
    case Type::Color: value = ColorExtensions::ToHex(material.GetColor(name)); break;
    case Type::Int: value = Base::ToString(material.GetInt(name)); break;
    case Type::Keyword: value = Base::ToString(material.IsKeywordEnabled(name)); break;
    default: Unsupported(parameterType, "in a material");
    }
    return name + " = " + value;
}

// Shows the raw components of a color, where GetMaterialStatus gives hex. A color that the block
// does not hold shows as "(0.0, 0.0, 0.0, 0.0)".
std::string MaterialParameter::GetMaterialPropertyBlockStatus(const MaterialProperties& block) const {
    std::string value;
    switch (parameterType) {
    case Type::Float: value = Base::FormatNumber(BlockVector(block, name).x, "0.00"); break;
    case Type::Color: {
        const Base::Vec4 vector = BlockVector(block, name);
        value = fmt::format("({}, {}, {}, {})", Base::FormatNumber(vector.x, "F1"), Base::FormatNumber(vector.y, "F1"),
                            Base::FormatNumber(vector.z, "F1"), Base::FormatNumber(vector.w, "F1"));
        break;
    }
    default: Unsupported(parameterType, "in a block of properties");
    }
    return name + " = " + value;
}

std::string MaterialParameter::ToString() const {
    std::string value;
    switch (parameterType) {
    case Type::Float: value = Base::FormatNumber(floatValue, "0.00"); break;
    case Type::Color:
        value = fmt::format("RGBA({}, {}, {}, {})", Base::FormatNumber(colorValue.r, "F3"),
                            Base::FormatNumber(colorValue.g, "F3"), Base::FormatNumber(colorValue.b, "F3"),
                            Base::FormatNumber(colorValue.a, "F3"));
        break;
    case Type::Int: value = Base::ToString(intValue); break;
    case Type::Keyword: value = Base::ToString(keywordValue); break;
    default: Unsupported(parameterType, "to show");
    }
    return fmt::format("{} {} = {}", Base::EnumName(parameterType), name, value);
}

MaterialParameter MaterialParameter::Zero() const {
    // No value is read here, so nothing else would notice an unknown kind.
    CheckType(parameterType);
    MaterialParameter zero;
    zero.name = name;
    // Hands on the cached id, if there is one, so the result needs no second lookup.
    zero.nameID = nameID;
    zero.parameterType = parameterType;
    return zero;
}

void MaterialParameter::Add(const MaterialParameter& other, float weight) {
    switch (parameterType) {
    case Type::Float: floatValue += other.floatValue * weight; break;
    case Type::Color: colorValue = colorValue + other.colorValue * weight; break;
    case Type::Int:
        // Each product is truncated before it is added, so the fractions do not build up: 5 added
        // twice at weight 0.5 gives 2 + 2 = 4. The sum wraps on overflow, which plain int addition
        // leaves undefined.
        intValue = Base::WrappingAdd(intValue, Engine::TruncateToInt(static_cast<float>(other.intValue) * weight));
        break;
    case Type::Keyword:
        // The comparison is strict: at exactly 0.5 the present value stays. With weights that are
        // not negative and sum to one, at most one source can pass, so the order of the calls does
        // not matter.
        if (weight > 0.5f)
            keywordValue = other.keywordValue;
        break;
    default: Unsupported(parameterType, "to add");
    }
}

}  // namespace QZR
