/*
 * Implements the formula functions that work on texts, and registers them with their names and
 * argument types. Arguments are converted to UTF-16 texts and integers first, and case changes,
 * trimming and searching are left to TextTools. Positions in formulas count from 1 and become
 * indexes from 0 here, with Within standing between a converted number and the text. Lengths and
 * positions count UTF-16 code units.
 */
#include "Formulon/Functions/Library.h"
#include "Formulon/Functions/TextTools.h"
#include "Formulon/Limits.h"

#include <algorithm>

namespace Formulon::Functions {
namespace {

using Common::ToString;
using Text = Value::Text;

// Matches are reported from 1 upwards, so this cannot be mistaken for a position.
constexpr int kNotFound = -1;

// A 32-bit argument, widened so that sums of them cannot overflow.
int64_t ToInteger(const Value& value) {
    return Common::ToBigInteger(value).ToInt32();
}

// The sign must be tested before the cast: -1 as size_t equals npos and would pass the default
// bound. Without a `highest`, a length beyond the end of the text is let through, which suits
// substr since it stops at the end.
size_t Within(int64_t index, size_t highest = Text::npos) {
    if (index < 0 || static_cast<size_t>(index) > highest)
        throw Base::RangeError("A position or a length lies outside the text.");
    return index;
}

// Counts code units, so a character outside the Basic Multilingual Plane, which takes two, is
// refused.
char16_t OnlyCharacter(const Text& text) {
    if (text.size() != 1)
        throw Base::FormatError("The text must be exactly one character long.");
    return text[0];
}

// Positions count from 1.
Value Position(const Text& needle, const Text& haystack, int64_t start) {
    // A start just past the end is allowed: in "abc", 4 becomes index 3, while 0 and 5 throw.
    const size_t index = IndexOf(haystack, needle, Within(start - 1, haystack.size()));
    return index == Text::npos ? Value(kNotFound) : Value(index + 1);
}

// Only the fill is returned, and the caller puts it before or after the text. For "ab", width 5
// and pad "*" it is max(5, 2) - 2 = 3 stars, and a width below the text's length gives none, so
// the text is never cut. An empty pad returns before the width is checked, but a pad of two units
// throws even if nothing needs filling.
Text Padding(const Text& text, Arguments args) {
    const int64_t width = ToInteger(args[1]);
    const Text pad = ToString(args[2]);
    if (pad.empty())
        return {};
    const char16_t character = OnlyCharacter(pad);
    // A negative width passes this check and is refused by Within on the next line.
    Limits::RequireTextLength(static_cast<double>(width));
    return Text(std::max(Within(width), text.size()) - text.size(), character);
}

Value charFunction(Arguments args) {
    const int64_t code = ToInteger(args[0]);
    // Checked while still 64 bits wide, because the cast below would wrap 65536 round to 0.
    if (code < 0 || code > 0xFFFF)
        throw Base::OverflowError("{} is not the code of a character.", code);
    return static_cast<char16_t>(code);
}

Value codeFunction(Arguments args) {
    return int{OnlyCharacter(ToString(args[0]))};
}

Value concatFunction(Arguments args) {
    Text text;
    for (const Value& value : args)
        text += ToString(value);
    return text;
}

Value findFunction(Arguments args) {
    return Position(ToString(args[0]), ToString(args[1]), args.size() == 3 ? ToInteger(args[2]) : 1);
}

// Unlike find, ignores case and answers -1 for a start past the end instead of throwing. Lower
// keeps the length, so a position in the lowered text also holds in the original.
Value searchFunction(Arguments args) {
    const Text haystack = Lower(ToString(args[1]));
    int start = 1;
    if (args.size() == 3) {
        start = args[2].As<Base::BigInteger>().ToInt32();
        if (start > std::ssize(haystack))
            return kNotFound;
    }
    // A start of 0 or less is not caught above and still throws in Position.
    return Position(Lower(ToString(args[0])), haystack, start);
}

Value isblankFunction(Arguments args) {
    return ToString(args[0]).empty();
}

// An optional minus, then digits and points, where there is a point and every point is followed by a digit: 1.5, -.5
// and 1.2.3 are numbers, and a whole number such as 15 is not.
Value isnumberFunction(Arguments args) {
    std::string text = args[0].ToString();
    // One minus at most is removed, so "--1.5" keeps a minus and fails the digit test.
    if (text.starts_with('-'))
        text.erase(0, 1);
    return text.find('.') != text.npos && text.find_first_not_of("0123456789.") == text.npos &&
           text.find("..") == text.npos && !text.ends_with('.');
}

Value leftFunction(Arguments args) {
    const Text text = ToString(args[0]);
    const int64_t count = ToInteger(args[1]);
    // An empty text is returned whatever the count, even a negative one, which throws for any
    // other text.
    return text.empty() ? text : text.substr(0, Within(count));
}

Value rightFunction(Arguments args) {
    const Text text = ToString(args[0]);
    const int64_t count = ToInteger(args[1]);
    return text.empty() ? text : Common::Right(text, Within(count));
}

Value midFunction(Arguments args) {
    const Text text = ToString(args[0]);
    const int64_t start = ToInteger(args[1]);
    const int64_t length = ToInteger(args[2]);
    // For "abcdef", 3 and 2 this is substr(2, 2), "cd". A start outside the text gives an empty
    // text, and the length is then not checked.
    return start < 1 || start > std::ssize(text) ? Text() : text.substr(start - 1, Within(length));
}

Value lenFunction(Arguments args) {
    return ToString(args[0]).size();
}

Value lowerFunction(Arguments args) {
    return Lower(ToString(args[0]));
}

Value upperFunction(Arguments args) {
    return Upper(ToString(args[0]));
}

Value trimFunction(Arguments args) {
    return Trimmed(ToString(args[0]));
}

// Each word between single spaces gets a capital; two spaces in a row leave an empty word, which has none to get.
Value properFunction(Arguments args) {
    const Text text = Trimmed(ToString(args[0]));
    if (text.find(u"  ") != Text::npos)
        throw Base::RangeError("Two spaces in a row leave a word without a first letter.");
    // Both copies keep the length of `text`, so index i means the same unit in all three. Only a
    // space begins a new word: "o'neil-smith" becomes "O'neil-smith".
    const Text upper = Upper(text);
    Text result = Lower(text);
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || text[i - 1] == ' ')
            result[i] = upper[i];
    }
    return result;
}

