/*
 * Each Try form reads a trimmed text and gives nothing on failure, and its throwing twin hands
 * that result to one shared check.
 */
#include "Base/Parse.h"

#include "Base/Errors.h"
#include "Base/Text.h"

#include <charconv>

namespace Base {
namespace {

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    // One plus is dropped because from_chars refuses it. In "+-5" it is kept, so that the text
    // fails instead of being read as -5.
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // A number must use up the whole text, so "12a" fails, as does "1.5" for an integer. Empty
    // text and values out of range come back as errors.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

// Tests whether a value is there, not what it is, so a parsed 0 or false passes. The message
// quotes the text as the caller gave it, before trimming.
template <class Value>
Value Require(std::optional<Value> value, std::string_view text, std::string_view kind) {
    if (!value)
        throw FormatError("'{}' is not {}.", text, kind);
    return *value;
}

}  // namespace

std::optional<int32_t> TryParseInt(std::string_view text) {
    return TryParseNumber<int32_t>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    return TryParseNumber<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true"))
        return true;
    if (EqualsIgnoreCase(Trim(text), "false"))
        return false;
    return std::nullopt;
}

int32_t ParseInt(std::string_view text) {
    return Require(TryParseInt(text), text, "a 32-bit whole number");
}

int64_t ParseLong(std::string_view text) {
    return Require(TryParseLong(text), text, "a 64-bit whole number");
}

float ParseFloat(std::string_view text) {
    return Require(TryParseFloat(text), text, "a number");
}

double ParseDouble(std::string_view text) {
    return Require(TryParseDouble(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return Require(TryParseBool(text), text, "True or False");
}

}  // namespace Base
