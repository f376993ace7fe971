/*
 * Holds the bodies of the boolean and bit functions and the table that gives each its name, result
 * type and signatures. The bodies receive arguments that are already evaluated, and index them
 * without checking how many there are, so they rely on the counts declared in the table. Shifts
 * pass a size check before they run.
 */
#include "Base/Parse.h"
#include "Formulon/Functions/Library.h"
#include "Formulon/Limits.h"

#include <algorithm>

namespace Formulon::Functions {
namespace {

using Base::BigInteger;

// The bit functions also take a text that holds a number.
BigInteger Bits(const Value& value) {
    return value.Is<BigInteger>() ? value.As<BigInteger>() : BigInteger::Parse(value.ToString());
}

void RequireRoomToShift(const BigInteger& number, double bitsAdded) {
    // Zero stays zero however far it is shifted, so it is exempt. Otherwise the result's length is
    // estimated first: 1 shifted left by 10 needs 1 + 10 = 11 bits, as 1024 does.
    if (!number.IsZero())
        Limits::RequireNumberBits(static_cast<double>(number.BitLength()) + bitsAdded);
}

Value andFunction(Arguments args) {
    // An argument that is not a boolean counts as false here rather than being converted.
    return std::ranges::all_of(args, [](const Value& value) { return value.Is<bool>() && value.As<bool>(); });
}

Value orFunction(Arguments args) {
    return std::ranges::any_of(args, &Value::As<bool>);
}

Value xorFunction(Arguments args) {
    // The signature admits a single argument, so the minimum of two is enforced at evaluation.
    if (args.size() < 2)
        throw FormulaError("Too few agrument for method XOR");
    // True for an odd number of true arguments, so three of them give true.
    return std::ranges::count_if(args, &Value::As<bool>) % 2 == 1;
}

Value notFunction(Arguments args) {
    // Goes through the argument's text, so ParseBool decides what counts as true.
    return !Base::ParseBool(args[0].ToString());
}

Value boolFunction(Arguments args) {
    // The number 5 gives false, whereas the text "5" is refused below.
    if (args[0].Is<BigInteger>() || args[0].IsNull())
        return args[0].As<BigInteger>() == 1;
    const std::string text = args[0].ToString();
    if (text != "1" && text != "0")
        throw FormulaError("Check argument for method BOOL(), expect 1 or 0");
    return text == "1";
}

Value bitandFunction(Arguments args) {
    return Bits(args[0]) & Bits(args[1]);
}

Value bitorFunction(Arguments args) {
    return Bits(args[0]) | Bits(args[1]);
}

Value bitxorFunction(Arguments args) {
    return Bits(args[0]) ^ Bits(args[1]);
}

Value bitnotFunction(Arguments args) {
    return ~Bits(args[0]);
}

Value bitlshiftFunction(Arguments args) {
    const BigInteger number = Bits(args[0]);
    const int count = Bits(args[1]).ToInt32();
    RequireRoomToShift(number, count);
    return number << count;
}

Value bitrshiftFunction(Arguments args) {
    const BigInteger number = Bits(args[0]);
    const int count = Bits(args[1]).ToInt32();
    // A right shift takes bits away, so the count is negated, and a negative count is checked as
    // growth. The cast comes first because negating the smallest int would overflow.
    RequireRoomToShift(number, -static_cast<double>(count));
    return number >> count;
}

}  // namespace

std::vector<LibraryFunction> LogicalFunctions() {
    // Shared by the bit functions of two operands. The declared number of arguments is what lets
    // their bodies read args[1].
    const auto two = Takes(kNumber, kNumber);
    return {
        {"and", andFunction, kBoolean, {OneOrMore(kBoolean)}},
        {"or", orFunction, kBoolean, {OneOrMore(kBoolean)}},
        {"xor", xorFunction, kBoolean, {OneOrMore(kBoolean)}},
        {"not", notFunction, kBoolean, {Takes(kBoolean)}},
        {"bool", boolFunction, kBoolean, {Takes(kText), Takes(kNumber)}},
        // These give numbers, but are declared boolean, and which formulas parse depends on that.
        {"bitand", bitandFunction, kBoolean, {two}},
        {"bitor", bitorFunction, kBoolean, {two}},
        {"bitxor", bitxorFunction, kBoolean, {two}},
        {"bitnot", bitnotFunction, kBoolean, {Takes(kNumber)}},
        {"bitlshift", bitlshiftFunction, kBoolean, {two}},
        {"bitrshift", bitrshiftFunction, kBoolean, {two}},
    };
}

}  // namespace Formulon::Functions
