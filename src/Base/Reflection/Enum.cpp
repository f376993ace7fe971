/*
 * Turns enumerator names into numbers and back, using tables that ReadSpelling cuts out of the
 * compiler's spelling of a template's arguments.
 */
#include "Base/Reflection/Enum.h"

#include "Base/Parse.h"
#include "Base/Text.h"

namespace Base {

std::string EnumeratorName(std::span<const Enumerator> enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found != enumerators.end() ? found->name : std::to_string(value);
}

std::optional<int> FindEnumerator(std::span<const Enumerator> enumerators, std::string_view text) {
    // Names go first, so text is parsed as a number only when it matches none of them.
    for (const Enumerator& enumerator : enumerators) {
        if (EqualsIgnoreCase(enumerator.name, Trim(text)))
            return enumerator.value;
    }
    return TryParseInt(text);
}

std::vector<Enumerator> Detail::ReadSpelling(std::string_view spelling) {
    // Between the outer angle brackets of "... [values = <(Kind)-1, Kind::First, (Kind)1, ...>]".
    spelling.remove_prefix(spelling.find("= <") + 3);
    spelling.remove_suffix(spelling.size() - spelling.rfind('>'));

    std::vector<Enumerator> enumerators;
    int value = kLowestEnumerator;
    int depth = 0;
    size_t start = 0;
    // Runs one step past the end, where a made-up comma closes the last item.
    for (size_t at = 0; at <= spelling.size(); ++at) {
        const char c = at < spelling.size() ? spelling[at] : ',';
        depth += (c == '<') - (c == '>');
        if (c != ',' || depth > 0)
            continue;
        const std::string_view item = spelling.substr(start, at - start);
        // In "Kind::First" the last mark is the colon, so "First" is kept; in "(Kind)1" it is the
        // bracket, so the item is skipped, but value still counts it.
        const size_t mark = item.find_last_of(":)");
        if (mark != std::string_view::npos && item[mark] == ':')
            enumerators.push_back({std::string(item.substr(mark + 1)), value});
        ++value;
        start = at + 1;
    }
    return enumerators;
}

}  // namespace Base
