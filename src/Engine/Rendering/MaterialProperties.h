#pragma once

#include "Engine/Forward.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Values for a shader's uniforms, by name. As text: "_Color: #FF5A6E; _Opacity: 0.5; _Direction: 0 1 0".
class MaterialProperties {
public:
    struct Entry {
        std::string name;
        Vec4 value;
    };

    static MaterialProperties Parse(std::string_view text);
    std::string ToString() const;

    void Set(std::string_view name, Vec4 value);
    std::optional<Vec4> Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

inline Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace Engine
