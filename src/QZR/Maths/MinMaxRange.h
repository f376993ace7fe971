#pragma once

#include "Base/Reflection/Describe.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

namespace QZR::Core {

// Two ends of a range, and a random value between them. The ends are kept as they are given, in either order.
template <class T>
class MinMaxRangeOf {
public:
    using MinMaxInclusiveRandomFunction = std::function<T(T, T)>;

    MinMaxRangeOf() = default;
    MinMaxRangeOf(T rangeStart, T rangeEnd) : rangeStart(rangeStart), rangeEnd(rangeEnd) {}
    virtual ~MinMaxRangeOf() = default;

    T Roll(const MinMaxInclusiveRandomFunction& random) const { return random(rangeStart, rangeEnd); }
    virtual T Value() const = 0;
    virtual std::unique_ptr<MinMaxRangeOf> Clone() const = 0;
    std::string ToString() const { return fmt::format("MinMaxRange({}, {})", rangeStart, rangeEnd); }

    T rangeStart{};
    T rangeEnd{};

    DESCRIBE_RECORD(MinMaxRangeOf, rangeStart, rangeEnd)
};

// Each Value is a new draw from the game's shared generator, from the start up to but without the end.
class MinMaxRange final : public MinMaxRangeOf<float> {
public:
    using MinMaxRangeOf::MinMaxRangeOf;

    float Value() const override;
    std::unique_ptr<MinMaxRangeOf> Clone() const override { return std::make_unique<MinMaxRange>(*this); }

    DESCRIBE(MinMaxRange, MinMaxRangeOf<float>)
};

}  // namespace QZR::Core
