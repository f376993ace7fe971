#pragma once

#include "Base/Event.h"
#include "Base/Reflection/Type.h"

namespace Engine {

// A call of a described method, as data writes it: "Relight", or "SelectTab(2)".
class Handler {
public:
    explicit Handler(std::string_view text);

    const std::string& Name() const { return name; }

    // Without arguments of its own, the method may take the values that an event carries. Throws when they do not fit.
    Base::AnyEvent::Call Bind(const Base::Method& method, std::span<const std::type_info* const> carried = {}) const;

private:
    std::string name;
    std::vector<std::string> arguments;
};

}  // namespace Engine
