#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The named values and styles of assets/styles/*.xml.
namespace Engine::StyleSheet {

struct Setting {
    std::string name;
    std::string value;
    std::string origin;  // file and line
};

// What "@name" stands for.
std::optional<std::string> FindValue(std::string_view name);
// Replaces every "@name" and "@{name}"; "@@" is a plain "@". Throws for an unknown name.
std::string Expand(std::string_view text);

// The attributes of the styles in `names`, in order. "TAG.NAME" is tried before "NAME". Throws for an unknown one.
std::vector<Setting> Settings(std::string_view tag, std::string_view names);

}  // namespace Engine::StyleSheet
