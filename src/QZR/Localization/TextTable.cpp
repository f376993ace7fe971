/*
 * Parses XML tables into entries that own their strings, so the source buffer may go afterwards.
 * LoadTable does so for assets, with every language; ParseEntries also serves callers with another
 * entry tag or a single language.
 */
#include "QZR/Localization/TextTable.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Engine/Assets/Assets.h"

#include <pugixml.hpp>

#include <algorithm>

namespace QZR {
namespace {

// Element nodes have no value of their own, so the text comes from the text nodes below, joined in
// document order.
std::string InnerText(pugi::xml_node node) {
    std::string text = node.value();
    for (const pugi::xml_node child : node.children())
        text += InnerText(child);
    return text;
}

std::unique_ptr<Engine::Asset> LoadTable(const std::filesystem::path& file) {
    auto table = std::make_unique<TextTable>();
    table->entries = TextTable::ParseEntries(Base::Files::Read(file));
    return table;
}

}  // namespace

REGISTER_ASSET(TextTable, "text", ".xml", LoadTable)

std::string_view TextTable::Entry::Text(std::string_view code) const {
    const auto found = texts.find(code);
    return found == texts.end() ? std::string_view() : found->second;
}

std::vector<TextTable::Entry> TextTable::ParseEntries(std::string_view xml, const char* entryTag,
                                                      std::optional<std::string_view> language) {
    // Without any "<" the whole input is removed, and pugixml then reports a missing document
    // element.
    xml.remove_prefix(std::min(xml.find('<'), xml.size()));
    pugi::xml_document document;
    // The whitespace flag keeps a text that consists of blanks alone, which the default would
    // drop.
    const pugi::xml_parse_result result = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result)
        throw Base::FormatError("{} in line {}", result.description(),
                                std::ranges::count(xml.substr(0, result.offset), '\n') + 1);

    std::vector<Entry> entries;
    for (const pugi::xml_node loc : document.child("localizationData").children(entryTag)) {
        Entry entry{InnerText(loc.child("id"))};
        for (const pugi::xml_node text : loc.children()) {
            // The first of several elements with the same name wins, as emplace does not
            // overwrite.
            if (!language || text.name() == *language)
                entry.texts.emplace(text.name(), InnerText(text));
        }
        if (!entry.id.empty())
            entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace QZR
