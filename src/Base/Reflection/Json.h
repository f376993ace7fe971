#pragma once

#include "Base/Reflection/TypeOf.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

// JSON by the field names of described records.
namespace Base {

class Variant;

struct JsonOptions {
    // For files written by hand in this project: an unknown key is an error, a key may leave out its field's
    // "m_" or "_", and any value may be given as text ("1, 2, 3" for a list). Otherwise unknown keys are passed over.
    bool isAuthored = false;
    // A key that is no field's exact name may match one in another case.
    bool ignoresCase = false;
    // Finds the object that a reference field names.
    std::function<Object*(const Type& reference, const nlohmann::json& value)> resolve;
    // Sees every text before it is parsed.
    std::function<std::string(std::string_view text)> expand;
};

// The most containers that JSON read here may hold inside one another. Copying, comparing, printing and reading a
// value into a record all recurse, so the parse stops at this depth before any of them can run out of stack. Design
// data and every shipped answer stay under 10; the service takes requests only half as deep, since it wraps what it
// stores in a few levels of its answers, and a copy this deep costs a few kilobytes of stack.
inline constexpr int kDeepestJson = 64;

// The one way to read JSON text, whether it comes from the assets, the data folder or the network. Throws
// FormatError, with the line, for text that is not JSON, and for JSON nested deeper than kDeepestJson. Json is
// nlohmann::json or nlohmann::ordered_json.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text);

// What a quiet parse read: the value, or why there is none, in words that never quote the text.
template <class Json = nlohmann::json>
struct ParsedJson {
    Json value;           // discarded when refused
    std::string refusal;  // empty when read; else "no JSON", or "nested more than N levels deep"
    // Nested beyond the bound: unlike text that is no JSON, which often means only that nothing was there, a refusal
    // worth telling.
    bool isTooDeep = false;

    bool IsRefused() const { return !refusal.empty(); }
};

// The same for text that may carry a secret, since the parser's message quotes the text round the fault, and for text
// that is often no JSON, without an exception. It logs nothing: the caller, which knows what it read, tells the
// refusal.
template <class Json = nlohmann::json>
ParsedJson<Json> ParseJsonQuietly(std::string_view text, int deepest = kDeepestJson);

// Fields that the JSON leaves out or gives as null keep their values; a list is replaced. Enumerators go by name or
// number. A value that does not fit throws FormatError, which names the way to it.
void ReadJson(Place place, const nlohmann::json& json, const JsonOptions& options = {});
void ReadJsonText(Place place, std::string_view text, const JsonOptions& options = {});

// Compact, with fields in their described order and enumerators as numbers.
std::string WriteJson(Place place);

// A scalar as itself (a whole number past the 64-bit range as a float), an array or an object as its compact text.
Variant VariantFromJson(const nlohmann::json& value);
Variant VariantFromJson(const nlohmann::ordered_json& value);

template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadJsonText(PlaceOfValue(value), text);
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    return WriteJson(PlaceOfValue(const_cast<T&>(value)));
}

}  // namespace Base
