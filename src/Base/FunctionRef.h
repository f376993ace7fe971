#pragma once

#include <type_traits>
#include <utility>

namespace Base {

template <class Signature>
class FunctionRef;

// A parameter that takes any closure without copying it. Never store one.
template <class Result, class... Parameters>
class FunctionRef<Result(Parameters...)> {
public:
    template <class Closure>
        requires std::is_invocable_r_v<Result, const Closure&, Parameters...>
    FunctionRef(const Closure& closure)
        : closure(&closure), call([](const void* target, Parameters... values) -> Result {
              return (*static_cast<const Closure*>(target))(std::forward<Parameters>(values)...);
          }) {}

    Result operator()(Parameters... values) const { return call(closure, std::forward<Parameters>(values)...); }

private:
    const void* closure;
    Result (*call)(const void*, Parameters...);
};

}  // namespace Base
