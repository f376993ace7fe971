/*
 * Splits a written call into a name and argument texts, then binds it to a described method for an
 * event to call. The constructor checks only the brackets; Bind checks the number and types of the
 * values, before an event fires. The bound call refers to the method without owning it, so the
 * description must outlive the call.
 */
#include "Engine/Assets/Handler.h"

#include "Base/Errors.h"
#include "Base/Text.h"

namespace Engine {

Handler::Handler(std::string_view text) : name(text.substr(0, text.find('('))) {
    if (name.size() == text.size())
        return;
    if (!text.ends_with(')'))
        throw Base::FormatError("'{}' lacks its closing bracket.", text);
    // "SelectTab(2)" has 12 characters and a name of 9, so this takes 12 - 9 - 2 = 1 character
    // from position 10: "2".
    const std::string_view inside = text.substr(name.size() + 1, text.size() - name.size() - 2);
    for (const std::string& argument : Base::Split(inside, ',', Base::EmptyPieces::Drop))
        arguments.emplace_back(Base::Trim(argument));
}

Base::AnyEvent::Call Handler::Bind(const Base::Method& method, std::span<const std::type_info* const> carried) const {
    const auto& parameters = method.parameters;
    const auto misfit = [&] { return Base::FormatError("{} does not take the values that it would be given.", name); };

    if (arguments.empty()) {
        const auto isSame = [](Base::TypeGetter parameter, const std::type_info* id) { return *parameter().id == *id; };
        if (!parameters.empty() && !std::ranges::equal(parameters, carried, isSame))
            throw misfit();
        return [&method](Base::Object* owner, auto values) { method.Call(Base::PlaceOf(*owner), values); };
    }

    if (arguments.size() != parameters.size())
        throw misfit();
    std::vector<std::shared_ptr<void>> values;
    std::vector<const void*> addresses;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const Base::Type& type = parameters[index]();
        if (!type.IsScalar())
            throw misfit();
        type.parse(values.emplace_back(type.make()).get(), arguments[index]);
        addresses.push_back(values.back().get());
    }
    // The captured `values` own what `addresses` points at, so both must travel together. Each
    // call passes the same parsed objects.
    return [&method, values, addresses](Base::Object* owner, auto) { method.Call(Base::PlaceOf(*owner), addresses); };
}

}  // namespace Engine
