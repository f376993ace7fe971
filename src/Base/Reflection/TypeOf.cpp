/*
 * Holds the parts of type description that need no template: readers and printers of text, the
 * size check for fixed arrays and the hand-over of a base's members. A number out of range, an
 * unknown enumerator or a wrong count ends in a FormatError.
 */
#include "Base/Reflection/TypeOf.h"

#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Base/Text.h"

namespace Base::Detail {

bool ParseBool(std::string_view text) {
    return Base::ParseBool(text);
}

int64_t ParseInteger(std::string_view text, int64_t lowest, uint64_t highest) {
    const int64_t value = ParseLong(text);
    // Testing value > 0 first keeps a negative number from becoming a huge unsigned one: -5
    // between -128 and 127 passes.
    if (value < lowest || (value > 0 && static_cast<uint64_t>(value) > highest))
        throw FormatError("{} is not within {} and {}.", value, lowest, highest);
    return value;
}

double ParseReal(std::string_view text) {
    return ParseDouble(text);
}

int ParseEnumerator(std::span<const Enumerator> enumerators, std::string_view text) {
    if (const auto value = FindEnumerator(enumerators, text))
        return *value;
    throw FormatError("'{}' is none of {}.", text, Join(enumerators, ", ", std::mem_fn(&Enumerator::name)));
}

void ParseReals(std::string_view text, std::span<float> values) {
    const auto words = SplitWords(text);
    if (words.size() != 1 && words.size() != values.size())
        throw FormatError("'{}' should be one number, or {}.", text, values.size());
    // With one word the remainder is always 0, so "2" fills three values with 2; with equal counts
    // it is the index itself. No words at all get here only for an empty span, where the loop does
    // not run.
    for (size_t index = 0; index < values.size(); ++index)
        values[index] = ParseFloat(words[index % words.size()]);
}

std::string PrintReals(std::span<const float> values) {
    return fmt::format("{}", fmt::join(values, " "));
}

std::string PrintReal(double value) {
    return fmt::format("{}", value);
}

void RequireSize(size_t size, size_t capacity) {
    if (size != capacity)
        throw FormatError("There must be {} entries, not {}.", capacity, size);
}

// Assigns both lists whole, so it has to run before the type gets members of its own. The base is
// kept by address and must stay alive.
void Inherit(Type& type, const Type& base) {
    type.base = &base;
    type.fields = base.fields;
    type.methods = base.methods;
}

std::shared_ptr<void> Own(void* value, void (*free)(void*)) {
    return {value, free};
}

}  // namespace Base::Detail
