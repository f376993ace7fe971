#pragma once

#include "Engine/Assets/Asset.h"

#include <map>
#include <optional>

namespace QZR {

// One file of assets/text: keys, each with its text in every language. docs/framework.md gives the format.
class TextTable : public Engine::Asset {
public:
    struct Entry {
        std::string id;
        std::map<std::string, std::string, std::less<>> texts;  // by the language's code

        // Empty when it has none in that language.
        std::string_view Text(std::string_view code) const;
    };

    // Passes over what stands before the first "<", and entries without a key. Given a language's code, keeps only the
    // texts in that language. Throws FormatError.
    static std::vector<Entry> ParseEntries(std::string_view xml, const char* entryTag = "loc",
                                           std::optional<std::string_view> language = {});

    std::vector<Entry> entries;
};

}  // namespace QZR
