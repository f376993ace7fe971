#pragma once

#include "Engine/Forward.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Values for a shader's uniforms, by name. As text: "_Color: #FF5A6E; _Opacity: 0.5; _Direction: 0 1 0".
// A renderer's own are its block of properties, over those of its material.
class MaterialProperties {
public:
    struct Entry {
        std::string name;
        Vec4 value;
        std::optional<int> integer;  // set as an int: kept exactly, and as a float in `value` for the shader
    };

    // A number for a property's name, the same for the whole run, so that code may keep it in place of the name.
    static int IdOf(std::string_view name);
    // Throws RangeError for a number that IdOf has not given.
    static const std::string& NameOf(int id);

    static MaterialProperties Parse(std::string_view text);
    std::string ToString() const;

    void Set(std::string_view name, Vec4 value);
    std::optional<Vec4> Find(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    // What SetInt gave, or else the first component truncated.
    std::optional<int> FindInt(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

// Toward zero. Throws RangeError for a value that no int holds.
int TruncateToInt(float value);

inline Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace Engine
