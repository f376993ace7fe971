#include "Formulon/Functions/Library.h"
#include "Formulon/Limits.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Formulon::Functions {
namespace {

using Base::BigInteger;
using Common::ToBigInteger;

bool IsListForm(Arguments args) {
    return args.size() == 1 && Common::IsList(args[0]);
}

// What an aggregate works on: the numbers in a lone list, or else every argument.
std::vector<BigInteger> Numbers(Arguments args) {
    const bool list = IsListForm(args);
    std::vector<BigInteger> numbers;
    for (const Value& value : list ? args[0].As<Value::List>() : args) {
        if (!list || Common::IsNumber(value))
            numbers.push_back(ToBigInteger(value));
    }
    return numbers;
}

BigInteger Total(const std::vector<BigInteger>& numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), BigInteger());
}

// Halving the range keeps the factors alike in size, which is much faster than a running product.
BigInteger Product(int first, int last) {
    if (first == last)
        return first;
    const int middle = std::midpoint(first, last);
    return Product(first, middle) * Product(middle + 1, last);
}

// The square root in thousandths. It comes from single precision for as long as it fits 32 bits, because stored
// formulas rely on those exact values.
BigInteger RootFactor(const BigInteger& x) {
    if (x.Sign() < 0)
        return 0;
    const double approximate = std::sqrt(static_cast<double>(x.ToFloat())) * 1000.0;
    return approximate < 0x1p31 ? BigInteger(approximate) : BigInteger::Sqrt(x * 1'000'000);
}

Value absFunction(Arguments args) {
    return BigInteger::Abs(ToBigInteger(args[0]));
}

Value averageFunction(Arguments args) {
    if (!IsListForm(args) && !std::ranges::all_of(args, Common::IsNumber))
        throw FormulaError("Check argument for method AVG");
    const auto numbers = Numbers(args);
    return Total(numbers) / numbers.size();
}

Value factFunction(Arguments args) {
    const BigInteger n = ToBigInteger(args[0]);
    if (n < 2)
        return n < 0 ? 0 : 1;
    Limits::RequireNumberBits(n.ToDouble() * std::log2(n.ToDouble() / std::numbers::e));
    return Product(2, n.ToInt32());
}

// Also serves as ceiling: both go toward zero.
Value floorFunction(Arguments args) {
    const BigInteger x = ToBigInteger(args[0]);
    return args.size() == 1 ? x : x - x % ToBigInteger(args[1]);
}

// fpower(x, n) is about x to the power n + 1/2, and fpower(x, a, b) is x to the power a / b.
Value fpowerFunction(Arguments args) {
    const BigInteger x = ToBigInteger(args[0]);
    if (args.size() == 1)
        return x;
    if (args.size() == 2) {
        const BigInteger tenths = Common::Power(x, ToBigInteger(args[1])) * RootFactor(x) / 100;
        return (tenths + 5) / 10;
    }
    const float exponent = ToBigInteger(args[1]).ToFloat() / ToBigInteger(args[2]).ToFloat();
    return BigInteger(std::nearbyint(std::pow(x.ToDouble(), static_cast<double>(exponent))));
}

Value maxFunction(Arguments args) {
    const auto numbers = Numbers(args);
    return numbers.empty() ? Value() : *std::ranges::max_element(numbers);
}

Value minFunction(Arguments args) {
    const auto numbers = Numbers(args);
    return numbers.empty() ? Value() : *std::ranges::min_element(numbers);
}

Value modFunction(Arguments args) {
    return ToBigInteger(args[0]) % ToBigInteger(args[1]);
}

Value powerFunction(Arguments args) {
    return Common::Power(ToBigInteger(args[0]), ToBigInteger(args[1]));
}

Value roundFunction(Arguments args) {
    return ToBigInteger(args[0]);
}

Value sumFunction(Arguments args) {
    return Total(Numbers(args));
}

Value valueFunction(Arguments args) {
    const bool isTime = args[0].Is<Base::DateTime>() || args[0].Is<Base::TimeSpan>();
    if (!isTime && !Common::IsNumber(args[0]))
        throw FormulaError("The parameter for function value is supplied with wrong format.");
    return ToBigInteger(args[0]);
}

}  // namespace

std::vector<LibraryFunction> NumericFunctions() {
    const auto one = Takes(kNumber);
    const auto two = Takes(kNumber, kNumber);
    const std::vector aggregate = {OneOrMore(kNumber), Takes(kAny)};
    return {
        {"abs", absFunction, kNumber, {one}},
        {"average", averageFunction, kNumber, aggregate},
        {"ceiling", floorFunction, kNumber, {one, two}},
        {"fact", factFunction, kNumber, {one}},
        {"floor", floorFunction, kNumber, {one, two}},
        {"fpower", fpowerFunction, kNumber, {one, two, Takes(kNumber, kNumber, kNumber)}},
        {"max", maxFunction, kNumber, aggregate},
        {"min", minFunction, kNumber, aggregate},
        {"mod", modFunction, kNumber, {two}},
        {"power", powerFunction, kNumber, {two}},
        {"round", roundFunction, kNumber, {two}},
        {"sum", sumFunction, kNumber, aggregate},
        {"value", valueFunction, kNumber, {Takes(kAny)}},
    };
}

}  // namespace Formulon::Functions
