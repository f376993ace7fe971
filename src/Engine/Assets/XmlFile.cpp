/*
 * Parses an XML file into a tree of elements that own their strings, so the tree outlives the
 * parser's document. Convert copies the nodes depth first, while LineCounter turns their offsets
 * into "file:line" origins. Syntax errors and repeated attributes are thrown with such an origin.
 */
#include "Engine/Assets/XmlFile.h"

#include "Base/Files.h"
#include "Engine/Assets/AssetStore.h"

#include <pugixml.hpp>

namespace Engine {
namespace {

// Elements are met in the order of the text, so the lines are counted in one pass.
class LineCounter {
public:
    LineCounter(std::string file, std::string_view text) : file(std::move(file)), text(text) {}

    std::string OriginOf(size_t offset) {
        for (; counted < std::min(offset, text.size()); ++counted)
            line += text[counted] == '\n';
        return fmt::format("{}:{}", file, line);
    }

private:
    std::string file;
    // Only a view: the text must outlive the counter.
    std::string_view text;
    size_t counted = 0;
    int line = 1;
};

XmlElement Convert(pugi::xml_node node, LineCounter& lines) {
    // The origin is taken before the children are converted, which keeps the offsets rising.
    XmlElement element{.tag = node.name(), .text = node.child_value(), .origin = lines.OriginOf(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // pugixml accepts a repeated attribute, and Find would see only the first.
        if (element.Find(attribute.name()))
            throw LocatedError(element.origin, fmt::format("'{}' is given twice.", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(Convert(child, lines));
    }
    return element;
}

}  // namespace

// The pointer leads into `attributes`, so it lasts no longer than the element, or than the next
// change to that list.
const std::string* XmlElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found != attributes.end() ? &found->value : nullptr;
}

const std::string& XmlElement::Require(std::string_view name) const {
    if (const std::string* value = Find(name))
        return *value;
    throw LocatedError(origin, fmt::format("<{}> needs '{}'.", tag, name));
}

XmlElement ReadXmlFile(const std::filesystem::path& file) {
    const std::string text = Base::Files::Read(file);
    LineCounter lines(AssetStore::Describe(file), text);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw LocatedError(lines.OriginOf(result.offset), result.description());
    return Convert(document.document_element(), lines);
}

}  // namespace Engine