Value lpadFunction(Arguments args) {
    const Text text = ToString(args[0]);
    return Padding(text, args) + text;
}

Value rpadFunction(Arguments args) {
    const Text text = ToString(args[0]);
    return text + Padding(text, args);
}

Value substituteFunction(Arguments args) {
    return ReplaceAll(ToString(args[0]), ToString(args[1]), ToString(args[2]));
}

// Three arguments swap every occurrence of a text, and four overwrite a range. With "abcdef", 2, 3
// and "X", first is 1 and end is 4, so "a", "X" and "ef" are joined. Both ends must lie within the
// text, and a start one past its end with length 0 appends.
Value replaceFunction(Arguments args) {
    if (args.size() == 3)
        return substituteFunction(args);
    const Text text = ToString(args[0]);
    const int64_t first = ToInteger(args[1]) - 1;
    const int64_t end = first + ToInteger(args[2]);
    if (args[3].IsNull())
        throw Base::NullError("The replacement is null.");
    return text.substr(0, Within(first, text.size())) + ToString(args[3]) + text.substr(Within(end, text.size()));
}

Value reptFunction(Arguments args) {
    const Text text = ToString(args[0]);
    const Base::BigInteger count = Common::ToBigInteger(args[1]);
    Text result;
    if (text.empty() || count < 1)
        return result;
    // Must come before ToInt32: the text has at least one unit, so a count that passes is at most
    // kMaxTextLength and fits an int.
    Limits::RequireTextLength(count.ToDouble() * static_cast<double>(text.size()));
    for (int remaining = count.ToInt32(); remaining > 0; --remaining)
        result += text;
    return result;
}

Value reverseFunction(Arguments args) {
    const Text text = ToString(args[0]);
    return Text(text.rbegin(), text.rend());
}

}  // namespace

// The functions index args without checking its size, so the argument lists here must cover each
// index they read. Where a name has two lists, as find and replace do, the function tells them
// apart by args.size().
std::vector<LibraryFunction> TextFunctions() {
    const auto one = Takes(kText);
    const auto three = Takes(kText, kText, kText);
    const auto counted = Takes(kText, kNumber);
    const auto padded = Takes(kText, kNumber, kText);
    const std::vector lookUp = {Takes(kText, kText, kNumber), Takes(kText, kText)};
    return {
        {"char", charFunction, kText, {Takes(kNumber)}},
        {"code", codeFunction, kNumber, {one}},
        {"concat", concatFunction, kText, {OneOrMore(kAny)}},
        {"find", findFunction, kNumber, lookUp},
        {"isblank", isblankFunction, kBoolean, {Takes(kAny)}},
        {"isnumber", isnumberFunction, kBoolean, {Takes(kAny)}},
        {"left", leftFunction, kText, {counted}},
        {"len", lenFunction, kNumber, {one}},
        {"lower", lowerFunction, kText, {one}},
        {"lpad", lpadFunction, kText, {padded}},
        {"mid", midFunction, kText, {Takes(kText, kNumber, kNumber)}},
        {"proper", properFunction, kText, {one}},
        {"replace", replaceFunction, kText, {three, Takes(kText, kNumber, kNumber, kText)}},
        {"rept", reptFunction, kText, {counted}},
        {"reverse", reverseFunction, kText, {one}},
        {"right", rightFunction, kText, {counted}},
        {"rpad", rpadFunction, kText, {padded}},
        {"search", searchFunction, kNumber, lookUp},
        {"substitute", substituteFunction, kText, {three}},
        {"trim", trimFunction, kText, {one}},
        {"upper", upperFunction, kText, {one}},
    };
}

}  // namespace Formulon::Functions
