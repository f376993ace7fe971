/*
 * Merges the style files into one set of values and styles, and answers lookups from it. The first
 * lookup reads the files through TheSheet, and the result stays until shutdown clears it. Expand
 * follows values that mention other values, and Collect follows styles that name other styles;
 * both count their depth to stop at a circle. Settings come back as written, with any "@name" in
 * them not yet expanded.
 */
#include "Engine/Assets/StyleSheet.h"

#include "Base/Text.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Substitute.h"
#include "Engine/Assets/XmlFile.h"
#include "Engine/Runtime.h"

namespace Engine::StyleSheet {
namespace {

// Values and styles may build on each other, but not in a circle.
constexpr int kDeepest = 16;

// Names are unique across all the files, but a value and a style may share one.
struct Sheet {
    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, XmlElement, std::less<>> styles;
};

std::optional<Sheet> loaded;

void Forget() {
    loaded.reset();
}
AT_STARTUP(Runtime::onShutdown.Add(&Forget));

void AddTo(Sheet& sheet, const XmlElement& element) {
    if (element.tag == "values") {
        for (const auto& [name, value] : element.attributes) {
            if (!sheet.values.emplace(name, value).second)
                throw Base::FormatError("There is a value called '{}' already.", name);
        }
    } else if (element.tag != "style") {
        throw Base::FormatError("A style sheet holds <values> and <style>, not <{}>.", element.tag);
    } else if (const std::string& name = element.Require("name"); !sheet.styles.emplace(name, element).second) {
        throw Base::FormatError("There is a style called '{}' already.", name);
    }
}

const Sheet& TheSheet() {
    if (!loaded) {
        // Filled apart and moved in at the end: when a file throws, `loaded` stays empty, and the
        // next lookup reads the files again instead of finding half a sheet.
        Sheet sheet;
        for (const auto& file : Assets::Files("styles", ".xml")) {
            for (const XmlElement& element : ReadXmlFile(file).children)
                Locating(element.origin, [&] { AddTo(sheet, element); });
        }
        loaded = std::move(sheet);
    }
    return *loaded;
}

std::string Expand(std::string_view text, int depth) {
    return Substitute(text, '@', [depth](std::string_view name) {
        const auto found = TheSheet().values.find(name);
        if (found == TheSheet().values.end())
            throw Base::FormatError("The style sheet has no value '{}'.", name);
        // The outermost text has depth 0, so 17 nested lookups pass (0 to 16) and the next one
        // throws. With a = "@b" and b = "@a", this is what ends the recursion.
        if (depth > kDeepest)
            throw Base::FormatError("The value '{}' needs itself.", name);
        return Expand(found->second, depth + 1);
    });
}

void Collect(std::string_view tag, std::string_view names, std::vector<Setting>& settings, int depth) {
    const auto& styles = TheSheet().styles;
    for (const std::string& name : Base::SplitWords(names)) {
        auto found = styles.find(fmt::format("{}.{}", tag, name));
        if (found == styles.end())
            found = styles.find(name);
        if (found == styles.end())
            throw Base::FormatError("There is no style '{}' for <{}>.", name, tag);
        if (depth > kDeepest)
            throw Base::FormatError("The style '{}' needs itself.", name);

        const XmlElement& style = found->second;
        // Inherited settings go in first and repeats are kept, so a caller that applies the list
        // in order lets a style's own attributes win. The element's tag is passed on, so inherited
        // names also try "TAG.NAME" first.
        if (const std::string* inherited = style.Find("style"))
            Locating(style.origin, [&] { Collect(tag, *inherited, settings, depth + 1); });
        for (const auto& attribute : style.attributes) {
            if (attribute.name != "name" && attribute.name != "style")
                settings.push_back({attribute.name, attribute.value, style.origin});
        }
    }
}

}  // namespace

std::optional<std::string> FindValue(std::string_view name) {
    const auto found = TheSheet().values.find(name);
    return found != TheSheet().values.end() ? std::optional(Expand(found->second)) : std::nullopt;
}

std::string Expand(std::string_view text) {
    return Expand(text, 0);
}

std::vector<Setting> Settings(std::string_view tag, std::string_view names) {
    std::vector<Setting> settings;
    Collect(tag, names, settings, 0);
    return settings;
}

}  // namespace Engine::StyleSheet
