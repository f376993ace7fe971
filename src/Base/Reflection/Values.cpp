/*
 * Two recursive walks that know a value only by its address and its Type, and move through it with
 * the functions stored there. CopyDescribed writes one value over another of the same type, while
 * FindUnbound only looks, building its path on the way back up.
 */
#include "Base/Reflection/Values.h"

#include "Base/Event.h"

#include <fmt/format.h>

namespace Base {

using Kind = Type::Kind;

// Only the target's type is consulted, so both places must have the same one. They must also be
// different values: a map is emptied before the source's keys are read.
void CopyDescribed(Place to, Place from, FunctionRef<Object*(Object*)> remap) {
    const Type& type = *to.type;
    const auto copyElement = [&](void* target, void* source) {
        CopyDescribed({target, &type.element()}, {source, &type.element()}, remap);
    };

    switch (type.kind) {
    case Kind::Record:
        for (const Field& field : type.fields)
            CopyDescribed(field.In(to), field.In(from), remap);
        break;
    case Kind::List:
    case Kind::Optional:
        // The target gets its size first, so that every index visited below exists on both sides.
        // An optional counts as 0 or 1 elements.
        type.resize(to.address, type.size(from.address));
        for (size_t index = 0; index < type.size(from.address); ++index) {
            // The visits are nested because an element's address may be good only inside its
            // callback; for packed flags, the target's copy is written back when the outer visit
            // ends.
            type.visit(to.address, index, [&](void* target) {
                type.visit(from.address, index, [&](void* source) { copyElement(target, source); });
            });
        }
        break;
    case Kind::Map:
        type.resize(to.address, 0);
        for (const std::string& key : type.keys(from.address))
            copyElement(type.entry(to.address, key), type.entry(from.address, key));
        break;
    // The address is untyped, so this cast relies on the AnyRef part lying at the very start of
    // the reference.
    case Kind::Reference:
        *static_cast<AnyRef*>(to.address) = remap(static_cast<AnyRef*>(from.address)->Target());
        break;
    case Kind::Event:
        static_cast<AnyEvent*>(to.address)->CopyAuthored(*static_cast<AnyEvent*>(from.address), remap);
        break;
    default:
        if (type.assign)
            type.assign(to.address, from.address);
    }
}

// An empty string means that this very place is the unbound one, while nullopt means that nothing
// was found. For "pools[2].effect" the steps return "", "effect", "[2].effect" and then the whole
// path.
std::optional<std::string> FindUnbound(Place place) {
    const Type& type = *place.type;
    std::optional<std::string> way;
    if (type.kind == Kind::Reference && type.isRequired && !*static_cast<AnyRef*>(place.address))
        return "";

    for (const Field& field : type.fields) {
        if ((way = FindUnbound(field.In(place))))
            return fmt::format("{}{}{}", field.name, way->empty() || way->starts_with('[') ? "" : ".", *way);
    }
    // Testing visit first skips types that cannot be walked by index, for which size may be unset
    // as well. The element of a filled optional appears as [0].
    for (size_t index = 0; type.visit && index < type.size(place.address); ++index) {
        type.visit(place.address, index, [&](void* element) { way = FindUnbound({element, &type.element()}); });
        if (way)
            return fmt::format("[{}]{}{}", index, way->empty() ? "" : ".", *way);
    }
    return std::nullopt;
}

}  // namespace Base
